// The reminder choice of the page dialog, against the real Task Scheduler and ini file.
#include "PageDialogFixture.h"
#include "PrivateMessages.h"
#include "ReminderDate.h"
#include "TaskFolder.h"
#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <shlobj.h>

#include <algorithm>

namespace
{

using testing::ElementsAre;
using ZvTest::ReadTask;
using ZvTest::TaskView;

constexpr wchar_t kProgram[] = L"C:\\Program Files\\ZV\\zvquorel.exe";
constexpr wchar_t kCommandLine[] =
    L"\"C:\\Program Files\\ZV\\zvquorel.exe\" -model \"Model K7\" -serialno ABC123";
constexpr wchar_t kModel[] = L"Model K7";
constexpr wchar_t kSerialNumber[] = L"ABC123";
constexpr wchar_t kTaskName[] = L"zvquorel_ABC123";
constexpr wchar_t kOldParameters[] = L"host.exe -old";

std::wstring MakerFolder()
{
    wchar_t folder[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder);
    return std::wstring(folder) + L"\\ZV";
}

std::wstring RecordFile()
{
    return MakerFolder() + L"\\zvquorel\\" + kModel + L".ini";
}

bool Exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The keys of the record's one section, as "key=value" lines.
std::vector<std::wstring> RecordEntries()
{
    std::vector<wchar_t> buffer(4096);
    DWORD length = GetPrivateProfileSectionW(
        L"Serial Number", buffer.data(), static_cast<DWORD>(buffer.size()), RecordFile().c_str());
    std::vector<std::wstring> entries;
    for (const wchar_t* entry = buffer.data(); entry < buffer.data() + length && *entry != L'\0';
         entry += wcslen(entry) + 1)
        entries.push_back(entry);
    return entries;
}

std::vector<TASK_TRIGGER> EnabledTriggers(const TaskView& task)
{
    std::vector<TASK_TRIGGER> enabled;
    std::copy_if(task.triggers.begin(), task.triggers.end(), std::back_inserter(enabled),
                 [](const TASK_TRIGGER& t) { return !(t.rgFlags & TASK_TRIGGER_FLAG_DISABLED); });
    return enabled;
}

// The scheduler service may still hold a deleted task's file for a moment, longer on a busy
// machine.
bool TaskGoneSoon(const wchar_t* name)
{
    for (int attempt = 0; attempt < 500 && ReadTask(name).exists; ++attempt)
        Sleep(20);
    return !ReadTask(name).exists;
}

class ReminderChoiceTest : public ZvTest::PageDialogTest
{
protected:
    void SetUp() override
    {
        ZvTest::ClearTaskFolder();
        RemoveMakerFolder();
        PageDialogTest::SetUp();
        m_reminder.m_programPath = kProgram;
        m_reminder.m_model = kModel;
        m_reminder.SetCommandLine(kCommandLine);
    }
    void TearDown() override
    {
        PageDialogTest::TearDown();
        ZvTest::ClearTaskFolder();
        RemoveMakerFolder();
    }

    void RemoveMakerFolder() { ZvTest::DeleteFolderTree(MakerFolder()); }

    void CreateOldTask()
    {
        TaskCreate::CTaskScheduler scheduler;
        ASSERT_EQ(0, scheduler.CreateTask(kTaskName, kProgram, kOldParameters));
        ASSERT_EQ(0, scheduler.AddDailyTrigger(kTaskName, 31, 12, 2009, 14, 5));
        ZvTest::WaitUntilTaskFileIsFree(kTaskName);
    }

    void ExpectOldTaskUntouched()
    {
        TaskView task = ReadTask(kTaskName);
        ASSERT_TRUE(task.exists);
        EXPECT_EQ(kOldParameters, task.parameters);
        std::vector<TASK_TRIGGER> enabled = EnabledTriggers(task);
        ASSERT_EQ(1u, enabled.size());
        EXPECT_EQ(2009, enabled.front().wBeginYear);
    }

