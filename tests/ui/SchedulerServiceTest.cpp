#include "SchedulerService.h"

#include "ImportPatch.h"
#include "ServiceState.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <winsvc.h>

#include <vector>

namespace
{

constexpr wchar_t kService[] = L"Schedule";

// What the code under test asked of the service control manager.
struct ServiceCalls
{
    std::vector<DWORD> managerAccess;
    std::vector<DWORD> serviceAccess;
    std::vector<std::wstring> serviceNames;
    int starts = 0;
    int closes = 0;
};
ServiceCalls g_calls;

// The real functions, past the patched import slots that also serve this file's own calls.
template <class Function> Function* Real(const char* name)
{
    return reinterpret_cast<Function*>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"advapi32.dll"), name)));
}

SC_HANDLE WINAPI RecordOpenSCManagerW(LPCWSTR machine, LPCWSTR database, DWORD access)
{
    g_calls.managerAccess.push_back(access);
    return Real<decltype(OpenSCManagerW)>("OpenSCManagerW")(machine, database, access);
}

SC_HANDLE WINAPI RecordOpenServiceW(SC_HANDLE manager, LPCWSTR name, DWORD access)
{
    g_calls.serviceNames.push_back(name);
    g_calls.serviceAccess.push_back(access);
    return Real<decltype(OpenServiceW)>("OpenServiceW")(manager, name, access);
}

BOOL WINAPI RecordStartServiceW(SC_HANDLE service, DWORD count, LPCWSTR* arguments)
{
    ++g_calls.starts;
    return Real<decltype(StartServiceW)>("StartServiceW")(service, count, arguments);
}

BOOL WINAPI RecordCloseServiceHandle(SC_HANDLE handle)
{
    ++g_calls.closes;
    return Real<decltype(CloseServiceHandle)>("CloseServiceHandle")(handle);
}

// Observes the service calls of the code under test for its own lifetime.
class ServiceCallRecorder
{
public:
    ServiceCallRecorder()
    {
        g_calls = ServiceCalls{};
        for (const ZvTest::ImportPatch& patch : m_patches)
            EXPECT_TRUE(patch.Applied());
    }

private:
    HMODULE m_program = GetModuleHandleW(nullptr);
    ZvTest::ImportPatch m_patches[4] = {
        {m_program, "advapi32.dll", "OpenSCManagerW",
         reinterpret_cast<void*>(&RecordOpenSCManagerW)},
        {m_program, "advapi32.dll", "OpenServiceW", reinterpret_cast<void*>(&RecordOpenServiceW)},
        {m_program, "advapi32.dll", "StartServiceW", reinterpret_cast<void*>(&RecordStartServiceW)},
        {m_program, "advapi32.dll", "CloseServiceHandle",
         reinterpret_cast<void*>(&RecordCloseServiceHandle)}};
};

// The cases run in this order on a fresh prefix, where the service starts stopped: Wine's service
// accepts no stop once it runs.
TEST(SchedulerService, StartsTheStoppedServiceWithConnectQueryAndStartRights)
{
    ASSERT_EQ(static_cast<DWORD>(SERVICE_STOPPED), ZvTest::ScheduleServiceState());
    {
        ServiceCallRecorder recorder;
        SchedulerService::StartIfStopped();
    }
    EXPECT_TRUE(ZvTest::ScheduleServiceReaches(SERVICE_RUNNING));
    EXPECT_EQ(std::vector<DWORD>{SC_MANAGER_CONNECT}, g_calls.managerAccess);
    EXPECT_EQ(std::vector<std::wstring>{kService}, g_calls.serviceNames);
    EXPECT_EQ(std::vector<DWORD>{0x14}, g_calls.serviceAccess);
    EXPECT_EQ(1, g_calls.starts);
    EXPECT_EQ(2, g_calls.closes);
}

TEST(SchedulerService, LeavesARunningServiceAlone)
{
    SchedulerService::StartIfStopped();
    ASSERT_TRUE(ZvTest::ScheduleServiceReaches(SERVICE_RUNNING));
    {
        ServiceCallRecorder recorder;
        SchedulerService::StartIfStopped();
    }
    EXPECT_EQ(0, g_calls.starts);
    EXPECT_EQ(2, g_calls.closes);
    EXPECT_EQ(static_cast<DWORD>(SERVICE_RUNNING), ZvTest::ScheduleServiceState());
}

} // namespace
