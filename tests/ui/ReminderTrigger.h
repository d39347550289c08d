#pragma once
// What a reminder task's trigger must say for a choice made at a given moment.
#include "ReminderDate.h"

#include <windows.h>
#include <mstask.h>

#include <string>

namespace ZvTest
{

// The trigger starts on the interval's day counted from that moment, at its hour and minute.
bool StartsAfterInterval(const TASK_TRIGGER& trigger, const ReminderDate::CDateTime& moment,
                         int interval);

// The trigger's start as "day.month.year hour:minute", for failure messages.
std::string StartText(const TASK_TRIGGER& trigger);

} // namespace ZvTest
