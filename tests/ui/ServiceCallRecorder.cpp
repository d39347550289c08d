#include "ServiceCallRecorder.h"

#include <winsvc.h>

namespace ZvTest
{
namespace
{

ServiceCalls g_calls;

// The real functions, past the patched import slots that also serve the test's own calls.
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

} // namespace

ServiceCallRecorder::ServiceCallRecorder()
    : m_patches{
          {m_program, "advapi32.dll", "OpenSCManagerW",
           reinterpret_cast<void*>(&RecordOpenSCManagerW)},
          {m_program, "advapi32.dll", "OpenServiceW", reinterpret_cast<void*>(&RecordOpenServiceW)},
          {m_program, "advapi32.dll", "StartServiceW",
           reinterpret_cast<void*>(&RecordStartServiceW)},
          {m_program, "advapi32.dll", "CloseServiceHandle",
           reinterpret_cast<void*>(&RecordCloseServiceHandle)}}
{
    g_calls = ServiceCalls{};
}

bool ServiceCallRecorder::Applied() const
{
    for (const ImportPatch& patch : m_patches)
        if (!patch.Applied())
            return false;
    return true;
}

const ServiceCalls& ServiceCallRecorder::Calls()
{
    return g_calls;
}

} // namespace ZvTest
