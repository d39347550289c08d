#pragma once

// The day from which a reminder task fires, counted from today by calendar rules of the
// reminder's own: February has 29 days in every year divisible by 4, 2100 included.
namespace ReminderDate
{

// Interval values of the reminder choice.
enum Interval : int
{
    kTomorrow = 0,
    kInAWeek = 1,
    kInAMonth = 2,
    kDontRemind = 3,
};

struct CDate
{
    unsigned short day;
    unsigned short month;
    unsigned short year;
};

struct CDateTime
{
    CDate date;
    unsigned short hour;
    unsigned short minute;
};

// Days of a month (1 to 12) in the given year; 0 for any other month, such as the 0 of an
// unreadable time.
unsigned short MonthLength(unsigned short month, unsigned short year);

// The date 1, 7 or 30 calendar days after the given one for the intervals tomorrow, in a week
// and in a month; any other interval leaves the date as it is.
CDate StartDate(unsigned short day, unsigned short month, unsigned short year, int interval);

// The current local date and time; when the local form cannot be had, the date is 0, 0, 0 and
// the time 0xFFFF, 0xFFFF.
CDateTime CurrentLocalTime();

} // namespace ReminderDate
