/*
 * Creates the control's two kinds of window from one window class and routes their messages to the
 * control. The control's address sits in the window's user data, stored right after creation, and
 * the window procedure looks it up there. Both kinds count in the live window tally from WM_CREATE
 * to WM_NCDESTROY.
 */
#include "ControlWindow.h"

#include "LiveObjects.h"
#include "ScriptedControl.h"

namespace ZvScriptedBrowser
{

namespace
{

const wchar_t kWindowClass[] = L"ZvScriptedBrowserControl";

CScriptedControl* ControlOf(HWND window)
{
    // Null while CreateWindowExW is still running, since the user data is set only after it
    // returns; callers have to check.
    return reinterpret_cast<CScriptedControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK ControlWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_CREATE:
        ++Live().windows;
        break;
    case WM_NCDESTROY:
        --Live().windows;
        // A host that destroys its own window first takes the in-place window with it.
        if (auto* control = ControlOf(window))
            control->OnWindowDestroyed(window);
        break;
    case kCompleteNavigationMessage:
        if (auto* control = ControlOf(window))
            control->OnPostedCompletion(static_cast<UINT>(wParam));
        // Handled completely here, even when no control is attached.
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void RegisterWindowClass()
{
    // The static initializer runs once per process, so later calls do not try to register the
    // class again.
    static const ATOM atom = []
    {
        WNDCLASSEXW windowClass = {};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = ControlWindowProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        // A class brush may be a system color index plus one; the offset keeps index 0 distinct
        // from no brush.
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszClassName = kWindowClass;
        return RegisterClassExW(&windowClass);
    }();
    (void)atom;
}

} // namespace

// Created hidden: the control shows it once it is in place.
HWND CreateInPlaceWindow(CScriptedControl& control, HWND parent, const RECT& position)
{
    RegisterWindowClass();
    DWORD style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_TABSTOP;
    // RECT holds edges while the call wants a size: left 10, right 110, top 20, bottom 70 gives
    // 100 by 50, in the parent's client coordinates.
    HWND window = CreateWindowExW(0, kWindowClass, L"", style, position.left, position.top,
                                  position.right - position.left, position.bottom - position.top,
                                  parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    // A raw pointer without a reference: the control must stay alive as long as the window can
    // receive messages.
    if (window != nullptr)
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
    return window;
}

HWND CreateMessageWindow(CScriptedControl& control)
{
    RegisterWindowClass();
    // HWND_MESSAGE makes it invisible and independent of any host window; its posted messages
    // arrive through the creating thread's message loop.
    HWND window = CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    if (window != nullptr)
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
    return window;
}

} // namespace ZvScriptedBrowser
