#include "UserApi.h"

namespace OVWinApi
{

HWINSTA CUserApi::OpenWindowStationW(LPCWSTR name, BOOL inherit, ACCESS_MASK desiredAccess)
{
    return ::OpenWindowStationW(name, inherit, desiredAccess);
}

BOOL CUserApi::CloseWindowStation(HWINSTA windowStation)
{
    return ::CloseWindowStation(windowStation);
}

HWINSTA CUserApi::GetProcessWindowStation()
{
    return ::GetProcessWindowStation();
}

BOOL CUserApi::SetProcessWindowStation(HWINSTA windowStation)
{
    return ::SetProcessWindowStation(windowStation);
}

HDESK CUserApi::GetThreadDesktop(DWORD threadId)
{
    return ::GetThreadDesktop(threadId);
}

BOOL CUserApi::SetThreadDesktop(HDESK desktop)
{
    return ::SetThreadDesktop(desktop);
}

HDESK CUserApi::OpenDesktopW(LPCWSTR name, DWORD flags, BOOL inherit, ACCESS_MASK desiredAccess)
{
    return ::OpenDesktopW(name, flags, inherit, desiredAccess);
}

BOOL CUserApi::CloseDesktop(HDESK desktop)
{
    return ::CloseDesktop(desktop);
}

BOOL CUserApi::ExitWindowsEx(UINT flags, DWORD reason)
{
    return ::ExitWindowsEx(flags, reason);
}

BOOL CUserApi::AllowSetForegroundWindow(DWORD processId)
{
    return ::AllowSetForegroundWindow(processId);
}

BOOL CUserApi::GetUserNameW(LPWSTR buffer, LPDWORD size)
{
    return ::GetUserNameW(buffer, size);
}

BOOL CUserApi::PeekMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax,
                            UINT removeMessage)
{
    return ::PeekMessageW(message, window, filterMin, filterMax, removeMessage);
}

DWORD CUserApi::MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll,
                                          DWORD milliseconds, DWORD wakeMask)
{
    return ::MsgWaitForMultipleObjects(count, handles, waitAll, milliseconds, wakeMask);
}

int CUserApi::GetSystemMetrics(int index)
{
    return ::GetSystemMetrics(index);
}

BOOL CUserApi::SystemParametersInfoW(UINT action, UINT parameter, PVOID data, UINT winIni)
{
    return ::SystemParametersInfoW(action, parameter, data, winIni);
}

HICON CUserApi::LoadIconW(HINSTANCE instance, LPCWSTR iconName)
{
    return ::LoadIconW(instance, iconName);
}

BOOL CUserApi::DestroyIcon(HICON icon)
{
    return ::DestroyIcon(icon);
}

UINT CUserApi::RegisterWindowMessageW(LPCWSTR name)
{
    return ::RegisterWindowMessageW(name);
}

UINT_PTR CUserApi::SetTimer(HWND window, UINT_PTR eventId, UINT elapse, TIMERPROC timerFunction)
{
    return ::SetTimer(window, eventId, elapse, timerFunction);
}

BOOL CUserApi::GetMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax)
{
    return ::GetMessageW(message, window, filterMin, filterMax);
}

BOOL CUserApi::SendMessageCallbackW(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    SENDASYNCPROC resultCallback, ULONG_PTR data)
{
    return ::SendMessageCallbackW(window, message, wParam, lParam, resultCallback, data);
}

} // namespace OVWinApi
