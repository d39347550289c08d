#include "DebugOutputCapture.h"
#include "LogBits.h"
#include "LogClock.h"
#include "LogModule.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <regex>
#include <string>

namespace
{

using namespace OVLogging;
using ZvLoggingTest::DebugOutputCapture;

std::string Narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

class LineFormat : public testing::Test
{
protected:
    std::wstring Prefix(std::uint32_t options, std::uint32_t category, int lineNumber = 0)
    {
        std::wstring prefix = L"stale";
        m_module.BuildLinePrefix(options, category, lineNumber, prefix);
        return prefix;
    }

    CLogModule m_module{"Test", L"Dec 26 2026", L"09:00:00", nullptr, 30};
};

struct PrefixCase
{
    std::uint32_t options;
    std::uint32_t category;
    int lineNumber;
    std::string pattern;
};

TEST_F(LineFormat, PrefixColumnsStandInTheirOrderAndFormats)
{
    const std::string pid = std::to_string(GetCurrentProcessId());
    char tid[32];
    std::snprintf(tid, sizeof tid, "\\{tid: 0x%04lX\\} ", GetCurrentThreadId());
    const std::string date = R"(\d{4}/\d{2}/\d{2} )";
    const std::string time = R"(\d{2}:\d{2}:\d{2} )";
    const PrefixCase cases[] = {
        {0, 0, 7, ""},
        {0, Category::FunctionEntry, 7, R"(\(->\) )"},
        {Option::Date, 0, 0, date},
        {Option::Time, 0, 0, time},
        {Option::Date | Option::Time, 0, 0, date + time},
        {Option::CompactDateTime | Option::Date | Option::Time, 0, 0, R"(\d{14})"},
        {Option::CompactDateTime | Option::Date, 0, 0, R"(\d{8})"},
        {Option::CounterAndLineNumber, 0, 0, R"(\d{10} {7})"},
        {Option::CounterAndLineNumber, 0, 42, R"(\d{10} 0042: )"},
        {Option::CounterAndLineNumber, 0, 12345, R"(\d{10} 12345: )"},
        {Option::CompactDateTime | Option::CounterAndLineNumber, 0, 1, R"(:\d{10} 0001: )"},
        {Option::CompactDateTime | Option::Date | Option::Time | Option::CounterAndLineNumber, 0, 5,
         R"(\d{14}:\d{10} 0005: )"},
        {Option::Delay, 0, 0, R"(\(\d{6,} ms\) )"},
        {Option::ProcessId, 0, 0, "\\[" + pid + "\\] "},
        {Option::ThreadId, 0, 0, tid},
        {0xFFFFFFFF & ~Option::CompactDateTime, Category::Header, 9,
         date + time + R"(\d{10} \(\d{6,} ms\) \[)" + pid + "\\] " + tid + R"(0009: \(\+\+\) )"},
    };
    for (const PrefixCase& item : cases)
    {
        const std::string prefix = Narrow(Prefix(item.options, item.category, item.lineNumber));
        EXPECT_TRUE(std::regex_match(prefix, std::regex(item.pattern)))
            << std::hex << item.options << " " << item.category << " gave \"" << prefix << "\"";
    }
}

TEST_F(LineFormat, TagsFollowTheirOwnOrder)
{
    const struct
    {
        std::uint32_t category;
        const wchar_t* tags;
    } cases[] = {
        {Category::EntryWithParameters, L"(->) (IP) "},
        {Category::FunctionExit, L"(<-) "},
        {Category::ReturnValue, L""},
        {0x3000, L"(M3) "},
        {0x17, L"(I7) "},
        {0x10, L"(I0) "},
        {0x7, L""},
        {Category::Exception | Category::Error, L"(EX) (##) "},
        {Category::Warning | Category::Error, L"(##) (WN) "},
        {Category::ErrorText, L"(**) "},
        {Category::Lock | Category::State | Category::Debug, L"(ST) (DB) (LK) "},
        {0x1000000 | Category::DebuggerEcho | 0x80000000, L""},
        {0xFFFFFFFF, L"(EX) (##) (WN) (++) (I15) (ST) (DB) (->) (<-) (**) (LK) (IP) (M15) "},
    };
    for (const auto& item : cases)
        EXPECT_EQ(Prefix(0, item.category), item.tags) << std::hex << item.category;
}

TEST_F(LineFormat, DateAndTimeAreTheCurrentLocalOnes)
{
    SYSTEMTIME before;
    GetLocalTime(&before);
    const std::wstring prefix = Prefix(Option::CompactDateTime | Option::Date | Option::Time, 0);
    SYSTEMTIME after;
    GetLocalTime(&after);
    wchar_t first[16];
    wchar_t last[16];
    std::swprintf(first, 16, L"%04u%02u%02u%02u%02u%02u", before.wYear, before.wMonth, before.wDay,
                  before.wHour, before.wMinute, before.wSecond);
    std::swprintf(last, 16, L"%04u%02u%02u%02u%02u%02u", after.wYear, after.wMonth, after.wDay,
                  after.wHour, after.wMinute, after.wSecond);
    EXPECT_GE(prefix, first);
    EXPECT_LE(prefix, last);
}

TEST_F(LineFormat, DelayCountsFromTheModulesPreviousDelayLine)
{
    CLogSettings& settings = *m_module.Settings;
    settings.LogOptions = Option::Delay;
    // Until a line with the delay column is written, it counts from the counter's origin.
    const std::int64_t sinceOrigin = GetElapsedMicroseconds(0) / 1000;
    const std::wstring first = Prefix(Option::Delay, 0);
    EXPECT_GE(std::wcstoll(first.c_str() + 1, nullptr, 10), sinceOrigin);

    // Written nowhere (no echo, no file), the line still sets the module's time.
    m_module.EmitLine(&settings, 0, 0, L"text");
    EXPECT_NE(m_module.LastLineCounter, 0);
    const std::wstring next = Prefix(Option::Delay, 0);
    EXPECT_LT(std::wcstoll(next.c_str() + 1, nullptr, 10), sinceOrigin);

    const std::int64_t stamp = m_module.LastLineCounter;
    settings.LogOptions = 0;
    m_module.EmitLine(&settings, 0, 0, L"text");
    EXPECT_EQ(m_module.LastLineCounter, stamp);
}

TEST_F(LineFormat, EchoSendsPrefixIndentationTextAndLineBreak)
{
    CLogSettings& settings = *m_module.Settings;
    ASSERT_NE(m_module.RegValues(), nullptr);
    m_module.RegValues()->DefaultIndentation = L"  ";
    DebugOutputCapture capture;

    settings.LogOptions = Option::DebuggerEcho;
    m_module.EmitLine(&settings, Category::FunctionEntry, 0, L"Entry");
    EXPECT_EQ(capture.Calls(), (std::vector<std::string>{"(->) ", "  ", "Entry", "\r\n"}));

    // The module's own log file carries the indentation once it has one.
    CLogFile file;
    file.Indentation = L"    ";
    settings.LogFile = &file;
    capture.Clear();
    m_module.EmitLine(&settings, 0, 0, nullptr);
    EXPECT_EQ(capture.Calls(), (std::vector<std::string>{"", "    ", "", "\r\n"}));
    settings.LogFile = nullptr;

    // The category's echo bit does the same; without either nothing reaches the debugger.
    settings.LogOptions = 0;
    capture.Clear();
    m_module.EmitLine(&settings, Category::DebuggerEcho | Category::Error, 0, L"Failed");
    EXPECT_EQ(capture.Text(), "(##)   Failed\r\n");
    capture.Clear();
    m_module.EmitLine(&settings, Category::Error, 0, L"Failed");
    EXPECT_TRUE(capture.Calls().empty());
}

TEST(ElapsedMicroseconds, StayRightAfterWeeksOfCounting)
{
    LARGE_INTEGER frequency;
    ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
    // Twenty days of ticks: their product with a million would leave the 64-bit range.
    const std::int64_t twentyDays = 20LL * 24 * 3600;
    const std::int64_t start = ReadPerformanceCounter() - twentyDays * frequency.QuadPart;
    const std::int64_t elapsed = GetElapsedMicroseconds(start);
    EXPECT_GE(elapsed, twentyDays * 1000000);
    EXPECT_LT(elapsed, (twentyDays + 60) * 1000000);

    // A start in the future gives a negative time, truncated toward zero; a whole second when
    // the counter has not moved on between the two readings.
    const std::int64_t ahead =
        GetElapsedMicroseconds(ReadPerformanceCounter() + frequency.QuadPart);
    EXPECT_LE(ahead, 0);
    EXPECT_GE(ahead, -1000000);
}

} // namespace
