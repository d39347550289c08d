#include "WebBrowserHost.h"

#include "BrowserEventSink.h"
#include "BrowserSite.h"
#include "UniqueVariant.h"

#include <ocidl.h>

namespace
{

// A text argument of Navigate2; an empty variant when there is none.
bool SetText(CUniqueVariant& argument, const wchar_t* text)
{
    if (text == nullptr)
        return true;
    VARIANT* value = argument.Get();
    value->bstrVal = SysAllocString(text);
    if (value->bstrVal == nullptr)
        return false;
    value->vt = VT_BSTR;
    return true;
}

bool SetBytes(CUniqueVariant& argument, const void* bytes, DWORD length)
{
    if (bytes == nullptr || length == 0)
        return true;
    SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, length);
    if (array == nullptr)
        return false;
    void* data = nullptr;
    if (FAILED(SafeArrayAccessData(array, &data)))
    {
        SafeArrayDestroy(array);
        return false;
    }
    CopyMemory(data, bytes, length);
    SafeArrayUnaccessData(array);
    VARIANT* value = argument.Get();
    value->vt = VT_ARRAY | VT_UI1;
    value->parray = array;
    return true;
}

bool IsKeyboardMessage(UINT message)
{
    return message >= WM_KEYFIRST && message <= WM_KEYLAST;
}

} // namespace

CWebBrowserHost::CWebBrowserHost(IBrowserHostOwner& owner) : m_owner(owner)
{
}

CWebBrowserHost::~CWebBrowserHost()
{
    Destroy();
}

HRESULT CWebBrowserHost::Create(HWND container, const RECT& rect)
{
    if (m_oleObject)
        return E_UNEXPECTED;
    m_site.Reset(new CBrowserSite(container, rect, m_owner));
    HRESULT result = CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IOleObject, m_oleObject.PutVoid());
    if (SUCCEEDED(result))
        result = m_oleObject->SetClientSite(m_site.Get());
    if (SUCCEEDED(result))
        result = m_oleObject->QueryInterface(IID_IWebBrowser2, m_browser.PutVoid());
    // Advised before activation, so that no event of the first moments is missed.
    if (SUCCEEDED(result))
        result = ConnectEvents();
    if (SUCCEEDED(result))
    {
        RECT position = rect;
        result = m_oleObject->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, m_site.Get(), 0, container,
                                     &position);
    }
    if (SUCCEEDED(result))
        result = m_oleObject->QueryInterface(IID_IOleInPlaceObject, m_inPlaceObject.PutVoid());
    if (FAILED(result))
        Destroy();
    return result;
}

HRESULT CWebBrowserHost::ConnectEvents()
{
    OVUtils::CUniqueComPtr<IConnectionPointContainer> points;
    HRESULT result = m_oleObject->QueryInterface(IID_IConnectionPointContainer, points.PutVoid());
    if (SUCCEEDED(result))
        result = points->FindConnectionPoint(DIID_DWebBrowserEvents2, m_eventConnection.Put());
    if (FAILED(result))
        return result;
    m_eventSink.Reset(new CBrowserEventSink(m_owner));
    result = m_eventConnection->Advise(m_eventSink.Get(), &m_eventCookie);
    if (FAILED(result))
        m_eventConnection.Reset();
    return result;
}

void CWebBrowserHost::Destroy()
{
    // The order the control expects: no more events, out of place, closed, without a site.
    if (m_eventConnection)
        m_eventConnection->Unadvise(m_eventCookie);
    m_eventConnection.Reset();
    m_eventCookie = 0;
    if (m_eventSink)
        m_eventSink->Disconnect();
    m_eventSink.Reset();
    if (m_inPlaceObject)
        m_inPlaceObject->InPlaceDeactivate();
    m_inPlaceObject.Reset();
    m_browser.Reset();
    if (m_oleObject)
    {
        m_oleObject->Close(OLECLOSE_NOSAVE);
        m_oleObject->SetClientSite(nullptr);
    }
    m_oleObject.Reset();
    if (m_site)
        m_site->Disconnect();
    m_site.Reset();
}

HRESULT CWebBrowserHost::SetRect(const RECT& rect)
{
    if (!m_inPlaceObject)
        return E_UNEXPECTED;
    m_site->SetRect(rect);
    return m_inPlaceObject->SetObjectRects(&rect, &rect);
}

HRESULT CWebBrowserHost::Navigate2(const wchar_t* url, DWORD flags, const wchar_t* targetFrame,
                                   const wchar_t* headers, const void* postData, DWORD postLength)
{
    if (!m_browser)
        return E_UNEXPECTED;
    if (url == nullptr)
        return E_POINTER;
    CUniqueVariant address, navigationFlags, target, post, extraHeaders;
    navigationFlags.Get()->vt = VT_I4;
    navigationFlags.Get()->lVal = static_cast<LONG>(flags);
    if (!SetText(address, url) || !SetText(target, targetFrame) ||
        !SetText(extraHeaders, headers) || !SetBytes(post, postData, postLength))
        return E_OUTOFMEMORY;
    return m_browser->Navigate2(address.Get(), navigationFlags.Get(), target.Get(), post.Get(),
                                extraHeaders.Get());
}

OVUtils::CUniqueComPtr<IDispatch> CWebBrowserHost::Document() const
{
    OVUtils::CUniqueComPtr<IDispatch> document;
    if (m_browser && FAILED(m_browser->get_Document(document.Put())))
        document.Reset();
    return document;
}

HRESULT CWebBrowserHost::UiActivate()
{
    if (!m_inPlaceObject)
        return E_UNEXPECTED;
    RECT position = m_site->Rect();
    return m_oleObject->DoVerb(OLEIVERB_UIACTIVATE, nullptr, m_site.Get(), 0, m_site->Container(),
                               &position);
}

HWND CWebBrowserHost::ControlWindow() const
{
    HWND window = nullptr;
    if (!m_inPlaceObject || FAILED(m_inPlaceObject->GetWindow(&window)))
        return nullptr;
    return window;
}

IOleInPlaceActiveObject*
CWebBrowserHost::ActiveObject(OVUtils::CUniqueComPtr<IOleInPlaceActiveObject>& held)
{
    if (m_site && m_site->ActiveObject() != nullptr)
    {
        m_site->ActiveObject()->AddRef();
        held.Reset(m_site->ActiveObject());
    }
    else if (m_oleObject)
        m_oleObject->QueryInterface(IID_IOleInPlaceActiveObject, held.PutVoid());
    return held.Get();
}

bool CWebBrowserHost::TranslateAccelerator(MSG& message)
{
    const HWND control = ControlWindow();
    if (control == nullptr || !IsKeyboardMessage(message.message) ||
        (message.hwnd != control && !IsChild(control, message.hwnd)))
        return false;
    OVUtils::CUniqueComPtr<IOleInPlaceActiveObject> held;
    IOleInPlaceActiveObject* activeObject = ActiveObject(held);
    return activeObject != nullptr && activeObject->TranslateAccelerator(&message) == S_OK;
}
