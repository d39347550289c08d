#include "DebugOutputCapture.h"
#include "LineLoggingFixture.h"
#include "LogBits.h"
#include "TestMonitor.h"
#include "Win32Exception.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdint>
#include <string>

namespace
{

using namespace OVLogging;
using ZvLoggingTest::DebugOutputCapture;
using ZvLoggingTest::LineLogging;

// The fields of a function scope as the core reads them, without the scope's own lines.
class TestScope : public CLogFunction
{
public:
    TestScope(CLogModule& module, CLogSourceFile* sourceFile, const wchar_t* name, int line = 0)
    {
        Module = &module;
        SourceFile = sourceFile;
        FunctionName = name;
        CurrentLine = line;
    }
    ~TestScope() override { Module = nullptr; }

    void Enter() { Module->LogSimpleString(this, Category::FunctionEntry, FunctionName, true); }
    void Leave() { Module->LogSimpleString(this, Category::FunctionExit, FunctionName, true); }
    void Text(std::uint32_t category, const wchar_t* text, bool final = true)
    {
        Module->LogSimpleString(this, category, text, final);
    }
    void Format(std::uint32_t category, const wchar_t* format, ...)
    {
        va_list arguments;
        va_start(arguments, format);
        Module->LogFormattedString(this, category, format, arguments);
        va_end(arguments);
    }
};

void PlainLine(CLogModule& module, std::uint32_t category, const wchar_t* text)
{
    module.LogSimpleString(nullptr, category, text, true);
}

std::size_t CountOf(const std::wstring& text, const std::wstring& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

using CoreLines = LineLogging;

TEST_F(CoreLines, InformationLinesNeedTheirLevel)
{
    const struct
    {
        std::uint32_t categories;
        std::uint32_t level;
        std::uint32_t category;
        bool written;
    } cases[] = {
        {0x10, 7, 0x17, true},  {0x10, 6, 0x17, false},  {0x10, 0, 0x10, true},
        {0x10, 3, 0x13, true},  {0x10, 3, 0x80, false},  {0x80, 7, 0x17, true},
        {0x80, 6, 0x17, false}, {0x80, 15, 0x10, false},
    };
    for (const auto& item : cases)
    {
        Configure(item.categories, 0, item.level);
        m_module.reset();
        DeleteFileW(m_logPath.c_str());
        PlainLine(Module(), item.category, L"message");
        EXPECT_EQ(Log().find(L"message") != std::wstring::npos, item.written)
            << std::hex << item.categories << " " << item.level << " " << item.category;
    }
}

TEST_F(CoreLines, LineWithoutScopeHasNoLineNumberAndPreparesNoFile)
{
    Configure(0x10 | Category::Header, Option::CounterAndLineNumber);
    PlainLine(Module(), 0x10, L"plain");
    const std::wstring log = Log();
    EXPECT_EQ(log.find(L"Module File Name:"), std::wstring::npos) << log;
    EXPECT_EQ(log.substr(10), L"       (I0) plain\r\n");
    EXPECT_TRUE(Module().Settings->LogFile->NeedsOpen);
}

TEST_F(CoreLines, NonFinalTextsWaitForTheNextFinalText)
{
    Configure(0xFFFF, Option::CounterAndLineNumber);
    TestScope scope(Module(), &m_sourceFile, L"NS::CClass::Method", 12);
    scope.Text(0x10, L"first, ", false);
    scope.Text(0x10, L"second, ", false);
    EXPECT_EQ(Log(), L"");
    scope.CurrentLine = 34;
    scope.Format(Category::Error, L"third %s %d", L"wide", 5);
    const std::wstring log = Log();
    EXPECT_EQ(log.substr(10), L" 0034: (##) first, second, third wide 5\r\n");
    EXPECT_TRUE(scope.Accumulator.empty());
}

// The runtime's count rejects a null format: that line is dropped with the texts that waited for
// it, and leaves nothing in the file for the next line to join.
TEST_F(CoreLines, FormatTheRuntimeRejectsDropsTheLineAndItsWaitingTexts)
{
    Configure(0xFFFF, 0);
    TestScope scope(Module(), &m_sourceFile, L"NS::CClass::Method");
    scope.Format(0x10, nullptr);
    scope.Format(0x10, L"next %d", 1);
    scope.Text(0x10, L"waiting, ", false);
    scope.Format(0x10, nullptr);
    EXPECT_TRUE(scope.Accumulator.empty());
    scope.Format(0x10, L"last %d", 2);
    EXPECT_EQ(Log(), L"(I0) next 1\r\n(I0) last 2\r\n");
}

TEST_F(CoreLines, EntryRaisesAndExitLowersTheIndentation)
{
    Configure(0xFFFF, Option::Indent);
    TestScope outer(Module(), &m_sourceFile, L"NS::COuter::Run");
    TestScope inner(Module(), &m_sourceFile, L"Helper");
    outer.Enter();
    outer.Text(0x10, L"in outer");
    inner.Enter();
    inner.Text(0x10, L"in helper");
    inner.Leave();
    outer.Leave();
    outer.Leave(); // one exit too many stays at no indentation
    EXPECT_EQ(Log(), L"(->) COuter::Run\r\n"
                     L"(I0)   in outer\r\n"
                     L"(->)   Helper\r\n"
                     L"(I0)     in helper\r\n"
                     L"(<-)   Helper\r\n"
                     L"(<-) COuter::Run\r\n"
                     L"(<-) COuter::Run\r\n");
}

TEST_F(CoreLines, WithoutTheIndentOptionNothingIsIndented)
{
    Configure(0xFFFF, 0);
    TestScope scope(Module(), &m_sourceFile, L"A::B::C::Deep");
    scope.Enter();
    scope.Text(0x10, L"inside");
    scope.Leave();
    EXPECT_EQ(Log(), L"(->) C::Deep\r\n(I0) inside\r\n(<-) C::Deep\r\n");
}

TEST_F(CoreLines, FailedExitIsFollowedByItsErrorText)
{
    std::wstring accessDenied;
    {
        CLogModule probe("Probe", L"", L"", nullptr, 30);
        probe.FormatErrorText(ERROR_ACCESS_DENIED, nullptr, accessDenied);
    }
    // The tag shows only when the categories have its bit; the line is written either way.
    for (const std::uint32_t errorTextBit : {0u, Category::ErrorText})
    {
        Configure(Category::FunctionExit | errorTextBit, Option::CounterAndLineNumber);
        m_module.reset();
        DeleteFileW(m_logPath.c_str());
        TestScope scope(Module(), &m_sourceFile, L"CClass::Close", 77);
        scope.ResultCode = ERROR_ACCESS_DENIED;
        // The function's own last error is 0: the logging's file calls leave no trace.
        SetLastError(0);
        scope.Leave();
        const std::wstring expected = std::wstring(L" 0077: (<-) CClass::Close\r\n") + L" " +
                                      L"      " + (errorTextBit ? L"(**) " : L"") + accessDenied +
                                      L"\r\n";
        std::wstring log = Log();
        ASSERT_GT(log.size(), 40u);
        // Without the two counter columns.
        log.erase(0, 10);
        log.erase(log.find(L"\r\n") + 2, 10);
        EXPECT_EQ(log, expected);
    }
}

TEST_F(CoreLines, ErrorTextNamesTheFunctionsOwnLastErrorWhenItDiffers)
{
    Configure(0xFFFF, 0);
    TestScope scope(Module(), &m_sourceFile, L"CClass::Close");
    scope.ResultCode = ERROR_ACCESS_DENIED;
    SetLastError(ERROR_FILE_NOT_FOUND);
    scope.Leave();
    const std::wstring log = Log();
    EXPECT_NE(log.find(L"[Err: 0x00000005] "), std::wstring::npos) << log;
    EXPECT_NE(log.find(L", [GLE: 0x00000002] "), std::wstring::npos) << log;
    EXPECT_EQ(log.find(L"0x000000B7"), std::wstring::npos) << log;
}

TEST_F(CoreLines, MonitorHearsOfEntriesAndExits)
{
    ZvLoggingTest::RegisterTestMonitor(ZvTestMonitor::ClsidA);
    const std::wstring executableKey = ZvLoggingTest::ExecutableKey();
    ZvLoggingTest::SetText(executableKey, L"ExtMonitorCLSID",
                           ZvLoggingTest::ClsidText(ZvTestMonitor::ClsidA));
    ZvLoggingTest::SetDword(executableKey, L"ExtMonitorFlags", 7);
    Configure(0xFFFF, 0);
    ZvLoggingTest::TakeMonitorCalls();
    {
        TestScope scope(Module(), &m_sourceFile, L"NS::CClass::Open");
        scope.Enter();
        scope.Text(0x10, L"inside");
        scope.ResultCode = 5;
        scope.Leave();
        TestScope plain(Module(), &m_sourceFile, L"Exported");
        plain.Enter();
        plain.Leave();
    }
    EXPECT_EQ(ZvLoggingTest::TakeMonitorCalls(), L"A created\n"
                                                 L"A Start(|<unknown>)\n"
                                                 L"A ClassChanged(CClass)\n"
                                                 L"A MethodEntry(Open)\n"
                                                 L"A MethodExit(Open)\n"
                                                 L"A ClassChanged(<unknown>)\n"
                                                 L"A MethodEntry(Exported)\n"
                                                 L"A MethodExit(Exported)\n");
    m_module.reset();
    ZvLoggingTest::UnregisterTestMonitor(ZvTestMonitor::ClsidA);
}

volatile std::uint32_t g_zero = 0;

INT_PTR DividingErrorText(std::uint32_t code, wchar_t*, std::uint32_t)
{
    return static_cast<INT_PTR>(code / g_zero);
}

const wchar_t* const BadText = reinterpret_cast<const wchar_t*>(static_cast<std::uintptr_t>(0x10));

TEST_F(CoreLines, FaultInsideALineIsReportedAndTheNextLineIsWritten)
{
    m_errorTextCallback = DividingErrorText;
    Configure(0xFFFF, 0);
    TestScope scope(Module(), &m_sourceFile, L"CClass::Work");
    DebugOutputCapture capture;

    scope.Format(0x10, L"bad %s", BadText);
    EXPECT_EQ(capture.Calls(),
              (std::vector<std::string>{"Exception Exit: InternalLogFormattedString (",
                                        "Access violation", ")\r\n"}));
    capture.Clear();
    scope.Text(0x10, BadText);
    EXPECT_EQ(capture.Text(), "Exception Exit: InternalLogSimpleString (Access violation)\r\n");
    capture.Clear();
    scope.ResultCode = 1;
    scope.Leave();
    EXPECT_EQ(capture.Text(), "Exception Exit: InternalLogSimpleString (Division by zero)\r\n");
    EXPECT_EQ(OVUtils::CWin32Exception::s_nLiveObjects.load(), 0);

    scope.ResultCode = 0;
    scope.Text(0x10, L"after");
    EXPECT_EQ(Log(), L"(<-) CClass::Work\r\n(I0) after\r\n");
}

TEST_F(CoreLines, HeaderIsWrittenOncePerRecordAcrossPolls)
{
    Configure(0xFFFF | Category::Header, 0);
    TestScope scope(Module(), &m_sourceFile, L"CClass::Poll");
    for (int poll = 0; poll < 3; ++poll)
    {
        // Every line after the first poll interval reads the registry again.
        Module().RegValues()->LastPollTick = GetTickCount() - 31000;
        scope.Enter();
        scope.Leave();
    }
    const std::wstring log = Log();
    EXPECT_EQ(CountOf(log, L"Module File Name:"), 1u) << log;
    EXPECT_EQ(log.substr(log.size() - 57),
              L"(<-) CClass::Poll\r\n(->) CClass::Poll\r\n(<-) CClass::Poll\r\n");
}

} // namespace
