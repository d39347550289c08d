#include "SchedulerService.h"

#include "ImportPatch.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <winsvc.h>

#include <vector>

namespace
{

constexpr wchar_t kService[] = L"Schedule";
constexpr DWORD kWaitStepMs = 50;
constexpr int kWaitSteps = 200;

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

DWORD ServiceState()
{
    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT);
    SC_HANDLE service = manager ? OpenServiceW(manager, kService, SERVICE_QUERY_STATUS) : nullptr;
    SERVICE_STATUS status = {};
    if (service == nullptr || !QueryServiceStatus(service, &status))
        status.dwCurrentState = 0;
    if (service)
        CloseServiceHandle(service);
    if (manager)
        CloseServiceHandle(manager);
    return status.dwCurrentState;
}

bool ServiceReaches(DWORD state)
{
    for (int step = 0; step < kWaitSteps && ServiceState() != state; ++step)
        Sleep(kWaitStepMs);
    return ServiceState() == state;
}

bool StopService()
{
    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT);
    SC_HANDLE service =
        manager ? OpenServiceW(manager, kService, SERVICE_STOP | SERVICE_QUERY_STATUS) : nullptr;
    SERVICE_STATUS status = {};
    if (service)
    {
        ControlService(service, SERVICE_CONTROL_STOP, &status);
        CloseServiceHandle(service);
    }
    if (manager)
        CloseServiceHandle(manager);
    return ServiceReaches(SERVICE_STOPPED);
}

bool StartService()
{
    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT);
    SC_HANDLE service = manager ? OpenServiceW(manager, kService, SERVICE_START) : nullptr;
    if (service)
    {
        StartServiceW(service, 0, nullptr);
        CloseServiceHandle(service);
    }
    if (manager)
        CloseServiceHandle(manager);
    return ServiceReaches(SERVICE_RUNNING);
}

// Every case leaves the service running, as the task tests expect it.
class SchedulerServiceTest : public testing::Test
{
protected:
    void TearDown() override { EXPECT_TRUE(StartService()); }
};

TEST_F(SchedulerServiceTest, StartsTheStoppedServiceWithConnectQueryAndStartRights)
{
    ASSERT_TRUE(StopService());
    {
        ServiceCallRecorder recorder;
        SchedulerService::StartIfStopped();
    }
    EXPECT_TRUE(ServiceReaches(SERVICE_RUNNING));
    EXPECT_EQ(std::vector<DWORD>{SC_MANAGER_CONNECT}, g_calls.managerAccess);
    EXPECT_EQ(std::vector<std::wstring>{kService}, g_calls.serviceNames);
    EXPECT_EQ(std::vector<DWORD>{0x14}, g_calls.serviceAccess);
    EXPECT_EQ(1, g_calls.starts);
    EXPECT_EQ(2, g_calls.closes);
}

TEST_F(SchedulerServiceTest, LeavesARunningServiceAlone)
{
    ASSERT_TRUE(StartService());
    {
        ServiceCallRecorder recorder;
        SchedulerService::StartIfStopped();
    }
    EXPECT_EQ(0, g_calls.starts);
    EXPECT_EQ(2, g_calls.closes);
    EXPECT_EQ(static_cast<DWORD>(SERVICE_RUNNING), ServiceState());
}

} // namespace
