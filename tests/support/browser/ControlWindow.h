#pragma once
// The scripted control's windows: the in-place child the host sees, and a message-only window
// that brings pending navigations to completion inside the host's message loop.
#include <windows.h>

namespace ZvScriptedBrowser
{

class CScriptedControl;

// Posted to the message window; wParam is the navigation's serial number.
constexpr UINT kCompleteNavigationMessage = WM_APP + 0x2B0;

HWND CreateInPlaceWindow(CScriptedControl& control, HWND parent, const RECT& position);
HWND CreateMessageWindow(CScriptedControl& control);

} // namespace ZvScriptedBrowser
