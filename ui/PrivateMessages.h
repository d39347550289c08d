#pragma once
// Messages to the registration dialog from its page dialog, its browser control and its
// connection-check worker. None carries data; each is answered with 0.
#include <windows.h>

constexpr UINT WMU_CONNECTED = WM_USER + 2;
constexpr UINT WMU_NO_CONNECTION = WM_USER + 4;
constexpr UINT WMU_CLOSE = WM_USER + 5;
constexpr UINT WMU_RETRY = WM_USER + 6;
constexpr UINT WMU_COMPLETED = WM_USER + 8;
constexpr UINT WMU_SHOW_BROWSER = WM_USER + 9;
constexpr UINT WMU_REGISTER = WM_USER + 16;
constexpr UINT WMU_COUNTRY = WM_USER + 18;
constexpr UINT WMU_PRODUCT_INFO = WM_USER + 20;
constexpr UINT WMU_BACK = WM_USER + 21;
constexpr UINT WMU_LEAVE_TOPMOST = WM_USER + 22;
