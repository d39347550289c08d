#include "ReminderTrigger.h"

namespace ZvTest
{

bool StartsAfterInterval(const TASK_TRIGGER& trigger, const ReminderDate::CDateTime& moment,
                         int interval)
{
    const ReminderDate::CDate day =
        ReminderDate::StartDate(moment.date.day, moment.date.month, moment.date.year, interval);
    return trigger.wBeginDay == day.day && trigger.wBeginMonth == day.month &&
           trigger.wBeginYear == day.year && trigger.wStartHour == moment.hour &&
           trigger.wStartMinute == moment.minute;
}

std::string StartText(const TASK_TRIGGER& trigger)
{
    return std::to_string(trigger.wBeginDay) + '.' + std::to_string(trigger.wBeginMonth) + '.' +
           std::to_string(trigger.wBeginYear) + ' ' + std::to_string(trigger.wStartHour) + ':' +
           std::to_string(trigger.wStartMinute);
}

} // namespace ZvTest