    void ExpectBothDialogsClosed()
    {
        EXPECT_THAT(m_parent.messages, ElementsAre(WMU_CLOSE));
        EXPECT_TRUE(PageDialogEnded());
        EXPECT_EQ(nullptr, m_reminder.m_scheduler);
    }
};

TEST_F(ReminderChoiceTest, RetryTouchesNoTaskAndNoRecordAndHandsBackToTheDialog)
{
    CreateOldTask();
    m_reminder.OnReminder(nullptr);
    m_reminder.OnCheckWeek(nullptr);
    m_reminder.OnRetry(nullptr);
    m_reminder.OnButtonOK(nullptr);

    EXPECT_THAT(m_parent.messages, ElementsAre(WMU_RETRY));
    EXPECT_FALSE(PageDialogEnded());
    EXPECT_FALSE(m_reminder.m_retry || m_reminder.m_reminderMode || m_reminder.m_intervalChosen ||
                 m_reminder.m_dontRemind);
    ExpectOldTaskUntouched();
    EXPECT_FALSE(Exists(MakerFolder()));

    // The retry-only page's button does the same at once.
    m_parent.messages.clear();
    m_reminder.OnRetryOK(nullptr);
    EXPECT_THAT(m_parent.messages, ElementsAre(WMU_RETRY));
    EXPECT_FALSE(PageDialogEnded());
    ExpectOldTaskUntouched();
}

TEST_F(ReminderChoiceTest, DontRemindDeletesTheTaskAndRecordsTheTenXKeyWithoutASerialNumber)
{
    m_reminder.m_taskId = L"xxxxxxxxxx";
    {
        TaskCreate::CTaskScheduler scheduler;
        ASSERT_EQ(0, scheduler.CreateTask(L"zvquorel_xxxxxxxxxx", kProgram, kOldParameters));
    }
    ZvTest::WaitUntilTaskFileIsFree(L"zvquorel_xxxxxxxxxx");
    m_reminder.OnCheckDont(nullptr);
    m_reminder.OnButtonOK(nullptr);

    EXPECT_TRUE(TaskGoneSoon(L"zvquorel_xxxxxxxxxx"));
    EXPECT_THAT(RecordEntries(), ElementsAre(L"xxxxxxxxxx=no"));
    ExpectBothDialogsClosed();
}

// On the reminder page the registration dialog has set reminder mode; a don't-remind click
// clears it, so a later interval click changes nothing.
TEST_F(ReminderChoiceTest, DontRemindThenAnIntervalOnTheReminderPageStillRecordsDontRemind)
{
    m_reminder.m_taskId = kSerialNumber;
    m_reminder.m_reminderMode = true;
    CreateOldTask();
    m_reminder.OnCheckDont(nullptr);
    m_reminder.OnCheckMonth(nullptr);
    m_reminder.OnButtonOK(nullptr);

    EXPECT_TRUE(TaskGoneSoon(kTaskName));
    EXPECT_THAT(RecordEntries(), ElementsAre(L"ABC123=no"));
    ExpectBothDialogsClosed();
}

class IntervalChoiceTest : public ReminderChoiceTest, public testing::WithParamInterface<int>
{
};

TEST_P(IntervalChoiceTest, RecreatesTheTaskWithADailyTriggerAtThisMinuteOnTheComputedDay)
{
    const int interval = GetParam();
    m_reminder.m_taskId = kSerialNumber;
    CreateOldTask();
    m_reminder.OnReminder(nullptr);
    using Handler = HRESULT (ZvTest::ReminderUnderTest::*)(IHTMLElement*);
    const Handler handlers[] = {&ZvTest::ReminderUnderTest::OnCheckTomorrow,
                                &ZvTest::ReminderUnderTest::OnCheckWeek,
                                &ZvTest::ReminderUnderTest::OnCheckMonth};
    (m_reminder.*handlers[interval])(nullptr);

    ReminderDate::CDateTime before = ReminderDate::CurrentLocalTime();
    m_reminder.OnButtonOK(nullptr);
    ReminderDate::CDateTime after = ReminderDate::CurrentLocalTime();

    TaskView task = ReadTask(kTaskName);
    ASSERT_TRUE(task.exists);
    EXPECT_EQ(kProgram, task.application);
    EXPECT_EQ(std::wstring(kCommandLine) + L" -safelaunch", task.parameters);
    std::vector<TASK_TRIGGER> enabled = EnabledTriggers(task);
    ASSERT_EQ(1u, enabled.size());
    const TASK_TRIGGER& trigger = enabled.front();
    EXPECT_EQ(TASK_TIME_TRIGGER_DAILY, trigger.TriggerType);
    EXPECT_EQ(1, trigger.Type.Daily.DaysInterval);
    EXPECT_FALSE(trigger.rgFlags & TASK_TRIGGER_FLAG_HAS_END_DATE);
    auto matches = [&trigger, interval](const ReminderDate::CDateTime& now)
    {
        ReminderDate::CDate day =
            ReminderDate::StartDate(now.date.day, now.date.month, now.date.year, interval);
        return trigger.wBeginDay == day.day && trigger.wBeginMonth == day.month &&
               trigger.wBeginYear == day.year && trigger.wStartHour == now.hour &&
               trigger.wStartMinute == now.minute;
    };
    EXPECT_TRUE(matches(before) || matches(after))
        << trigger.wBeginDay << '.' << trigger.wBeginMonth << '.' << trigger.wBeginYear << ' '
        << trigger.wStartHour << ':' << trigger.wStartMinute;
    EXPECT_FALSE(Exists(MakerFolder()));
    ExpectBothDialogsClosed();
}

INSTANTIATE_TEST_SUITE_P(TomorrowWeekMonth, IntervalChoiceTest, testing::Values(0, 1, 2));

TEST_F(ReminderChoiceTest, ATaskThatCannotBeCreatedStillClosesBothDialogs)
{
    m_reminder.m_taskId = kSerialNumber;
    CreateOldTask();
    // The old task's file cannot be deleted, so the task cannot be made afresh.
    std::wstring file = ZvTest::TaskFolder() + kTaskName + L".job";
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    m_reminder.OnReminder(nullptr);
    m_reminder.OnCheckTomorrow(nullptr);
    m_reminder.OnButtonOK(nullptr);

    ExpectOldTaskUntouched();
    ExpectBothDialogsClosed();
}

TEST_F(ReminderChoiceTest, OkWithoutAConfirmableChoiceDoesNothing)
{
    struct Case
    {
        const char* name;
        std::vector<HRESULT (ZvTest::ReminderUnderTest::*)(IHTMLElement*)> clicks;
    };
    using T = ZvTest::ReminderUnderTest;
    const Case cases[] = {
        {"before any choice", {}},
        {"remind later without an interval", {&T::OnReminder}},
        {"an interval outside reminder mode", {&T::OnCheckTomorrow}},
        {"remind later again after an interval", {&T::OnReminder, &T::OnCheckWeek, &T::OnReminder}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_reminder.m_reminderMode = false;
        m_reminder.m_intervalChosen = false;
        for (auto click : c.clicks)
            (m_reminder.*click)(nullptr);
        m_reminder.OnButtonOK(nullptr);
        EXPECT_TRUE(m_parent.messages.empty());
        EXPECT_FALSE(PageDialogEnded());
    }
    EXPECT_TRUE(ZvTest::EnumeratedTaskNames().empty());
    EXPECT_FALSE(Exists(MakerFolder()));
}

} // namespace
