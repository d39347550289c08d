#include "Window.h"

#include "Application.h"
#include "DataExchange.h"
#include "Font.h"
#include "FrameworkString.h"
#include "ModuleState.h"
#include "ThreadState.h"
#include "WindowMap.h"

#include <exception>

const CRuntimeClass CWnd::s_runtimeClass = {"CWnd", &CCmdTarget::s_runtimeClass};

namespace
{

const wchar_t frameworkWindowClass[] = L"ZvFrameworkWindow";

// The framework's plain window class, registered once in the module that holds this code.
LPCWSTR FrameworkWindowClass()
{
    static const ATOM atom = []
    {
        WNDCLASSEXW windowClass = {};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = AfxGetStaticModuleState()->m_hCurrentInstanceHandle;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszClassName = frameworkWindowClass;
        return RegisterClassExW(&windowClass);
    }();
    return atom != 0 ? frameworkWindowClass : nullptr;
}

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
        catch (const std::exception&)
        {
            result = FailureResult(message);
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

CWnd::~CWnd()
{
    if (m_hWnd != nullptr && CWindowMap::Current().FindPermanent(m_hWnd) == this)
    {
        // Destroying the window here sends its last messages to a CWnd, not to the derived
        // class that is already gone: derived classes destroy their windows themselves.
        ::DestroyWindow(m_hWnd);
    }
    if (m_hWnd != nullptr && CWindowMap::Current().FindPermanent(m_hWnd) == this)
    {
        Detach();
    }
}

void CWnd::AttachSubclassed(HWND window)
{
    Attach(window);
    m_pfnSuper = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FrameworkWindowProcedure)));
}

void CWnd::OnFinalMessage()
{
    HWND window = m_hWnd;
    if (m_pfnSuper != nullptr && GetWindowLongPtrW(window, GWLP_WNDPROC) ==
                                     reinterpret_cast<LONG_PTR>(&FrameworkWindowProcedure))
    {
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    }
    m_pfnSuper = nullptr;
    Detach();
    PostNcDestroy();
}

CWnd* CWnd::FromHandle(HWND window)
{
    return CWindowMap::Current().FromHandle(window);
}

CWnd* CWnd::FromHandlePermanent(HWND window)
{
    return window != nullptr ? CWindowMap::Current().FindPermanent(window) : nullptr;
}

BOOL CWnd::Attach(HWND window)
{
    if (window == nullptr || m_hWnd != nullptr ||
        CWindowMap::Current().FindPermanent(window) != nullptr)
    {
        return FALSE;
    }
    CWindowMap::Current().AddPermanent(window, this);
    m_hWnd = window;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND window = m_hWnd;
    if (window != nullptr)
    {
        if (CWindowMap::Current().FindPermanent(window) == this)
        {
            CWindowMap::Current().RemovePermanent(window);
        }
        m_hWnd = nullptr;
    }
    return window;
}

BOOL CWnd::SubclassWindow(HWND window)
{
    if (!::IsWindow(window) || !Attach(window))
    {
        return FALSE;
    }
    PreSubclassWindow();
    m_pfnSuper = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FrameworkWindowProcedure)));
    if (m_pfnSuper == nullptr)
    {
        Detach();
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    if (parent == nullptr)
    {
        return FALSE;
    }
    HWND control = ::GetDlgItem(parent->m_hWnd, static_cast<int>(id));
    return control != nullptr && SubclassWindow(control);
}

