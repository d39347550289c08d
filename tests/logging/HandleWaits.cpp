#include "HandleWaits.h"

#include <atomic>

namespace ZvLoggingTest
{
namespace
{

std::atomic<HANDLE> g_watched{nullptr};
std::atomic<int> g_waits{0};

DWORD WINAPI CountingWait(HANDLE handle, DWORD milliseconds)
{
    if (handle != nullptr && handle == g_watched.load())
        ++g_waits;
    return WaitForSingleObjectEx(handle, milliseconds, FALSE);
}

} // namespace

HandleWaits::HandleWaits(HANDLE watched)
    : m_patch(GetModuleHandleW(nullptr), "kernel32.dll", "WaitForSingleObject",
              reinterpret_cast<void*>(&CountingWait))
{
    g_waits = 0;
    g_watched = watched;
}

HandleWaits::~HandleWaits()
{
    g_watched = nullptr;
}

int HandleWaits::Count() const
{
    return g_waits.load();
}

} // namespace ZvLoggingTest
