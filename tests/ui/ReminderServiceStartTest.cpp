// A reminder choice made while Wine's "Schedule" service is stopped, on a fresh prefix.
#include "PageDialogFixture.h"
#include "PrivateMessages.h"
#include "ServiceCallRecorder.h"
#include "ServiceState.h"
#include "TaskFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <winsvc.h>

namespace
{

class ReminderServiceStart : public ZvTest::PageDialogTest
{
};

TEST_F(ReminderServiceStart, AChoiceStartsTheStoppedSchedulerServiceAndStillCloses)
{
    ASSERT_EQ(static_cast<DWORD>(SERVICE_STOPPED), ZvTest::ScheduleServiceState());
    ZvTest::ClearTaskFolder();
    m_reminder.m_taskId = L"ABC123";
    m_reminder.m_programPath = L"C:\\Program Files\\ZV\\zvquorel.exe";
    m_reminder.SetCommandLine(L"zvquorel.exe -serialno ABC123");
    m_reminder.OnReminder(nullptr);
    m_reminder.OnCheckTomorrow(nullptr);
    {
        ZvTest::ServiceCallRecorder recorder;
        ASSERT_TRUE(recorder.Applied());
        m_reminder.OnButtonOK(nullptr);
    }

    EXPECT_EQ(1, ZvTest::ServiceCallRecorder::Calls().starts);
    EXPECT_TRUE(ZvTest::ScheduleServiceReaches(SERVICE_RUNNING));
    EXPECT_TRUE(ZvTest::ReadTask(L"zvquorel_ABC123").exists);
    EXPECT_THAT(m_parent.messages, testing::ElementsAre(WMU_CLOSE));
    EXPECT_TRUE(PageDialogEnded());
    ZvTest::ClearTaskFolder();
}

} // namespace
