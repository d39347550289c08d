#include "CommandLine.h"
#include "CommandLineStandIn.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

struct ParseCase
{
    const wchar_t* arguments; // everything after the program name
    const wchar_t* expected;  // the probe's report (see CommandLineProbe.cpp)
};

void PrintTo(const ParseCase& parseCase, std::ostream* out)
{
    *out << ZvTest::ToUtf8(parseCase.arguments);
}

// Starts the probe with exactly "commandline_probe.exe <arguments>" and returns its report.
std::wstring RunProbe(const std::wstring& arguments)
{
    std::wstring commandLine = L"commandline_probe.exe";
    if (!arguments.empty())
        commandLine += L" " + arguments;
    ZvTest::ProcessResult result =
        ZvTest::RunProcess(ZvTest::BesideProgram(L"commandline_probe.exe"), commandLine);
    EXPECT_TRUE(result.started && result.finished);
    EXPECT_EQ(result.exitCode, 0u);
    return result.output;
}

// Sets an environment variable for the probes started while it lives.
class ProbeEnvironment
{
public:
    ProbeEnvironment(const wchar_t* name, const std::wstring& value) : m_name(name)
    {
        SetEnvironmentVariableW(name, value.c_str());
    }
    ~ProbeEnvironment() { SetEnvironmentVariableW(m_name, nullptr); }
    ProbeEnvironment(const ProbeEnvironment&) = delete;
    ProbeEnvironment& operator=(const ProbeEnvironment&) = delete;

private:
    const wchar_t* m_name;
};

class CommandLineParse : public ::testing::TestWithParam<ParseCase>
{
};

} // namespace

