#include "ReminderDate.h"

#include <time.h>

namespace ReminderDate
{
namespace
{

constexpr unsigned short kFebruary = 2;
constexpr unsigned short kDecember = 12;
constexpr unsigned short kMonthsPerYear = 12;
constexpr unsigned short kMonthLengths[kMonthsPerYear] = {31, 28, 31, 30, 31, 30,
                                                          31, 31, 30, 31, 30, 31};
constexpr int kDaysInAWeek = 7;
constexpr int kDaysInAMonth = 30;
constexpr int kTmYearBase = 1900;
constexpr unsigned short kUnreadableTime = 0xFFFF;

// A month past December opens the next year.
void CarryYear(unsigned short& month, unsigned short& year)
{
    if (month > kDecember)
    {
        month = 1;
        ++year;
    }
}

} // namespace

unsigned short MonthLength(unsigned short month, unsigned short year)
{
    if (month < 1 || month > kMonthsPerYear)
        return 0;
    if (month == kFebruary)
        return year % 4 == 0 ? 29 : 28;
    return kMonthLengths[month - 1];
}

CDate StartDate(unsigned short day, unsigned short month, unsigned short year, int interval)
{
    // February is decided by today's year: from December no step reaches February.
    const unsigned short februaryYear = year;
    int newDay = day;
    switch (interval)
    {
    case kTomorrow:
        newDay += 1;
        if (newDay > MonthLength(month, februaryYear))
        {
            newDay = 1;
            ++month;
        }
        break;
    case kInAWeek:
        newDay += kDaysInAWeek;
        if (newDay > MonthLength(month, februaryYear))
        {
            newDay -= MonthLength(month, februaryYear);
            ++month;
        }
        break;
    case kInAMonth:
        newDay += kDaysInAMonth;
        while (newDay > MonthLength(month, februaryYear))
        {
            newDay -= MonthLength(month, februaryYear);
            ++month;
            CarryYear(month, year);
        }
        break;
    default:
        break;
    }
    CarryYear(month, year);
    return {static_cast<unsigned short>(newDay), month, year};
}

CDateTime CurrentLocalTime()
{
    __time64_t now = _time64(nullptr);
    struct tm local = {};
    if (_localtime64_s(&local, &now) != 0)
        return {{0, 0, 0}, kUnreadableTime, kUnreadableTime};
    return {{static_cast<unsigned short>(local.tm_mday),
             static_cast<unsigned short>(local.tm_mon + 1),
             static_cast<unsigned short>(local.tm_year + kTmYearBase)},
            static_cast<unsigned short>(local.tm_hour),
            static_cast<unsigned short>(local.tm_min)};
}

} // namespace ReminderDate
