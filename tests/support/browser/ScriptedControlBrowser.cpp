// The scripted control's IWebBrowser2 properties and commands.
#include "ScriptedControl.h"

#include "ScriptedDocument.h"
#include "ScriptedElement.h"

namespace ZvScriptedBrowser
{

namespace
{

// The text a Navigate argument carries, also when it comes by reference.
std::wstring VariantText(const VARIANT* value)
{
    // Optional arguments may be left out altogether, which counts as empty text.
    if (value == nullptr)
        return std::wstring();
    // Script hosts often wrap arguments this way. A reference to a variant holding the string "a"
    // takes one extra call and then yields "a".
    if (value->vt == (VT_BYREF | VT_VARIANT) && value->pvarVal != nullptr)
        return VariantText(value->pvarVal);
    // A null BSTR stands for an empty string, and building a wstring from a null pointer is
    // undefined, so both levels are checked.
    if (value->vt == (VT_BYREF | VT_BSTR) && value->pbstrVal != nullptr && *value->pbstrVal)
        return *value->pbstrVal;
    if (value->vt == VT_BSTR && value->bstrVal != nullptr)
        return value->bstrVal;
    // Any other type, such as a number or an omitted argument, gives empty text; Navigate2 then
    // rejects it when it was the address.
    return std::wstring();
}

// Reads the navigation flags. Whatever cannot be read as a number counts as 0, meaning no flags.
LONG VariantNumber(const VARIANT* value)
{
    if (value == nullptr)
        return 0;
    if (value->vt == (VT_BYREF | VT_VARIANT) && value->pvarVal != nullptr)
        return VariantNumber(value->pvarVal);
    VARIANT converted;
    // VariantChangeType clears its destination before writing, so the destination must hold a
    // valid type beforehand.
    VariantInit(&converted);
    // Converts rather than checking for VT_I4, so a string "2" gives 2 and an empty variant gives
    // 0. An omitted argument, passed as VT_ERROR, fails to convert and also gives 0.
    if (FAILED(VariantChangeType(&converted, const_cast<VARIANT*>(value), 0, VT_I4)))
        return 0;
    return converted.lVal;
}

// Post data as BeforeNavigate2 hands it on: the array itself, or nothing.
const VARIANT* PostDataOf(const VARIANT* value)
{
    // Unwraps until the inner variant is reached; a null inner pointer ends in the check below and
    // yields nothing.
    if (value != nullptr && value->vt == (VT_BYREF | VT_VARIANT))
        return PostDataOf(value->pvarVal);
    // VT_ERROR is how automation passes an omitted optional argument, so it means no post data
    // just as VT_EMPTY does.
    if (value == nullptr || value->vt == VT_EMPTY || value->vt == VT_ERROR)
        return nullptr;
    // Still the caller's variant, not a copy, so it is good only for the duration of the Navigate
    // call.
    return value;
}

HRESULT ReturnFlag(VARIANT_BOOL flag, VARIANT_BOOL* result)
{
    if (result == nullptr)
        return E_POINTER;
    *result = flag;
    return S_OK;
}

} // namespace

HRESULT STDMETHODCALLTYPE CScriptedControl::Navigate(BSTR url, VARIANT* flags, VARIANT* target,
                                                     VARIANT* postData, VARIANT* headers)
{
    // Only a null address is refused here; Navigate2 also refuses an empty one, since VariantText
    // cannot tell an empty string from an unusable type.
    if (url == nullptr)
        return E_INVALIDARG;
    return StartNavigation(url, VariantNumber(flags), VariantText(target), PostDataOf(postData),
                           VariantText(headers));
}

HRESULT STDMETHODCALLTYPE CScriptedControl::Navigate2(VARIANT* url, VARIANT* flags, VARIANT* target,
                                                      VARIANT* postData, VARIANT* headers)
{
    std::wstring address = VariantText(url);
    if (address.empty())
        return E_INVALIDARG;
    return StartNavigation(address, VariantNumber(flags), VariantText(target), PostDataOf(postData),
                           VariantText(headers));
}

// The scripted control has no history: going back or forward stays where it is.
HRESULT STDMETHODCALLTYPE CScriptedControl::GoBack()
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::GoForward()
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::GoHome()
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::GoSearch()
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::Refresh()
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::Refresh2(VARIANT*)
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::Stop()
{
    // A completion message may already be queued. It is not removed; OnPostedCompletion finds no
    // pending entry and does nothing.
    m_pending.reset();
    // Only an unfinished load is rolled back. The previous document is still in place at this
    // stage, so with one the state returns to COMPLETE, and without one to UNINITIALIZED.
    if (m_readyState == READYSTATE_LOADING)
        m_readyState = m_document != nullptr ? READYSTATE_COMPLETE : READYSTATE_UNINITIALIZED;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::get_Application(IDispatch** application)
{
    if (application == nullptr)
        return E_POINTER;
    // The control is its own application object. Going through QueryInterface gives the caller a
    // reference to release.
    return QueryInterface(IID_IDispatch, reinterpret_cast<void**>(application));
}

HRESULT STDMETHODCALLTYPE CScriptedControl::get_Parent(IDispatch** parent)
{
    return get_Application(parent);
}

HRESULT STDMETHODCALLTYPE CScriptedControl::get_Container(IDispatch** container)
{
    // Success with a null result tells the host that there is no container.
    if (container == nullptr)
        return E_POINTER;
    *container = nullptr;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::get_Document(IDispatch** document)
{
    if (document == nullptr)
        return E_POINTER;
    *document = nullptr;
    // Before the first page is shown there is no document, which is reported as success with null,
    // so callers must check the pointer as well as the result.
    if (m_document == nullptr)
        return S_OK;
    return m_document->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(document));
}

HRESULT STDMETHODCALLTYPE CScriptedControl::get_TopLevelContainer(VARIANT_BOOL* topLevel)
{
    return ReturnFlag(VARIANT_TRUE, topLevel);
}

HRESULT STDMETHODCALLTYPE CScriptedControl::get_Type(BSTR* type)
{
    if (type == nullptr)
        return E_POINTER;
    *type = nullptr;
    // The type describes the document, so without one the call fails and the result stays null.
    return m_document != nullptr ? ReturnText(L"HTML Document", type) : E_FAIL;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::get_LocationName(BSTR* name)
{
    // An untitled page is named by its address. After a failed load this gives the error page's
    // title, while get_LocationURL still gives the address that failed.
    std::wstring title = m_document != nullptr ? m_document->Title() : std::wstring();
    return ReturnText(title.empty() ? m_locationUrl : title, name);
}

HRESULT STDMETHODCALLTYPE CScriptedControl::get_LocationURL(BSTR* url)
{
    return ReturnText(m_locationUrl, url);
}

HRESULT STDMETHODCALLTYPE CScriptedControl::get_Busy(VARIANT_BOOL* busy)
{
    // Busy lasts from an accepted navigation until its completion begins. The entry is cleared
    // before the load events fire, so a sink asking during DocumentComplete gets false unless
    // another navigation was started.
    return ReturnFlag(m_pending ? VARIANT_TRUE : VARIANT_FALSE, busy);
}

HRESULT STDMETHODCALLTYPE CScriptedControl::get_HWND(SHANDLE_PTR* window)
{
    // The in-place window exists only after activation; before that the caller gets a null handle
    // together with E_FAIL.
    if (window == nullptr)
        return E_POINTER;
    *window = reinterpret_cast<SHANDLE_PTR>(m_window);
    return m_window != nullptr ? S_OK : E_FAIL;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::get_Visible(VARIANT_BOOL* visible)
{
    return ReturnFlag(m_visible, visible);
}

HRESULT STDMETHODCALLTYPE CScriptedControl::put_Visible(VARIANT_BOOL visible)
{
    // Any nonzero value is stored as VARIANT_TRUE, so get_Visible returns one of the two proper
    // values even if a caller passed 1.
    m_visible = visible != VARIANT_FALSE ? VARIANT_TRUE : VARIANT_FALSE;
    // The flag is kept even without a window. SW_SHOWNA shows the window without activating it, so
    // focus is not taken from the host.
    if (m_window != nullptr)
        ShowWindow(m_window, m_visible != VARIANT_FALSE ? SW_SHOWNA : SW_HIDE);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::get_ReadyState(READYSTATE* state)
{
    if (state == nullptr)
        return E_POINTER;
    *state = m_readyState;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::get_Offline(VARIANT_BOOL* offline)
{
    return ReturnFlag(m_offline, offline);
}

HRESULT STDMETHODCALLTYPE CScriptedControl::put_Offline(VARIANT_BOOL offline)
{
    // Kept exactly as passed, without the normalizing that put_Visible does, so get_Offline
    // returns the caller's own value.
    m_offline = offline;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::get_Silent(VARIANT_BOOL* silent)
{
    return ReturnFlag(m_silent, silent);
}

HRESULT STDMETHODCALLTYPE CScriptedControl::put_Silent(VARIANT_BOOL silent)
{
    m_silent = silent;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::get_RegisterAsBrowser(VARIANT_BOOL* value)
{
    return ReturnFlag(m_registerAsBrowser, value);
}

HRESULT STDMETHODCALLTYPE CScriptedControl::put_RegisterAsBrowser(VARIANT_BOOL value)
{
    m_registerAsBrowser = value;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::get_RegisterAsDropTarget(VARIANT_BOOL* value)
{
    return ReturnFlag(m_registerAsDropTarget, value);
}

HRESULT STDMETHODCALLTYPE CScriptedControl::put_RegisterAsDropTarget(VARIANT_BOOL value)
{
    m_registerAsDropTarget = value;
    return S_OK;
}

} // namespace ZvScriptedBrowser
