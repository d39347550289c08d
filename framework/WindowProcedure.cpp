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
        // Off at once: a dialog's OnInitDialog runs inside its creation, and with a hook on,
        // every window, focus and activation change it makes would call the hook first.
        if (state.creationHook != nullptr)
        {
            UnhookWindowsHookEx(state.creationHook);
            state.creationHook = nullptr;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

CWnd::CCreationHook::CCreationHook(CWnd* window)
    : m_previousHook(CurrentThreadState().creationHook),
      m_previous(CurrentThreadState().windowBeingCreated)
{
    CThreadState& state = CurrentThreadState();
    state.windowBeingCreated = window;
    state.creationHook =
        SetWindowsHookExW(WH_CBT, FrameworkCreationHook, nullptr, GetCurrentThreadId());
}

CWnd::CCreationHook::~CCreationHook()
{
    CThreadState& state = CurrentThreadState();
    state.windowBeingCreated = m_previous;
    // Still on only when no window was created.
    if (state.creationHook != nullptr)
    {
        UnhookWindowsHookEx(state.creationHook);
    }
    state.creationHook = m_previousHook;
}