HWND CWnd::UnsubclassWindow()
{
    if (m_hWnd == nullptr)
    {
        return nullptr;
    }
    if (m_pfnSuper != nullptr)
    {
        SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
        m_pfnSuper = nullptr;
    }
    return Detach();
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id, LPVOID param)
{
    if (m_hWnd != nullptr)
    {
        return FALSE;
    }
    if (className == nullptr)
    {
        className = FrameworkWindowClass();
    }
    HWND created = nullptr;
    {
        CCreationHook hook(this);
        // A child's id travels in the menu parameter.
        HMENU menu =
            (style & WS_CHILD) != 0 ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)) : nullptr;
        created = ::CreateWindowExW(exStyle, className, windowName, style, rect.left, rect.top,
                                    rect.right - rect.left, rect.bottom - rect.top,
                                    parent != nullptr ? parent->m_hWnd : nullptr, menu,
                                    AfxGetInstanceHandle(), param);
    }
    if (created == nullptr && m_hWnd != nullptr)
    {
        // Creation failed after the first message: the window went, and with it the binding.
        Detach();
    }
    return created != nullptr;
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == nullptr)
    {
        return FALSE;
    }
    HWND window = m_hWnd;
    const bool permanent = CWindowMap::Current().FindPermanent(window) == this;
    const BOOL destroyed = ::DestroyWindow(window);
    // A window that was only attached gets no final message through the framework.
    if (destroyed && permanent && m_hWnd == window)
    {
        Detach();
    }
    return destroyed;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (OnWndMsg(message, wParam, lParam, &result))
    {
        return result;
    }
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const MessageMapEntry* entry = FindMessageMapEntry(GetMessageMap(), message, wParam, lParam);
    if (entry == nullptr)
    {
        return FALSE;
    }
    *result = entry->handler(*this, wParam, lParam);
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper != nullptr)
    {
        return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    }
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    const MSG& current = CurrentThreadState().currentMessage;
    return DefWindowProc(current.message, current.wParam, current.lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(HWND stop, MSG* message)
{
    for (HWND window = message->hwnd; window != nullptr; window = ::GetParent(window))
    {
        CWnd* object = FromHandlePermanent(window);
        if (object != nullptr && object->PreTranslateMessage(message))
        {
            return TRUE;
        }
        if (window == stop)
        {
            break;
        }
    }
    return FALSE;
}

void CWnd::PreSubclassWindow()
{
}

void CWnd::PostNcDestroy()
{
}

void CWnd::DoDataExchange(CDataExchange*)
{
}

BOOL CWnd::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return TRUE;
}

const MessageMap* CWnd::GetMessageMap() const
{
    static const MessageMap map = MakeMessageMap(CCmdTarget::GetMessageMap());
    return &map;
}

void CWnd::OnDestroy()
{
    Default();
}

CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::GetDlgItem(int id) const
{
    return FromHandle(::GetDlgItem(m_hWnd, id));
}

int CWnd::GetDlgCtrlID() const
{
    return ::GetDlgCtrlID(m_hWnd);
}

CWnd* CWnd::GetTopLevelParent() const
{
    HWND top = m_hWnd;
    while (top != nullptr && (::GetWindowLongW(top, GWL_STYLE) & WS_CHILD) != 0)
    {
        top = ::GetParent(top);
    }
    return FromHandle(top);
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(::GetFocus());
}

CWnd* CWnd::SetFocus()
{
    return FromHandle(::SetFocus(m_hWnd));
}

CWnd* CWnd::GetActiveWindow()
{
    return FromHandle(::GetActiveWindow());
}

