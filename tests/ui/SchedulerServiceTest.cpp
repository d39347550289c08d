#include "SchedulerService.h"

#include "ServiceCallRecorder.h"
#include "ServiceState.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <winsvc.h>

#include <vector>

namespace
{

constexpr wchar_t kService[] = L"Schedule";

using ZvTest::ServiceCallRecorder;

// The cases run in this order on a fresh prefix, where the service starts stopped: Wine's service
// accepts no stop once it runs.
TEST(SchedulerService, StartsTheStoppedServiceWithConnectQueryAndStartRights)
{
    ASSERT_EQ(static_cast<DWORD>(SERVICE_STOPPED), ZvTest::ScheduleServiceState());
    {
        ServiceCallRecorder recorder;
        ASSERT_TRUE(recorder.Applied());
        SchedulerService::StartIfStopped();
    }
    EXPECT_TRUE(ZvTest::ScheduleServiceReaches(SERVICE_RUNNING));
    const ZvTest::ServiceCalls& calls = ServiceCallRecorder::Calls();
    EXPECT_EQ(std::vector<DWORD>{SC_MANAGER_CONNECT}, calls.managerAccess);
    EXPECT_EQ(std::vector<std::wstring>{kService}, calls.serviceNames);
    EXPECT_EQ(std::vector<DWORD>{0x14}, calls.serviceAccess);
    EXPECT_EQ(1, calls.starts);
    EXPECT_EQ(2, calls.closes);
}

TEST(SchedulerService, LeavesARunningServiceAlone)
{
    SchedulerService::StartIfStopped();
    ASSERT_TRUE(ZvTest::ScheduleServiceReaches(SERVICE_RUNNING));
    {
        ServiceCallRecorder recorder;
        ASSERT_TRUE(recorder.Applied());
        SchedulerService::StartIfStopped();
    }
    EXPECT_EQ(0, ServiceCallRecorder::Calls().starts);
    EXPECT_EQ(2, ServiceCallRecorder::Calls().closes);
    EXPECT_EQ(static_cast<DWORD>(SERVICE_RUNNING), ZvTest::ScheduleServiceState());
}

} // namespace
