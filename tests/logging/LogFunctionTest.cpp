#include "LineLoggingFixture.h"
#include "LogBits.h"
#include "StructuredExceptionGuard.h"
#include "Win32Exception.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace
{

using namespace OVLogging;
using ZvLoggingTest::LineLogging;

// A scope whose texts are set by hand, for the display rule alone.
class TextScope : public CLogFunction
{
public:
    explicit TextScope(const wchar_t* accumulator) { Accumulator = accumulator; }
};

TEST(ScopeDisplayText, KeepsTheLastTwoPartsOfTheNameBeforeTheFirstComma)
{
    const struct
    {
        const wchar_t* accumulator;
        const wchar_t* display;
        const wchar_t* className;
        const wchar_t* methodName;
    } cases[] = {
        {L"CreateUIInstance", L"CreateUIInstance", L"", L"CreateUIInstance"},
        {L"QuorelUI::CQuorelUI::DisplayV", L"CQuorelUI::DisplayV", L"CQuorelUI", L"DisplayV"},
        {L"OVUtils::CShutdownHelper::GetWmShutdownMessage, GetWmShutdownMessage(A::B)",
         L"CShutdownHelper::GetWmShutdownMessage, GetWmShutdownMessage(A::B)", L"CShutdownHelper",
         L"GetWmShutdownMessage"},
        {L"OVUtils::CPathUtils::StripFilename (Dur: 12 us) ",
         L"CPathUtils::StripFilename (Dur: 12 us) ", L"CPathUtils", L"StripFilename (Dur: 12 us) "},
        {L"A::B::C::D", L"C::D", L"C", L"D"},
        {L"", L"", L"", L""},
    };
    for (const auto& item : cases)
    {
        TextScope scope(item.accumulator);
        EXPECT_STREQ(scope.GetDisplayText(false), item.accumulator);
        EXPECT_STREQ(scope.GetDisplayText(true), item.display);
        EXPECT_EQ(scope.ClassName, item.className);
        EXPECT_EQ(scope.MethodName, item.methodName);
    }
}

using ZvLoggingTest::Lines;

// The lines without the ten-digit counter and its blank.
std::vector<std::wstring> LinesAfterCounter(const std::wstring& log)
{
    std::vector<std::wstring> lines = Lines(log);
    for (std::wstring& line : lines)
        line.erase(0, 11);
    return lines;
}

std::wstring ErrorText(DWORD code)
{
    CLogModule probe("Probe", L"", L"", nullptr, 30);
    std::wstring text;
    probe.FormatErrorText(code, nullptr, text);
    return text;
}

using Scopes = LineLogging;

TEST_F(Scopes, EntryAndExitLinesOfAPlainScope)
{
    Configure(0xFFFF, Option::CounterAndLineNumber);
    {
        CLogFunction scope(&Module(), &m_sourceFile, L"QuorelUI::CQuorelUI::DisplayV", 53, 0,
                           false);
        scope.LogFormattedString(0x17, 281, L"GetPathOfExecutable: wstrResult = %s", L"C:\\x");
        scope.LogFormattedString(0x80, 70, L"ConnectionState = 0x%x, last error = %d", 0x12, 5);
        CLogFunction exported(&Module(), &m_sourceFile, L"CreateUIInstance", 21, 0, false);
    }
    EXPECT_EQ(LinesAfterCounter(Log()), (std::vector<std::wstring>{
                                            L"0053: (->) CQuorelUI::DisplayV",
                                            L"0281: (I7) GetPathOfExecutable: wstrResult = C:\\x",
                                            L"0070: (##) ConnectionState = 0x12, last error = 5",
                                            L"0021: (->) CreateUIInstance",
                                            L"      (<-) CreateUIInstance",
                                            L"      (<-) CQuorelUI::DisplayV",
                                        }));
}

TEST_F(Scopes, TypedScopeShowsItsParametersAndItsReturnValue)
{
    Configure(0xFFFF | Category::EntryParameters | Category::ReturnValue | Category::ErrorText, 0);
    {
        CLogFunctionT<int> scope(CLogFunctionT<int>::LogReturnValue, &Module(), &m_sourceFile,
                                 L"OVUtils::CShutdownHelper::GetWmShutdownMessage", 42, 0, false,
                                 L"GetWmShutdownMessage(%s)", L"WM_ZV::MODEL");
        scope.ReturnValue = 0xC123;
    }
    EXPECT_EQ(Lines(Log()), (std::vector<std::wstring>{
                                L"(->) (IP) CShutdownHelper::GetWmShutdownMessage, "
                                L"GetWmShutdownMessage(WM_ZV::MODEL)",
                                L"Return: 49443",
                                L"(<-) CShutdownHelper::GetWmShutdownMessage",
                                L"(**) " + ErrorText(0xC123),
                            }));
}

TEST_F(Scopes, FilteredEntryLeavesNothingForTheNextLine)
{
    Configure(Category::FunctionExit | Category::ReturnValue, 0);
    {
        CLogFunctionT<int> scope(CLogFunctionT<int>::LogReturnValue, &Module(), &m_sourceFile,
                                 L"OVUtils::CShutdownHelper::GetWmShutdownMessage", 42, 0, false,
                                 L"GetWmShutdownMessage(%s)", L"name");
        EXPECT_TRUE(scope.Accumulator.empty());
    }
    EXPECT_EQ(Lines(Log()), (std::vector<std::wstring>{
                                L"Return: 0", L"(<-) CShutdownHelper::GetWmShutdownMessage"}));
}

TEST_F(Scopes, ExitLineCarriesDurationAndExceptionMarks)
{
    Configure(0xFFFF, Option::Duration);
    {
        CLogFunctionT<int> flagged(nullptr, &Module(), &m_sourceFile, L"CPathUtils::StripFilename",
                                   163, 0, true, nullptr);
        try
        {
            auto fault = [] { *static_cast<volatile int*>(nullptr) = 1; };
            OVUtils::CallTranslatingStructuredExceptions(fault);
        }
        catch (const OVUtils::CAccessViolation&)
        {
            // Left while the translated exception is alive.
            CLogFunction inner(&Module(), &m_sourceFile, L"CPathUtils::GetPathOfExecutable", 263, 0,
                               false);
        }
    }
    const std::vector<std::wstring> lines = Lines(Log());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], L"(->) CPathUtils::StripFilename");
    EXPECT_EQ(lines[1], L"(->) CPathUtils::GetPathOfExecutable");
    EXPECT_TRUE(std::regex_match(
        lines[2], std::wregex(LR"(\(<-\) CPathUtils::GetPathOfExecutable   \*\*\* UNHANDLED )"
                              LR"(EXCEPTION PENDING \*\*\* \(Dur: \d+ us\) )")))
        << lines[2];
    EXPECT_TRUE(std::regex_match(lines[3],
                                 std::wregex(LR"(\(<-\) CPathUtils::StripFilename \(Dur: \d+ us\) )"
                                             LR"(\(\*unhandled exception\*\) )")))
        << lines[3];
}

