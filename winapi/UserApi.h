#pragma once

#include <windows.h>

namespace OVWinApi
{

// Window stations, desktops, shutdown, foreground rights, the user name, message queues, timers,
// system metrics and parameters, icons and registered window messages.
class IUserApi
{
public:
    virtual HWINSTA OpenWindowStationW(LPCWSTR name, BOOL inherit, ACCESS_MASK desiredAccess) = 0;
    virtual BOOL CloseWindowStation(HWINSTA windowStation) = 0;
    virtual HWINSTA GetProcessWindowStation() = 0;
    virtual BOOL SetProcessWindowStation(HWINSTA windowStation) = 0;
    virtual HDESK GetThreadDesktop(DWORD threadId) = 0;
    virtual BOOL SetThreadDesktop(HDESK desktop) = 0;
    virtual HDESK OpenDesktopW(LPCWSTR name, DWORD flags, BOOL inherit,
                               ACCESS_MASK desiredAccess) = 0;
    virtual BOOL CloseDesktop(HDESK desktop) = 0;
    virtual BOOL ExitWindowsEx(UINT flags, DWORD reason) = 0;
    virtual BOOL AllowSetForegroundWindow(DWORD processId) = 0;
    virtual BOOL GetUserNameW(LPWSTR buffer, LPDWORD size) = 0;
    virtual BOOL PeekMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax,
                              UINT removeMessage) = 0;
    virtual DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll,
                                            DWORD milliseconds, DWORD wakeMask) = 0;
    virtual int GetSystemMetrics(int index) = 0;
    virtual BOOL SystemParametersInfoW(UINT action, UINT parameter, PVOID data, UINT winIni) = 0;
    virtual HICON LoadIconW(HINSTANCE instance, LPCWSTR iconName) = 0;
    virtual BOOL DestroyIcon(HICON icon) = 0;
    virtual UINT RegisterWindowMessageW(LPCWSTR name) = 0;
    virtual UINT_PTR SetTimer(HWND window, UINT_PTR eventId, UINT elapse,
                              TIMERPROC timerFunction) = 0;
    virtual BOOL GetMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax) = 0;
    virtual BOOL SendMessageCallbackW(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      SENDASYNCPROC resultCallback, ULONG_PTR data) = 0;
    virtual ~IUserApi() {}
};

class CUserApi : public IUserApi
{
public:
    HWINSTA OpenWindowStationW(LPCWSTR name, BOOL inherit, ACCESS_MASK desiredAccess) override;
    BOOL CloseWindowStation(HWINSTA windowStation) override;
    HWINSTA GetProcessWindowStation() override;
    BOOL SetProcessWindowStation(HWINSTA windowStation) override;
    HDESK GetThreadDesktop(DWORD threadId) override;
    BOOL SetThreadDesktop(HDESK desktop) override;
    HDESK OpenDesktopW(LPCWSTR name, DWORD flags, BOOL inherit, ACCESS_MASK desiredAccess) override;
    BOOL CloseDesktop(HDESK desktop) override;
    BOOL ExitWindowsEx(UINT flags, DWORD reason) override;
    BOOL AllowSetForegroundWindow(DWORD processId) override;
    BOOL GetUserNameW(LPWSTR buffer, LPDWORD size) override;
    BOOL PeekMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax,
                      UINT removeMessage) override;
    DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll,
                                    DWORD milliseconds, DWORD wakeMask) override;
    int GetSystemMetrics(int index) override;
    BOOL SystemParametersInfoW(UINT action, UINT parameter, PVOID data, UINT winIni) override;
    HICON LoadIconW(HINSTANCE instance, LPCWSTR iconName) override;
    BOOL DestroyIcon(HICON icon) override;
    UINT RegisterWindowMessageW(LPCWSTR name) override;
    UINT_PTR SetTimer(HWND window, UINT_PTR eventId, UINT elapse, TIMERPROC timerFunction) override;
    BOOL GetMessageW(LPMSG message, HWND window, UINT filterMin, UINT filterMax) override;
    BOOL SendMessageCallbackW(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                              SENDASYNCPROC resultCallback, ULONG_PTR data) override;
    ~CUserApi() override {}
};

} // namespace OVWinApi
