// The reminder choice of the page dialog, against the real Task Scheduler and ini file.
#include "ImportPatch.h"
#include "PageDialogFixture.h"
#include "PrivateMessages.h"
#include "ReminderDate.h"
#include "ReminderTrigger.h"
#include "TaskFolder.h"
#include "TestSupport.h"
#include "UnreadableLocalTime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using ZvTest::EnabledTriggers;
using ZvTest::ReadTask;
using ZvTest::TaskFileGoneSoon;
using ZvTest::TaskView;

constexpr wchar_t kProgram[] = L"C:\\Program Files\\ZV\\zvquorel.exe";
constexpr wchar_t kCommandLine[] =
    L"\"C:\\Program Files\\ZV\\zvquorel.exe\" -model \"Model K7\" -serialno ABC123";
constexpr wchar_t kModel[] = L"Model K7";
constexpr wchar_t kSerialNumber[] = L"ABC123";
constexpr wchar_t kTaskName[] = L"zvquorel_ABC123";
constexpr wchar_t kOldParameters[] = L"host.exe -old";

std::wstring RecordFile()
{
    return ZvTest::MakerFolder() + L"\\zvquorel\\" + kModel + L".ini";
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

// One EndDialog call of the code under test, with the messages the parent had by then.
struct DialogEnd
{
    INT_PTR result;
    std::vector<UINT> parentMessagesBefore;
};
std::vector<DialogEnd> g_dialogEnds;
const std::vector<UINT>* g_parentMessages = nullptr;

BOOL WINAPI RecordEndDialog(HWND dialog, INT_PTR result)
{
    g_dialogEnds.push_back({result, g_parentMessages ? *g_parentMessages : std::vector<UINT>()});
    auto real = reinterpret_cast<decltype(&EndDialog)>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "EndDialog")));
    return real(dialog, result);
}

class ReminderChoiceTest : public ZvTest::PageDialogTest
{
protected:
    void SetUp() override
    {
        g_dialogEnds.clear();
        g_parentMessages = &m_parent.messages;
        ASSERT_TRUE(m_endDialog.Applied());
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
        g_parentMessages = nullptr;
        ZvTest::ClearTaskFolder();
        RemoveMakerFolder();
    }

    void RemoveMakerFolder() { ZvTest::DeleteFolderTree(ZvTest::MakerFolder()); }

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

    // The registration dialog is told first, then the page dialog ends with 16.
    void ExpectBothDialogsClosed()
    {
        EXPECT_THAT(m_parent.messages, ElementsAre(WMU_CLOSE));
        EXPECT_TRUE(PageDialogEnded());
        ASSERT_EQ(1u, g_dialogEnds.size());
        EXPECT_EQ(16, g_dialogEnds.front().result);
        EXPECT_THAT(g_dialogEnds.front().parentMessagesBefore, ElementsAre(WMU_CLOSE));
        EXPECT_EQ(nullptr, m_reminder.m_scheduler);
    }

    ZvTest::ImportPatch m_endDialog{GetModuleHandleW(nullptr), "user32.dll", "EndDialog",
                                    reinterpret_cast<void*>(&RecordEndDialog)};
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
    EXPECT_THAT(g_dialogEnds, IsEmpty());
    EXPECT_FALSE(m_reminder.m_retry || m_reminder.m_reminderMode || m_reminder.m_intervalChosen ||
                 m_reminder.m_dontRemind);
    ExpectOldTaskUntouched();
    EXPECT_FALSE(Exists(ZvTest::MakerFolder()));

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

    EXPECT_TRUE(TaskFileGoneSoon(L"zvquorel_xxxxxxxxxx"));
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

    EXPECT_TRUE(TaskFileGoneSoon(kTaskName));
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
    EXPECT_TRUE(ZvTest::StartsAfterInterval(trigger, before, interval) ||
                ZvTest::StartsAfterInterval(trigger, after, interval))
        << ZvTest::StartText(trigger);
    EXPECT_FALSE(Exists(ZvTest::MakerFolder()));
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

// Day 1 of month 1 of year 0 at hour and minute 0xFFFF is no trigger the scheduler takes.
TEST_F(ReminderChoiceTest, AnUnreadableTimeGivesATaskWithoutTriggerAndStillClosesBothDialogs)
{
    m_reminder.m_taskId = kSerialNumber;
    ZvTest::UnreadableLocalTime clock;
    ASSERT_TRUE(clock.Applied());
    m_reminder.OnReminder(nullptr);
    m_reminder.OnCheckTomorrow(nullptr);
    m_reminder.OnButtonOK(nullptr);

    TaskView task = ReadTask(kTaskName);
    ASSERT_TRUE(task.exists);
    EXPECT_EQ(std::wstring(kCommandLine) + L" -safelaunch", task.parameters);
    EXPECT_TRUE(EnabledTriggers(task).empty());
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
    EXPECT_THAT(g_dialogEnds, IsEmpty());
    EXPECT_TRUE(ZvTest::EnumeratedTaskNames().empty());
    EXPECT_FALSE(Exists(ZvTest::MakerFolder()));
}

} // namespace