TEST_P(CommandLineParse, SplitsSwitchesAndValues)
{
    EXPECT_EQ(RunProbe(GetParam().arguments), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineParse,
    ::testing::Values(
        ParseCase{L"", L"first=[]\n"},
        ParseCase{L"/model \"Model K7\" -serialno X1",
                  L"first=[/model]\nswitch [model]=[Model K7]\nswitch [serialno]=[X1]\n"},
        ParseCase{L"/a /b x", L"first=[/a]\nswitch [a]=[]\nswitch [b]=[x]\n"},
        ParseCase{L"/a x y", L"first=[/a]\nswitch [a]=[x]\n"},
        ParseCase{L"x /a", L"first=[x]\nswitch [a]=[]\n"},
        // A bare "/" or "-" is skipped; the switch before it still takes the next value.
        ParseCase{L"/a / x", L"first=[/a]\nswitch [a]=[x]\n"},
        ParseCase{L"/a - x", L"first=[/a]\nswitch [a]=[x]\n"}, ParseCase{L"/", L"first=[/]\n"},
        // A repeated switch keeps the letter case of its first occurrence and its last value.
        ParseCase{L"-Model x /MODEL", L"first=[-Model]\nswitch [Model]=[]\n"},
        ParseCase{L"/Model x -model y", L"first=[/Model]\nswitch [Model]=[y]\n"},
        ParseCase{L"/a -5", L"first=[/a]\nswitch [5]=[]\nswitch [a]=[]\n"},
        ParseCase{L"/a=b", L"first=[/a=b]\nswitch [a=b]=[]\n"},
        ParseCase{L"/a:b c", L"first=[/a:b]\nswitch [a:b]=[c]\n"},
        ParseCase{L"--x", L"first=[--x]\nswitch [-x]=[]\n"},
        ParseCase{L"/testmode", L"first=[/testmode]\nswitch [testmode]=[]\n"},
        // Folding goes to lower case: "_" sorts before the letters, a key before its extensions.
        ParseCase{L"/b /AB /a_ /A",
                  L"first=[/b]\nswitch [A]=[]\nswitch [a_]=[]\nswitch [AB]=[]\nswitch [b]=[]\n"},
        // Only A to Z fold: accented letters of either case are different switches.
        ParseCase{
            L"/\u00C9t\u00E9 1 /\u00E9t\u00E9 2",
            L"first=[/\u00C9t\u00E9]\nswitch [\u00C9t\u00E9]=[1]\nswitch [\u00E9t\u00E9]=[2]\n"},
        // Quotes and backslashes as the shell splits them.
        ParseCase{LR"(/path "C:\Program Files\Zv\\")", LR"(first=[/path]
switch [path]=[C:\Program Files\Zv\]
)"},
        ParseCase{LR"(/quote "say \"hi\"" /slashes a\\b\\\"c)", LR"(first=[/quote]
switch [quote]=[say "hi"]
switch [slashes]=[a\\b\"c]
)"},
        ParseCase{LR"("/spaced switch" "a value")",
                  L"first=[/spaced switch]\nswitch [spaced switch]=[a value]\n"},
        // An empty argument is a value too.
        ParseCase{L"/empty \"\" next", L"first=[/empty]\nswitch [empty]=[]\n"},
        ParseCase{L"/level -1 /next", L"first=[/level]\nswitch [1]=[]\nswitch [level]=[]\n"
                                      L"switch [next]=[]\n"}));

TEST(CommandLineLookup, NamesMatchWithoutCaseAndAbsentNamesLeaveTheValue)
{
    ProbeEnvironment queries(L"ZV_PROBE_QUERIES", L"MODEL|SerialNo|Empty|serial|absent");
    EXPECT_EQ(RunProbe(L"/model \"Model K7\" -serialno X1 /empty"),
              L"first=[/model]\n"
              L"switch [empty]=[]\n"
              L"switch [model]=[Model K7]\n"
              L"switch [serialno]=[X1]\n"
              L"has [MODEL]=1 value=[Model K7]\n"
              L"has [SerialNo]=1 value=[X1]\n"
              L"has [Empty]=1 value=[]\n"
              L"has [serial]=0 value=[<untouched>] not found\n"
              L"has [absent]=0 value=[<untouched>] not found\n");
}

TEST(CommandLineCleanup, ArgumentBlockIsFreedWhenAnInsertionThrows)
{
    // Each parse of this line allocates for the first argument, the pending name, map nodes and
    // values; every one of its first allocations fails in turn, fifty times over.
    ProbeEnvironment failing(L"ZV_PROBE_FAILING_ALLOCATIONS", L"6");
    std::wstring report = RunProbe(L"/a-switch-with-a-long-name a-value-that-is-long-too "
                                   L"/another-long-switch-name");
    // Fifty blocks per leaking allocation point would show; a few are the heap's own noise.
    int failed = 0;
    long long leaked = 0;
    ASSERT_EQ(swscanf(report.c_str(), L"failed=%d leaked=%lld", &failed, &leaked), 2) << report;
    EXPECT_GE(failed, 250);
    EXPECT_LT(leaked, 10);
}

TEST(WstringNocase, FoldsOnlyAsciiLetters)
{
    using OVUtils::nocase_char_traits;
    struct Case
    {
        const wchar_t* first;
        const wchar_t* second;
        std::size_t count;
        int sign;
    };
    const Case cases[] = {
        {L"Model", L"mODEL", 5, 0},
        {L"a_", L"AB", 2, -1},         // "_" (0x5F) against "b" (0x62)
        {L"Z", L"[", 1, 1},            // "z" (0x7A) against "[" (0x5B)
        {L"\u00C9", L"\u00E9", 1, -1}, // accented letters are compared as they are
        {L"ab\0x", L"AB\0y", 4, 0},    // stops at the NUL both runs share
        {L"a\0", L"ab", 2, -1},        // a NUL against a letter still differs
        {L"abc", L"abd", 2, 0},        // only the first count units
    };
    for (const Case& c : cases)
    {
        int result = nocase_char_traits::compare(c.first, c.second, c.count);
        EXPECT_EQ((result > 0) - (result < 0), c.sign)
            << ZvTest::ToUtf8(c.first) << " / " << ZvTest::ToUtf8(c.second);
    }
    EXPECT_EQ(nocase_char_traits::compare(L"a_", L"AB", 2), 0x5F - 0x62);
    EXPECT_EQ(OVUtils::wstring_nocase(L"Serial"), OVUtils::wstring_nocase(L"SERIAL"));
    EXPECT_LT(OVUtils::wstring_nocase(L"ab"), OVUtils::wstring_nocase(L"ABC"));
}

// Two objects parsed from different command lines: every switch and the first argument of the
// target are replaced, none is kept.
TEST(CommandLineAssignment, CopiesSwitchesAndFirstArgumentAndSurvivesSelfAssignment)
{
    std::unique_ptr<OVUtils::CCommandLine> target;
    {
        ZvTest::CommandLineStandIn commandLine(L"host.exe first /keep old -only");
        ASSERT_TRUE(commandLine.Applied());
        target = std::make_unique<OVUtils::CCommandLine>();
    }
    std::unique_ptr<OVUtils::CCommandLine> source;
    {
        ZvTest::CommandLineStandIn commandLine(L"host.exe /model \"Model K7\" -Keep new");
        source = std::make_unique<OVUtils::CCommandLine>();
    }
    ASSERT_EQ(target->GetFirstArgument(), L"first");
    ASSERT_EQ(target->GetSwitches().size(), 2u);

    *target = *source;
    const OVUtils::CCommandLine::SwitchMap expected = {{L"model", L"Model K7"}, {L"Keep", L"new"}};
    EXPECT_EQ(target->GetSwitches(), expected);
    EXPECT_EQ(target->GetSwitches().begin()->first.c_str(), std::wstring(L"Keep"));
    EXPECT_EQ(target->GetFirstArgument(), L"/model");

    OVUtils::CCommandLine& alias = *target;
    *target = alias;
    EXPECT_EQ(target->GetSwitches(), expected);
    EXPECT_EQ(target->GetFirstArgument(), L"/model");
}
