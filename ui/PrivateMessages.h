#pragma once
// The registration dialog's private window messages. Each carries no parameters (wParam and
// lParam are 0) and is answered with 0; the receiver is always the main registration dialog.
#include <windows.h>

// From the connection-check worker thread.
inline constexpr UINT WMU_CONNECTED = WM_USER + 2;
inline constexpr UINT WMU_NO_CONNECTION = WM_USER + 4;
// From the page dialog's reminder choice.
inline constexpr UINT WMU_CLOSE = WM_USER + 5;
inline constexpr UINT WMU_RETRY = WM_USER + 6;
// From the browser control.
inline constexpr UINT WMU_COMPLETED = WM_USER + 8;
inline constexpr UINT WMU_SHOW_BROWSER = WM_USER + 9;
// From the page dialog's links.
inline constexpr UINT WMU_REGISTER = WM_USER + 16;
inline constexpr UINT WMU_COUNTRY = WM_USER + 18;
inline constexpr UINT WMU_PRODUCT_INFO = WM_USER + 20;
inline constexpr UINT WMU_BACK = WM_USER + 21;
// Posted by the dialog to itself, so it is handled once the dialog's message loop runs.
inline constexpr UINT WMU_LEAVE_TOPMOST = WM_USER + 22;
// From the page dialog: a page of its own did not load.
inline constexpr UINT WMU_PAGE_FAILED = WM_USER + 23;
