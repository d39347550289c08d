// The reminder-choice flags that the page handlers set, as plain logic.
#include "PageDialogFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace
{

using T = ZvTest::ReminderUnderTest;
using Handler = HRESULT (T::*)(IHTMLElement*);

struct Flags
{
    bool reminderMode;
    bool retry;
    bool dontRemind;
    bool intervalChosen;
    int interval;
};

bool operator==(const Flags& a, const Flags& b)
{
    return a.reminderMode == b.reminderMode && a.retry == b.retry && a.dontRemind == b.dontRemind &&
           a.intervalChosen == b.intervalChosen && a.interval == b.interval;
}

std::ostream& operator<<(std::ostream& out, const Flags& f)
{
    return out << "{mode " << f.reminderMode << ", retry " << f.retry << ", dont " << f.dontRemind
               << ", chosen " << f.intervalChosen << ", interval " << f.interval << '}';
}

Flags FlagsOf(const T& reminder)
{
    return {reminder.m_reminderMode, reminder.m_retry, reminder.m_dontRemind,
            reminder.m_intervalChosen, reminder.m_interval};
}

struct FlagCase
{
    const char* name;
    Flags start;
    std::vector<Handler> clicks;
    Flags expected;
};

// Starts from the given flags; nothing here confirms a choice, so no window is needed.
TEST(ReminderFlags, FollowTheChoiceTable)
{
    const FlagCase cases[] = {
        {"tomorrow in reminder mode",
         {true, false, false, false, 2},
         {&T::OnCheckTomorrow},
         {true, false, false, true, 0}},
        {"a week in reminder mode",
         {true, false, false, false, 0},
         {&T::OnCheckWeek},
         {true, false, false, true, 1}},
        {"a month in reminder mode",
         {true, false, false, false, 0},
         {&T::OnCheckMonth},
         {true, false, false, true, 2}},
        {"an interval outside reminder mode",
         {false, false, false, false, 0},
         {&T::OnCheckMonth},
         {false, false, false, false, 0}},
        {"an interval while retry is set",
         {true, true, false, false, 0},
         {&T::OnCheckWeek},
         {true, true, false, false, 0}},
        {"an interval while don't remind is set",
         {true, false, true, false, 3},
         {&T::OnCheckWeek},
         {true, false, true, false, 3}},
        {"don't remind",
         {true, true, false, true, 1},
         {&T::OnCheckDont},
         {false, false, true, false, 3}},
        {"retry keeps the interval",
         {true, false, true, true, 2},
         {&T::OnRetry},
         {false, true, false, false, 2}},
        {"remind later clears an earlier interval",
         {true, false, false, true, 1},
         {&T::OnReminder},
         {true, false, false, false, 1}},
        {"remind later after retry",
         {false, true, false, false, 0},
         {&T::OnReminder},
         {true, false, false, false, 0}},
        {"no connection page: remind later, then a week",
         {false, false, false, false, 0},
         {&T::OnReminder, &T::OnCheckWeek},
         {true, false, false, true, 1}},
        {"reminder page: don't remind, then a month",
         {true, false, false, false, 0},
         {&T::OnCheckDont, &T::OnCheckMonth},
         {false, false, true, false, 3}},
    };
    for (const FlagCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        T reminder;
        reminder.m_reminderMode = c.start.reminderMode;
        reminder.m_retry = c.start.retry;
        reminder.m_dontRemind = c.start.dontRemind;
        reminder.m_intervalChosen = c.start.intervalChosen;
        reminder.m_interval = c.start.interval;
        for (Handler click : c.clicks)
            EXPECT_EQ(S_OK, (reminder.*click)(nullptr));
        EXPECT_EQ(c.expected, FlagsOf(reminder));
    }
}

TEST(ReminderFlags, StartAsTheRegistrationDialogExpects)
{
    T reminder;
    EXPECT_EQ((Flags{false, false, false, false, 0}), FlagsOf(reminder));
    EXPECT_EQ(L"175", reminder.m_pageId);
    EXPECT_STREQ(L"xxxxxxxxxx", reminder.m_taskId);
    EXPECT_EQ(nullptr, reminder.m_scheduler);
    EXPECT_STREQ("Reminder", reminder.GetRuntimeClass()->m_lpszClassName);
    EXPECT_TRUE(reminder.IsKindOf(&CDHtmlDialog::s_runtimeClass));
}

TEST(ReminderCommandLine, TaskParametersGetTheSafeLaunchSwitchOnceMore)
{
    T reminder;
    reminder.SetCommandLine(L"host.exe -model X -safelaunch");
    EXPECT_EQ(L"host.exe -model X -safelaunch", reminder.m_commandLine);
    EXPECT_EQ(L"host.exe -model X -safelaunch -safelaunch", reminder.m_taskParameters);
    reminder.SetCommandLine(L"");
    EXPECT_EQ(L"", reminder.m_commandLine);
    EXPECT_EQ(L" -safelaunch", reminder.m_taskParameters);
}

// Without a choice in progress there is no scheduler to take the trigger.
TEST(ReminderTaskStartTime, AnswersFalseOutsideAChoice)
{
    T reminder;
    EXPECT_FALSE(reminder.SetTaskStartTime(L"zvquorel_ABC123", 1, 1, 2030, 12, 0));
}

} // namespace