void CWnd::CenterWindow(CWnd* alternateOwner)
{
    const DWORD style = GetStyle();
    RECT area = {};
    HWND centreOn = nullptr;
    if ((style & WS_CHILD) != 0)
    {
        // A child centres in its parent's client area, in the parent's coordinates.
        HWND parent = ::GetParent(m_hWnd);
        ::GetClientRect(parent, &area);
        centreOn = parent;
    }
    else
    {
        centreOn =
            alternateOwner != nullptr ? alternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
        if (centreOn != nullptr && (!::IsWindowVisible(centreOn) || ::IsIconic(centreOn)))
        {
            centreOn = nullptr;
        }
    }
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    HWND monitorOf = centreOn != nullptr ? centreOn : m_hWnd;
    ::GetMonitorInfoW(::MonitorFromWindow(monitorOf, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT workArea = monitor.rcWork;
    if ((style & WS_CHILD) == 0)
    {
        if (centreOn != nullptr)
        {
            ::GetWindowRect(centreOn, &area);
        }
        else
        {
            area = workArea;
        }
    }
    RECT window = {};
    ::GetWindowRect(m_hWnd, &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    int left = (area.left + area.right - width) / 2;
    int top = (area.top + area.bottom - height) / 2;
    if ((style & WS_CHILD) == 0)
    {
        // Keep a top-level window on the work area where it fits.
        if (left + width > workArea.right)
        {
            left = workArea.right - width;
        }
        if (left < workArea.left)
        {
            left = workArea.left;
        }
        if (top + height > workArea.bottom)
        {
            top = workArea.bottom - height;
        }
        if (top < workArea.top)
        {
            top = workArea.top;
        }
    }
    ::SetWindowPos(m_hWnd, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int CWnd::MessageBox(LPCWSTR text, LPCWSTR caption, UINT type)
{
    return ::MessageBoxW(m_hWnd, text, caption != nullptr ? caption : AfxGetAppName(), type);
}

BOOL CWnd::ShowWindow(int command)
{
    return ::ShowWindow(m_hWnd, command);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(const RECT& rect, BOOL repaint)
{
    ::MoveWindow(m_hWnd, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags)
{
    return ::SetWindowPos(m_hWnd, insertAfter != nullptr ? insertAfter->m_hWnd : nullptr, x, y,
                          width, height, flags);
}

void CWnd::SetWindowText(LPCWSTR text)
{
    ::SetWindowTextW(m_hWnd, text);
}

void CWnd::GetWindowText(CString& text) const
{
    const int length = ::GetWindowTextLengthW(m_hWnd);
    wchar_t* buffer = text.GetBuffer(length);
    const int copied = ::GetWindowTextW(m_hWnd, buffer, length + 1);
    text.ReleaseBuffer(copied);
}

int CWnd::GetWindowTextLength() const
{
    return ::GetWindowTextLengthW(m_hWnd);
}

void CWnd::SetDlgItemText(int id, LPCWSTR text)
{
    ::SetDlgItemTextW(m_hWnd, id, text);
}

void CWnd::GetWindowRect(RECT* rect) const
{
    ::GetWindowRect(m_hWnd, rect);
}

void CWnd::GetClientRect(RECT* rect) const
{
    ::GetClientRect(m_hWnd, rect);
}

void CWnd::ScreenToClient(POINT* point) const
{
    ::ScreenToClient(m_hWnd, point);
}

void CWnd::ScreenToClient(RECT* rect) const
{
    auto* corners = reinterpret_cast<POINT*>(rect);
    ::ScreenToClient(m_hWnd, &corners[0]);
    ::ScreenToClient(m_hWnd, &corners[1]);
    if ((GetExStyle() & WS_EX_LAYOUTRTL) != 0)
    {
        const LONG left = rect->left;
        rect->left = rect->right;
        rect->right = left;
    }
}

void CWnd::ClientToScreen(POINT* point) const
{
    ::ClientToScreen(m_hWnd, point);
}

void CWnd::ClientToScreen(RECT* rect) const
{
    auto* corners = reinterpret_cast<POINT*>(rect);
    ::ClientToScreen(m_hWnd, &corners[0]);
    ::ClientToScreen(m_hWnd, &corners[1]);
    if ((GetExStyle() & WS_EX_LAYOUTRTL) != 0)
    {
        const LONG left = rect->left;
        rect->left = rect->right;
        rect->right = left;
    }
}

BOOL CWnd::IsWindowVisible() const
{
    return ::IsWindowVisible(m_hWnd);
}

BOOL CWnd::IsWindowEnabled() const
{
    return ::IsWindowEnabled(m_hWnd);
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    return ::EnableWindow(m_hWnd, enable);
}

void CWnd::Invalidate(BOOL erase)
{
    ::InvalidateRect(m_hWnd, nullptr, erase);
}

void CWnd::UpdateWindow()
{
    ::UpdateWindow(m_hWnd);
}

void CWnd::DrawMenuBar()
{
    ::DrawMenuBar(m_hWnd);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

DWORD CWnd::GetStyle() const
{
    return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE));
}

DWORD CWnd::GetExStyle() const
{
    return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_EXSTYLE));
}

namespace
{

BOOL ModifyLong(HWND window, int index, DWORD remove, DWORD add, UINT flags)
{
    const DWORD style = static_cast<DWORD>(::GetWindowLongW(window, index));
    const DWORD changed = (style & ~remove) | add;
    if (changed == style)
    {
        return FALSE;
    }
    ::SetWindowLongW(window, index, static_cast<LONG>(changed));
    if (flags != 0)
    {
        ::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    }
    return TRUE;
}

} // namespace

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags)
{
    return ModifyLong(m_hWnd, GWL_STYLE, remove, add, flags);
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags)
{
    return ModifyLong(m_hWnd, GWL_EXSTYLE, remove, add, flags);
}

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    ::SendMessageW(m_hWnd, WM_SETFONT,
                   reinterpret_cast<WPARAM>(font != nullptr ? font->m_hObject : nullptr),
                   MAKELPARAM(redraw, 0));
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon)
{
    return reinterpret_cast<HICON>(::SendMessageW(
        m_hWnd, WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}
