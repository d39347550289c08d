// The site's IDocHostUIHandler: the control's own behaviour, except where the owner answers.
#include "BrowserSite.h"

#include "BrowserHostOwner.h"

namespace
{

// Flat, without the control's own sunken border: the container draws any frame it wants.
const DWORD kDefaultHostFlags = DOCHOSTUIFLAG_NO3DBORDER;

} // namespace

STDMETHODIMP CBrowserSite::ShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*)
{
    return S_FALSE;
}

STDMETHODIMP CBrowserSite::GetHostInfo(DOCHOSTUIINFO* info)
{
    if (info == nullptr)
        return E_POINTER;
    if (info->cbSize < sizeof(DOCHOSTUIINFO))
        return E_INVALIDARG;
    info->dwFlags = kDefaultHostFlags;
    info->dwDoubleClick = DOCHOSTUIDBLCLK_DEFAULT;
    if (m_owner == nullptr)
        return S_OK;
    return m_owner->OnHostGetHostInfo(info);
}

STDMETHODIMP CBrowserSite::ShowUI(DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*,
                                  IOleInPlaceFrame*, IOleInPlaceUIWindow*)
{
    return S_FALSE;
}

STDMETHODIMP CBrowserSite::HideUI()
{
    return S_OK;
}

STDMETHODIMP CBrowserSite::UpdateUI()
{
    return S_OK;
}

STDMETHODIMP CBrowserSite::OnDocWindowActivate(BOOL)
{
    return S_OK;
}

STDMETHODIMP CBrowserSite::OnFrameWindowActivate(BOOL)
{
    return S_OK;
}

STDMETHODIMP CBrowserSite::ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL)
{
    return S_OK;
}

STDMETHODIMP CBrowserSite::TranslateAccelerator(MSG*, const GUID*, DWORD)
{
    return S_FALSE;
}

STDMETHODIMP CBrowserSite::GetOptionKeyPath(LPOLESTR* key, DWORD)
{
    if (key != nullptr)
        *key = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP CBrowserSite::GetDropTarget(IDropTarget*, IDropTarget** replacement)
{
    if (replacement != nullptr)
        *replacement = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP CBrowserSite::GetExternal(IDispatch** external)
{
    if (external != nullptr)
        *external = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP CBrowserSite::TranslateUrl(DWORD translation, LPWSTR urlIn, LPWSTR* urlOut)
{
    if (urlOut == nullptr)
        return E_POINTER;
    *urlOut = nullptr;
    if (m_owner == nullptr || urlIn == nullptr)
        return S_FALSE;
    const HRESULT result = m_owner->OnHostTranslateUrl(translation, urlIn, urlOut);
    // The control reads a success as "use the address given back": without one there is
    // nothing to use.
    if (result == S_OK && *urlOut == nullptr)
        return S_FALSE;
    return result;
}

STDMETHODIMP CBrowserSite::FilterDataObject(IDataObject*, IDataObject** replacement)
{
    if (replacement != nullptr)
        *replacement = nullptr;
    return S_FALSE;
}
