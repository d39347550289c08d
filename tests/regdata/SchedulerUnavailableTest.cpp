#include "Owners.h"
#include "TaskFolder.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <regex>

namespace
{

// Wine hands every process the WINEDLLOVERRIDES of the Unix environment it was started from, so a
// value set here would not reach the probe; Wine's per-program overrides in the registry do.
constexpr wchar_t kProbeOverrides[] =
    L"Software\\Wine\\AppDefaults\\scheduler_probe.exe\\DllOverrides";

// The probe's loader refuses the scheduler's library while this lives.
class ScopedSchedulerDisabled
{
public:
    ScopedSchedulerDisabled()
    {
        OVUtils::CUniqueRegKey key;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, kProbeOverrides, 0, nullptr, 0, KEY_SET_VALUE,
                            nullptr, key.Put(), nullptr) != ERROR_SUCCESS)
            return;
        // An empty load order disables the library.
        m_set = RegSetValueExW(key.Get(), L"mstask", 0, REG_SZ, reinterpret_cast<const BYTE*>(L""),
                               sizeof(wchar_t)) == ERROR_SUCCESS;
    }
    ~ScopedSchedulerDisabled() { ZvTest::DeleteRegistryTree(HKEY_CURRENT_USER, kProbeOverrides); }
    bool IsSet() const { return m_set; }

private:
    bool m_set = false;
};

struct ProbeResults
{
    int create, trigger, remove, sweep;
};

ProbeResults RunProbe()
{
    // The probe's first window would start the desktop process, which would then hold the
    // probe's output pipe open; start it from here.
    GetDesktopWindow();
    ZvTest::ProcessResult probe =
        ZvTest::RunProcess(ZvTest::BesideProgram(L"scheduler_probe.exe"), L"scheduler_probe.exe");
    std::string output = ZvTest::ToUtf8(probe.output);
    std::smatch match;
    const std::regex line("create=(-?[0-9]+) trigger=(-?[0-9]+) delete=(-?[0-9]+) "
                          "sweep=(-?[0-9]+)");
    if (!probe.finished || !std::regex_search(output, match, line))
    {
        ADD_FAILURE() << "probe output: " << output;
        return {};
    }
    return {std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]), std::stoi(match[4])};
}

class SchedulerProcessTest : public testing::Test
{
protected:
    void SetUp() override { ZvTest::ClearTaskFolder(); }
    void TearDown() override { ZvTest::ClearTaskFolder(); }
};

TEST_F(SchedulerProcessTest, ProbeReachesTheScheduler)
{
    ProbeResults results = RunProbe();
    EXPECT_EQ(0, results.create);
    EXPECT_EQ(0, results.trigger);
    EXPECT_EQ(0, results.remove);
    EXPECT_EQ(0, results.sweep);
}

TEST_F(SchedulerProcessTest, WithoutSchedulerTheOperationsFailAndCreateNothing)
{
    ProbeResults results;
    {
        ScopedSchedulerDisabled disabled;
        ASSERT_TRUE(disabled.IsSet());
        results = RunProbe();
    }
    EXPECT_LT(results.create, 0);
    EXPECT_LT(results.trigger, 0);
    EXPECT_EQ(1, results.remove);
    EXPECT_EQ(1, results.sweep);
    EXPECT_TRUE(ZvTest::EnumeratedTaskNames().empty());
}

} // namespace
