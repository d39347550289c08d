#include "BrowserSite.h"

#include "ComObjectCount.h"

CBrowserSite::CBrowserSite(HWND container, const RECT& rect, IBrowserHostOwner& owner)
    : m_container(container), m_rect(rect), m_owner(&owner)
{
    ComObjectCount::Increment();
}

CBrowserSite::~CBrowserSite()
{
    Disconnect();
    ComObjectCount::Decrement();
}

void CBrowserSite::Disconnect()
{
    m_owner = nullptr;
    if (m_activeObject != nullptr)
    {
        IOleInPlaceActiveObject* activeObject = m_activeObject;
        m_activeObject = nullptr;
        activeObject->Release();
    }
}

STDMETHODIMP CBrowserSite::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IOleClientSite))
        *object = static_cast<IOleClientSite*>(this);
    else if (IsEqualIID(iid, IID_IOleWindow) || IsEqualIID(iid, IID_IOleInPlaceSite))
        *object = static_cast<IOleInPlaceSite*>(this);
    else if (IsEqualIID(iid, IID_IOleInPlaceUIWindow) || IsEqualIID(iid, IID_IOleInPlaceFrame))
        *object = static_cast<IOleInPlaceFrame*>(this);
    else if (IsEqualIID(iid, IID_IDocHostUIHandler))
        *object = static_cast<IDocHostUIHandler*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) CBrowserSite::AddRef()
{
    return InterlockedIncrement(&m_references);
}

STDMETHODIMP_(ULONG) CBrowserSite::Release()
{
    const LONG remaining = InterlockedDecrement(&m_references);
    if (remaining == 0)
        delete this;
    return remaining;
}

// IOleClientSite: the control keeps no state of its own with the container.

STDMETHODIMP CBrowserSite::SaveObject()
{
    return E_NOTIMPL;
}

STDMETHODIMP CBrowserSite::GetMoniker(DWORD, DWORD, IMoniker** moniker)
{
    if (moniker != nullptr)
        *moniker = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP CBrowserSite::GetContainer(IOleContainer** container)
{
    if (container != nullptr)
        *container = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP CBrowserSite::ShowObject()
{
    return S_OK;
}

STDMETHODIMP CBrowserSite::OnShowWindow(BOOL)
{
    return S_OK;
}

STDMETHODIMP CBrowserSite::RequestNewObjectLayout()
{
    return E_NOTIMPL;
}

// IOleWindow

STDMETHODIMP CBrowserSite::GetWindow(HWND* window)
{
    if (window == nullptr)
        return E_POINTER;
    *window = m_container;
    return S_OK;
}

STDMETHODIMP CBrowserSite::ContextSensitiveHelp(BOOL)
{
    return E_NOTIMPL;
}

// IOleInPlaceSite

STDMETHODIMP CBrowserSite::CanInPlaceActivate()
{
    return S_OK;
}

STDMETHODIMP CBrowserSite::OnInPlaceActivate()
{
    return S_OK;
}

STDMETHODIMP CBrowserSite::OnUIActivate()
{
    return S_OK;
}

STDMETHODIMP CBrowserSite::GetWindowContext(IOleInPlaceFrame** frame,
                                            IOleInPlaceUIWindow** document, RECT* position,
                                            RECT* clip, OLEINPLACEFRAMEINFO* frameInfo)
{
    if (frame == nullptr || document == nullptr || position == nullptr || clip == nullptr ||
        frameInfo == nullptr)
        return E_POINTER;
    *frame = static_cast<IOleInPlaceFrame*>(this);
    AddRef();
    // The container is no document window of its own: the frame stands for both.
    *document = nullptr;
    *position = m_rect;
    *clip = m_rect;
    frameInfo->cb = sizeof(OLEINPLACEFRAMEINFO);
    frameInfo->fMDIApp = FALSE;
    frameInfo->hwndFrame = GetAncestor(m_container, GA_ROOT);
    frameInfo->haccel = nullptr;
    frameInfo->cAccelEntries = 0;
    return S_OK;
}

STDMETHODIMP CBrowserSite::Scroll(SIZE)
{
    return E_NOTIMPL;
}

STDMETHODIMP CBrowserSite::OnUIDeactivate(BOOL)
{
    return S_OK;
}

STDMETHODIMP CBrowserSite::OnInPlaceDeactivate()
{
    return S_OK;
}

STDMETHODIMP CBrowserSite::DiscardUndoState()
{
    return S_OK;
}

STDMETHODIMP CBrowserSite::DeactivateAndUndo()
{
    return S_OK;
}

STDMETHODIMP CBrowserSite::OnPosRectChange(const RECT*)
{
    // The container decides the control's size; it follows the container's window.
    return S_OK;
}

// IOleInPlaceUIWindow: no tool space to share with the control.

STDMETHODIMP CBrowserSite::GetBorder(RECT*)
{
    return INPLACE_E_NOTOOLSPACE;
}

STDMETHODIMP CBrowserSite::RequestBorderSpace(const BORDERWIDTHS*)
{
    return INPLACE_E_NOTOOLSPACE;
}

STDMETHODIMP CBrowserSite::SetBorderSpace(const BORDERWIDTHS*)
{
    return S_OK;
}

STDMETHODIMP CBrowserSite::SetActiveObject(IOleInPlaceActiveObject* activeObject, LPCOLESTR)
{
    if (activeObject != nullptr)
        activeObject->AddRef();
    IOleInPlaceActiveObject* previous = m_activeObject;
    m_activeObject = activeObject;
    if (previous != nullptr)
        previous->Release();
    return S_OK;
}

// IOleInPlaceFrame: no menus, no status bar, no accelerators of the frame.

STDMETHODIMP CBrowserSite::InsertMenus(HMENU, OLEMENUGROUPWIDTHS*)
{
    return S_OK;
}

STDMETHODIMP CBrowserSite::SetMenu(HMENU, HOLEMENU, HWND)
{
    return S_OK;
}

STDMETHODIMP CBrowserSite::RemoveMenus(HMENU)
{
    return S_OK;
}

STDMETHODIMP CBrowserSite::SetStatusText(LPCOLESTR)
{
    return S_OK;
}

STDMETHODIMP CBrowserSite::EnableModeless(BOOL)
{
    return S_OK;
}

STDMETHODIMP CBrowserSite::TranslateAccelerator(MSG*, WORD)
{
    return S_FALSE;
}
