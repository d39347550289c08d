#include "ReminderDate.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <ostream>

namespace
{

using ReminderDate::CDate;
using ReminderDate::StartDate;

struct DateCase
{
    CDate today;
    int interval;
    CDate expected;
};

std::ostream& operator<<(std::ostream& out, const DateCase& c)
{
    return out << c.today.day << '.' << c.today.month << '.' << c.today.year << " + interval "
               << c.interval << " -> " << c.expected.day << '.' << c.expected.month << '.'
               << c.expected.year;
}

class StartDateTable : public testing::TestWithParam<DateCase>
{
};

TEST_P(StartDateTable, GivesTheExpectedDay)
{
    const DateCase& c = GetParam();
    CDate got = StartDate(c.today.day, c.today.month, c.today.year, c.interval);
    EXPECT_EQ(c.expected.day, got.day);
    EXPECT_EQ(c.expected.month, got.month);
    EXPECT_EQ(c.expected.year, got.year);
}

constexpr int kTomorrow = ReminderDate::kTomorrow;
constexpr int kWeek = ReminderDate::kInAWeek;
constexpr int kMonth = ReminderDate::kInAMonth;

INSTANTIATE_TEST_SUITE_P(MonthEnds, StartDateTable,
                         testing::Values(DateCase{{30, 4, 2023}, kTomorrow, {1, 5, 2023}},
                                         DateCase{{31, 1, 2023}, kTomorrow, {1, 2, 2023}},
                                         DateCase{{28, 2, 2023}, kTomorrow, {1, 3, 2023}},
                                         DateCase{{28, 2, 2024}, kTomorrow, {29, 2, 2024}},
                                         DateCase{{29, 2, 2024}, kTomorrow, {1, 3, 2024}},
                                         DateCase{{31, 12, 2023}, kTomorrow, {1, 1, 2024}},
                                         DateCase{{15, 6, 2023}, kTomorrow, {16, 6, 2023}},
                                         DateCase{{24, 12, 2023}, kWeek, {31, 12, 2023}},
                                         DateCase{{25, 12, 2023}, kWeek, {1, 1, 2024}},
                                         DateCase{{28, 4, 2023}, kWeek, {5, 5, 2023}}));

INSTANTIATE_TEST_SUITE_P(FebruaryAndDecember, StartDateTable,
                         testing::Values(DateCase{{26, 2, 2023}, kWeek, {5, 3, 2023}},
                                         DateCase{{26, 2, 2024}, kWeek, {4, 3, 2024}},
                                         DateCase{{31, 1, 2023}, kMonth, {2, 3, 2023}},
                                         DateCase{{31, 1, 2024}, kMonth, {1, 3, 2024}},
                                         DateCase{{1, 12, 2023}, kMonth, {31, 12, 2023}},
                                         DateCase{{15, 12, 2023}, kMonth, {14, 1, 2024}},
                                         DateCase{{31, 12, 2023}, kMonth, {30, 1, 2024}},
                                         DateCase{{2, 12, 2023}, kMonth, {1, 1, 2024}}));

// No century rule: 2100 has a 29 February.
INSTANTIATE_TEST_SUITE_P(Year2100, StartDateTable,
                         testing::Values(DateCase{{31, 1, 2100}, kMonth, {1, 3, 2100}},
                                         DateCase{{28, 2, 2100}, kTomorrow, {29, 2, 2100}},
                                         DateCase{{26, 2, 2100}, kWeek, {4, 3, 2100}}));

// An unreadable time is 0, 0, 0 and goes through the rules unchanged; month 0 has 0 days.
INSTANTIATE_TEST_SUITE_P(UnreadableTime, StartDateTable,
                         testing::Values(DateCase{{0, 0, 0}, kTomorrow, {1, 1, 0}},
                                         DateCase{{0, 0, 0}, kWeek, {7, 1, 0}},
                                         DateCase{{0, 0, 0}, kMonth, {30, 1, 0}}));

// Only the three intervals move the date.
INSTANTIATE_TEST_SUITE_P(
    OtherIntervals, StartDateTable,
    testing::Values(DateCase{{31, 1, 2023}, ReminderDate::kDontRemind, {31, 1, 2023}},
                    DateCase{{15, 6, 2023}, -1, {15, 6, 2023}}));

SYSTEMTIME AddDays(const SYSTEMTIME& day, int days)
{
    const ULONGLONG kTicksPerDay = 24ull * 60 * 60 * 10000000;
    FILETIME file = {};
    SystemTimeToFileTime(&day, &file);
    ULARGE_INTEGER ticks = {{file.dwLowDateTime, file.dwHighDateTime}};
    ticks.QuadPart += kTicksPerDay * days;
    file = {ticks.LowPart, ticks.HighPart};
    SYSTEMTIME later = {};
    FileTimeToSystemTime(&file, &later);
    return later;
}

// Away from century years the rules are the real calendar: 1, 7 and 30 days later.
TEST(StartDate, IsOneSevenAndThirtyCalendarDaysLaterOnEveryDayOfACommonAndALeapYear)
{
    const int kIntervalDays[] = {1, 7, 30};
    SYSTEMTIME day = {};
    day.wYear = 2023;
    day.wMonth = 1;
    day.wDay = 1;
    while (day.wYear < 2025)
    {
        for (int interval = kTomorrow; interval <= kMonth; ++interval)
        {
            SYSTEMTIME later = AddDays(day, kIntervalDays[interval]);
            CDate got = StartDate(day.wDay, day.wMonth, day.wYear, interval);
            ASSERT_EQ(later.wDay, got.day) << day.wDay << '.' << day.wMonth << '.' << day.wYear;
            ASSERT_EQ(later.wMonth, got.month) << day.wDay << '.' << day.wMonth;
            ASSERT_EQ(later.wYear, got.year) << day.wDay << '.' << day.wMonth;
        }
        day = AddDays(day, 1);
    }
}

TEST(MonthLength, KnowsNoMonthOutsideOneToTwelve)
{
    EXPECT_EQ(0, ReminderDate::MonthLength(0, 2023));
    EXPECT_EQ(0, ReminderDate::MonthLength(13, 2023));
    EXPECT_EQ(31, ReminderDate::MonthLength(12, 2023));
    EXPECT_EQ(28, ReminderDate::MonthLength(2, 2023));
    EXPECT_EQ(29, ReminderDate::MonthLength(2, 2100));
}

TEST(CurrentLocalTime, IsTheSystemsLocalDateHourAndMinute)
{
    // Read again when a minute turned over between the two readings.
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        SYSTEMTIME before = {};
        GetLocalTime(&before);
        ReminderDate::CDateTime now = ReminderDate::CurrentLocalTime();
        SYSTEMTIME after = {};
        GetLocalTime(&after);
        if (before.wMinute != after.wMinute)
            continue;
        EXPECT_EQ(after.wDay, now.date.day);
        EXPECT_EQ(after.wMonth, now.date.month);
        EXPECT_EQ(after.wYear, now.date.year);
        EXPECT_EQ(after.wHour, now.hour);
        EXPECT_EQ(after.wMinute, now.minute);
        return;
    }
    FAIL() << "the minute kept turning over";
}

} // namespace
