#include "SchedulerService.h"

#include <windows.h>
#include <winsvc.h>

#include <utility>

namespace SchedulerService
{
namespace
{

constexpr wchar_t kServiceName[] = L"Schedule";

// A handle of the service control manager or of one of its services.
class CUniqueServiceHandle
{
public:
    explicit CUniqueServiceHandle(SC_HANDLE handle) : m_handle(handle) {}
    ~CUniqueServiceHandle() { Reset(); }
    CUniqueServiceHandle(const CUniqueServiceHandle&) = delete;
    CUniqueServiceHandle& operator=(const CUniqueServiceHandle&) = delete;

    SC_HANDLE Get() const { return m_handle; }
    void Reset()
    {
        if (m_handle != nullptr)
            CloseServiceHandle(std::exchange(m_handle, nullptr));
    }

private:
    SC_HANDLE m_handle;
};

} // namespace

void StartIfStopped()
{
    CUniqueServiceHandle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT));
    if (manager.Get() == nullptr)
        return;
    CUniqueServiceHandle service(
        OpenServiceW(manager.Get(), kServiceName, SERVICE_QUERY_STATUS | SERVICE_START));
    // The service handle does not need the manager's.
    manager.Reset();
    if (service.Get() == nullptr)
        return;
    SERVICE_STATUS status = {};
    if (!QueryServiceStatus(service.Get(), &status))
        return;
    if (status.dwCurrentState != SERVICE_RUNNING)
        StartServiceW(service.Get(), 0, nullptr);
}

} // namespace SchedulerService
