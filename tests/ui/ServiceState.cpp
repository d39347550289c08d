#include "ServiceState.h"

#include <winsvc.h>

namespace ZvTest
{

DWORD ScheduleServiceState()
{
    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT);
    SC_HANDLE service =
        manager ? OpenServiceW(manager, L"Schedule", SERVICE_QUERY_STATUS) : nullptr;
    SERVICE_STATUS status = {};
    if (service == nullptr || !QueryServiceStatus(service, &status))
        status.dwCurrentState = 0;
    if (service)
        CloseServiceHandle(service);
    if (manager)
        CloseServiceHandle(manager);
    return status.dwCurrentState;
}

bool ScheduleServiceReaches(DWORD state)
{
    const int kSteps = 200;
    const DWORD kStepMs = 50;
    for (int step = 0; step < kSteps && ScheduleServiceState() != state; ++step)
        Sleep(kStepMs);
    return ScheduleServiceState() == state;
}

} // namespace ZvTest
