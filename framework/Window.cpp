#include "Window.h"

#include "DataExchange.h"
#include "ModuleState.h"
#include "ThreadState.h"
#include "WindowMap.h"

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

} // namespace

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

CWnd* MessageMapDetail::WindowObjectOf(HWND window)
{
    return CWnd::FromHandle(window);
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
    // Its messages arrive on its own thread, whose window map would not know this object.
    if (!::IsWindow(window) ||
        ::GetWindowThreadProcessId(window, nullptr) != ::GetCurrentThreadId() || !Attach(window))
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
    if (created != nullptr && m_hWnd != created)
    {
        // Never bound (no creation hook): a window the object does not route is no success.
        ::DestroyWindow(created);
        return FALSE;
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
    const BOOL destroyed = ::DestroyWindow(window);
    // A final message routed through the framework has detached the object, and PostNcDestroy
    // may have deleted it. Only while the handle still maps to this object (merely attached, or
    // a subclass above kept the final message) is the object there to detach.
    if (destroyed && CWindowMap::Current().FindPermanent(window) == this)
    {
        m_pfnSuper = nullptr;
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