TEST_F(Scopes, CallersLastErrorSurvivesEveryKindOfLine)
{
    Configure(0xFFFF | Category::EntryParameters | Category::ReturnValue | Category::ErrorText,
              Option::Indent | Option::Duration);
    // The file exists, so every open of it leaves ERROR_ALREADY_EXISTS behind.
    Module();
    SetLastError(1234);
    {
        CLogFunction scope(&Module(), &m_sourceFile, L"CClass::Run", 10, 0, false);
        EXPECT_EQ(GetLastError(), 1234u);
        scope.LogFormattedString(0x10, 11, L"message %d", 1);
        EXPECT_EQ(GetLastError(), 1234u);
        scope.LogSimpleString(0x10, 12, L"part", false);
        EXPECT_EQ(GetLastError(), 1234u);
        {
            CLogFunctionT<int> typed(CLogFunctionT<int>::LogReturnValue, &Module(), &m_sourceFile,
                                     L"CClass::Typed", 20, 0, false, L"Typed(%d)", 3);
            EXPECT_EQ(GetLastError(), 1234u);
            typed.ReturnValue = 5;
        }
        EXPECT_EQ(GetLastError(), 1234u);
        scope.ResultCode = 87;
    }
    EXPECT_EQ(GetLastError(), 1234u);
    EXPECT_GE(Lines(Log()).size(), 8u);
}

TEST_F(Scopes, ScopeWithoutModuleWritesNothing)
{
    Configure(0xFFFF, 0);
    CLogFunction scope(nullptr, &m_sourceFile, L"CClass::Run", 10, 0, false);
    scope.LogFormattedString(0x10, 99, L"message");
    EXPECT_EQ(scope.CurrentLine, 99);
    EXPECT_EQ(ZvLoggingTest::FileSize(m_logPath), -1);
}

} // namespace
