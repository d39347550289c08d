/*
 * Plays the host side of an embedded OLE control for the browser tests. One object answers as
 * client site, in-place site and UI handler, hands out its window and rectangle, and notes
 * selected calls in order so that tests can compare them. Most other methods only give a fixed
 * answer. Tests steer it through the position and the translation map, and PumpMessages then
 * delivers what the control has posted. Since Release never deletes the host, it has to outlive
 * everything that holds a pointer to it.
 */
#include "TestHost.h"

#include <algorithm>

namespace ZvBrowserTest
{

namespace
{

const wchar_t kHostClass[] = L"ZvBrowserTestHost";

HWND CreateHostWindow()
{
    // A window class can be registered only once per process under one name. The static
    // initialiser runs for the first host alone, and later hosts reuse the class.
    static const ATOM atom = []
    {
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kHostClass;
        return RegisterClassW(&windowClass);
    }();
    (void)atom;
    // The window is created without WS_VISIBLE, so tests do not flash it on screen. The size of
    // 640 by 480 includes caption and borders, which leaves a smaller client area.
    return CreateWindowExW(0, kHostClass, L"host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 640,
                           480, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

} // namespace

CTestHost::CTestHost() : m_window(CreateHostWindow())
{
}

CTestHost::~CTestHost()
{
    // This also destroys a control window that is still a child of the host.
    DestroyWindow(m_window);
}

// Counts exact method names. Only methods that add themselves to the list can be found:
// ShowObject, for one, gives 0 however often it was called.
int CTestHost::Count(const std::string& call) const
{
    return static_cast<int>(std::count(m_calls.begin(), m_calls.end(), call));
}

HRESULT STDMETHODCALLTYPE CTestHost::QueryInterface(REFIID iid, void** object)
{
    *object = nullptr;
    // Several base interfaces each bring their own IUnknown. COM identity requires the same
    // pointer on every request for it, so it is always answered through IOleClientSite.
    if (iid == IID_IUnknown || iid == IID_IOleClientSite)
        *object = static_cast<IOleClientSite*>(this);
    else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceSite)
        *object = static_cast<IOleInPlaceSite*>(this);
    else if (iid == IID_IDocHostUIHandler)
        *object = static_cast<IDocHostUIHandler*>(this);
    else
        return E_NOINTERFACE;
    // Reached only when an interface was found. The refusing branch has returned before, with a
    // null pointer and no reference taken.
    AddRef();
    return S_OK;
}

// The host lives on the test's stack: the count only shows who still holds it.
ULONG STDMETHODCALLTYPE CTestHost::AddRef()
{
    return ++m_references;
}

ULONG STDMETHODCALLTYPE CTestHost::Release()
{
    return --m_references;
}

HRESULT STDMETHODCALLTYPE CTestHost::SaveObject()
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CTestHost::GetMoniker(DWORD, DWORD, IMoniker** moniker)
{
    *moniker = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CTestHost::GetContainer(IOleContainer** container)
{
    *container = nullptr;
    return E_NOINTERFACE;
}

HRESULT STDMETHODCALLTYPE CTestHost::ShowObject()
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTestHost::OnShowWindow(WINBOOL)
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTestHost::RequestNewObjectLayout()
{
    return E_NOTIMPL;
}

// The control uses this window as the parent of its own.
HRESULT STDMETHODCALLTYPE CTestHost::GetWindow(HWND* window)
{
    m_calls.push_back("GetWindow");
    *window = m_window;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTestHost::ContextSensitiveHelp(WINBOOL)
{
    return E_NOTIMPL;
}

// S_OK allows the activation, whereas S_FALSE would refuse it.
HRESULT STDMETHODCALLTYPE CTestHost::CanInPlaceActivate()
{
    m_calls.push_back("CanInPlaceActivate");
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTestHost::OnInPlaceActivate()
{
    m_calls.push_back("OnInPlaceActivate");
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTestHost::OnUIActivate()
{
    m_calls.push_back("OnUIActivate");
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTestHost::GetWindowContext(IOleInPlaceFrame** frame,
                                                      IOleInPlaceUIWindow** document,
                                                      LPRECT positionOut, LPRECT clip,
                                                      LPOLEINPLACEFRAMEINFO info)
{
    // No frame or document window object is offered, so the control has nobody to negotiate
    // toolbar or border space with. Clip and position are the same rectangle, so no part of the
    // control is cut off.
    m_calls.push_back("GetWindowContext");
    *frame = nullptr;
    *document = nullptr;
    *positionOut = position;
    *clip = position;
    info->fMDIApp = FALSE;
    info->hwndFrame = m_window;
    info->haccel = nullptr;
    info->cAccelEntries = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTestHost::Scroll(SIZE)
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CTestHost::OnUIDeactivate(WINBOOL)
{
    m_calls.push_back("OnUIDeactivate");
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTestHost::OnInPlaceDeactivate()
{
    m_calls.push_back("OnInPlaceDeactivate");
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTestHost::DiscardUndoState()
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CTestHost::DeactivateAndUndo()
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CTestHost::OnPosRectChange(LPCRECT)
{
    return S_OK;
}

// S_OK says that the host has dealt with the menu, so the control shows none of its own.
HRESULT STDMETHODCALLTYPE CTestHost::ShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*)
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTestHost::GetHostInfo(DOCHOSTUIINFO* info)
{
    m_calls.push_back("GetHostInfo");
    info->dwFlags = kHostInfoFlags;
    info->dwDoubleClick = 0;
    return S_OK;
}

// S_FALSE says that the host put up no user interface of its own.
HRESULT STDMETHODCALLTYPE CTestHost::ShowUI(DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*,
                                            IOleInPlaceFrame*, IOleInPlaceUIWindow*)
{
    return S_FALSE;
}

HRESULT STDMETHODCALLTYPE CTestHost::HideUI()
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTestHost::UpdateUI()
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTestHost::EnableModeless(WINBOOL)
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTestHost::OnDocWindowActivate(WINBOOL)
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTestHost::OnFrameWindowActivate(WINBOOL)
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTestHost::ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, WINBOOL)
{
    return S_OK;
}

// S_FALSE leaves the key to the control.
HRESULT STDMETHODCALLTYPE CTestHost::TranslateAccelerator(LPMSG, const GUID*, DWORD)
{
    return S_FALSE;
}

HRESULT STDMETHODCALLTYPE CTestHost::GetOptionKeyPath(LPOLESTR* key, DWORD)
{
    *key = nullptr;
    return S_FALSE;
}

HRESULT STDMETHODCALLTYPE CTestHost::GetDropTarget(IDropTarget*, IDropTarget** own)
{
    *own = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CTestHost::GetExternal(IDispatch** external)
{
    *external = nullptr;
    return E_NOTIMPL;
}

// The call is recorded whether or not a translation exists. The lookup needs an exact match, and
// without one S_FALSE with a null result leaves the address as it was.
HRESULT STDMETHODCALLTYPE CTestHost::TranslateUrl(DWORD, LPWSTR urlIn, LPWSTR* urlOut)
{
    m_calls.push_back("TranslateUrl");
    *urlOut = nullptr;
    auto translation = translations.find(urlIn);
    if (translation == translations.end())
        return S_FALSE;
    // The size includes the terminating null: an address of 26 characters needs (26 + 1) * 2 = 54
    // bytes with the two-byte wchar_t of Windows. The memory comes from the COM task allocator
    // because the caller is the one to free it.
    size_t bytes = (translation->second.size() + 1) * sizeof(wchar_t);
    *urlOut = static_cast<LPWSTR>(CoTaskMemAlloc(bytes));
    memcpy(*urlOut, translation->second.c_str(), bytes);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTestHost::FilterDataObject(IDataObject*, IDataObject** filtered)
{
    *filtered = nullptr;
    return S_FALSE;
}

// Runs whatever the control has posted on this thread. Tests call it after Navigate, because a
// load normally completes here and not inside that call.
void PumpMessages()
{
    // The completions are posted, never timed: once the queue runs dry nothing more comes.
    for (int round = 0; round < 3; ++round)
    {
        MSG message;
        // The null window takes messages for every window of the thread. The queue is asked again
        // after each dispatch, so messages posted by a handler are still handled in the same
        // round.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

} // namespace ZvBrowserTest
