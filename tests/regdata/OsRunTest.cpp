// The operating-system name and code on systems of other versions, as Wine reports them to a
// program for which HKCU\Software\Wine\AppDefaults\<program>\Version is set.
#include "UrlProbeSupport.h"

#include "Owners.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{

using ZvTest::kRebuilt;
using ZvTest::ProbeReport;

const wchar_t kAppDefaultsKey[] = L"Software\\Wine\\AppDefaults\\verprobe.exe";

class OsRun : public testing::Test
{
protected:
    void TearDown() override { ZvTest::DeleteRegistryTree(HKEY_CURRENT_USER, kAppDefaultsKey); }

    ProbeReport RunAs(const std::wstring& version, const std::wstring& arguments)
    {
        OVUtils::CUniqueRegKey key;
        EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kAppDefaultsKey, 0, nullptr, 0, KEY_SET_VALUE,
                                  nullptr, key.Put(), nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueExW(key.Get(), L"Version", 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(version.c_str()),
                                 static_cast<DWORD>((version.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
        return m_probe.Run(arguments);
    }

private:
    // A copy of the probe under its own name, so that the version set for it reaches no other
    // test.
    ZvTest::RegistrationProbeFolder m_probe{L"verprobe.exe", L"urlprobe.exe"};
};

struct VersionRun
{
    const wchar_t* version;
    const wchar_t* displayName;
    const wchar_t* versionId;
    const wchar_t* is32Bit;
    const wchar_t* code;
};

class OsVersionRun : public OsRun, public testing::WithParamInterface<VersionRun>
{
};

TEST_P(OsVersionRun, NameAndCodeFollowTheReportedVersion)
{
    const VersionRun& run = GetParam();
    ProbeReport output = RunAs(run.version, L"");
    EXPECT_EQ(output[L"osDisplayName"], run.displayName);
    EXPECT_EQ(output[L"osVersionId"], run.versionId);
    EXPECT_EQ(output[L"is32Bit"], run.is32Bit);
    EXPECT_EQ(output[L"osCode"], run.code);
    EXPECT_NE(output[L"url"].find(std::wstring(L"&operating_system_2=") + run.code + L"&cc="),
              std::wstring::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Wine, OsVersionRun,
    testing::Values(
        VersionRun{L"winxp64",
                   L"Microsoft Windows XP Professional x64 Edition Service Pack 2 (build 3790)",
                   L"501", L"0", L"012"},
        VersionRun{L"vista",
                   L"Microsoft Windows Vista Ultimate Edition Service Pack 2 (build 6002), 64-bit",
                   L"600", L"0", L"051"},
        VersionRun{
            L"win2003",
            L"Microsoft Windows Server 2003, Standard x64 Edition Service Pack 2 (build 3790)",
            L"501", L"0", L"995"},
        // Without a manifest a program sees Windows 10 as 6.2.
        VersionRun{L"win10", L"Microsoft Ultimate Edition (build 9200), 64-bit", L"602", L"0",
                   L"995"}),
    [](const testing::TestParamInfo<VersionRun>& info)
    { return ZvTest::ToUtf8(info.param.version); });

struct OsSwitchRun
{
    const char* name;
    const wchar_t* arguments;
    const wchar_t* versionId;
    const wchar_t* firstCode;
    const wchar_t* rebuiltCode;
};

class OsSwitch : public OsRun, public testing::WithParamInterface<OsSwitchRun>
{
};

// On a 64-bit Vista Ultimate: the switch decides on the first build; a rebuild takes the
// architecture from the system again but keeps the version id.
TEST_P(OsSwitch, SwitchWinsOnTheFirstBuildOnly)
{
    const OsSwitchRun& run = GetParam();
    ZvTest::ScopedEnvironmentVariable country(L"ZV_PROBE_SET_COUNTRY", L"DE");
    ProbeReport output = RunAs(L"vista", run.arguments);
    EXPECT_EQ(output[L"osVersionId"], run.versionId);
    EXPECT_EQ(output[L"osCode"], run.firstCode);
    EXPECT_EQ(output[kRebuilt + std::wstring(L"osVersionId")], run.versionId);
    EXPECT_EQ(output[kRebuilt + std::wstring(L"osCode")], run.rebuiltCode);
    EXPECT_EQ(output[kRebuilt + std::wstring(L"is32Bit")], L"0");
}

INSTANTIATE_TEST_SUITE_P(
    Vista, OsSwitch,
    testing::Values(OsSwitchRun{"NoSwitch", L"", L"600", L"051", L"051"},
                    OsSwitchRun{"EmptySwitch", L"/os", L"600", L"051", L"051"},
                    OsSwitchRun{"Version600", L"/os 600", L"600", L"050", L"051"},
                    OsSwitchRun{"Version600On64Bit", L"/OS 600_64", L"600", L"051", L"051"},
                    OsSwitchRun{"Version601", L"/os 601", L"601", L"063", L"063"},
                    OsSwitchRun{"Version700", L"/os 700", L"700", L"995", L"995"}),
    [](const testing::TestParamInfo<OsSwitchRun>& info) { return info.param.name; });

} // namespace
