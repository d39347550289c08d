#include "Window.h"

#include "ThreadState.h"
#include "WindowMap.h"

namespace
{

// What a message answers when its handler failed with an exception.
LRESULT FailureResult(UINT message)
{
    return message == WM_CREATE ? -1 : 0;
}

// Makes the message the thread's current one for Default() while it is handled.
class CCurrentMessage
{
public:
    CCurrentMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
        : m_previous(CurrentThreadState().currentMessage)
    {
        MSG& current = CurrentThreadState().currentMessage;
        current.hwnd = window;
        current.message = message;
        current.wParam = wParam;
        current.lParam = lParam;
    }
    ~CCurrentMessage() { CurrentThreadState().currentMessage = m_previous; }
    CCurrentMessage(const CCurrentMessage&) = delete;
    CCurrentMessage& operator=(const CCurrentMessage&) = delete;

private:
    MSG m_previous;
};

} // namespace

LRESULT CALLBACK FrameworkWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* object = CWindowMap::Current().FindPermanent(window);
    if (object == nullptr)
    {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    {
        CCurrentMessage current(window, message, wParam, lParam);
        // An exception must not unwind through the system's code that called us.
        try
        {
            result = object->WindowProc(message, wParam, lParam);
        }
        catch (...)
        {
            result = FailureResult(message);
        }
    }
    if (message == WM_NCDESTROY)
    {
        object->OnFinalMessage();
    }
    return result;
}

LRESULT CALLBACK FrameworkCreationHook(int code, WPARAM wParam, LPARAM lParam)
{
    CThreadState& state = CurrentThreadState();
    if (code == HCBT_CREATEWND && state.windowBeingCreated != nullptr)
    {
        CWnd* object = state.windowBeingCreated;
        state.windowBeingCreated = nullptr;
        object->AttachSubclassed(reinterpret_cast<HWND>(wParam));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

CWnd::CCreationHook::CCreationHook(CWnd* window)
    : m_hook(SetWindowsHookExW(WH_CBT, FrameworkCreationHook, nullptr, GetCurrentThreadId())),
      m_previous(CurrentThreadState().windowBeingCreated)
{
    CurrentThreadState().windowBeingCreated = window;
}

CWnd::CCreationHook::~CCreationHook()
{
    CurrentThreadState().windowBeingCreated = m_previous;
    if (m_hook != nullptr)
    {
        UnhookWindowsHookEx(m_hook);
    }
}
