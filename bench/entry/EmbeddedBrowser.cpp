#include "EmbeddedBrowser.h"

#include <oleauto.h>

#include <string>

bool EmbeddedBrowser::Embed(HWND window, IOleClientSite& site, IDispatch* events)
{
    if (FAILED(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                m_object.PutVoid())))
        return false;
    m_object->SetClientSite(&site);
    m_object->QueryInterface(IID_IWebBrowser2, m_browser.PutVoid());
    // Asked before activation, as a container must to see the first events.
    if (events != nullptr && !Advise(*events))
        return false;
    RECT area = {};
    GetClientRect(window, &area);
    if (FAILED(m_object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, &site, 0, window, &area)))
        return false;
    m_object->QueryInterface(IID_IOleInPlaceObject, m_inPlace.PutVoid());
    return m_browser && m_inPlace;
}

bool EmbeddedBrowser::Advise(IDispatch& events)
{
    OVUtils::CUniqueComPtr<IConnectionPointContainer> points;
    return SUCCEEDED(m_object->QueryInterface(IID_IConnectionPointContainer, points.PutVoid())) &&
           SUCCEEDED(points->FindConnectionPoint(DIID_DWebBrowserEvents2, m_events.Put())) &&
           SUCCEEDED(m_events->Advise(&events, &m_cookie));
}

void EmbeddedBrowser::Navigate(HMODULE module, UINT htmlId)
{
    if (!m_browser)
        return;
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    const std::wstring url = L"res://" + std::wstring(path) + L"/" + std::to_wstring(htmlId);
    VARIANT address;
    VariantInit(&address);
    address.vt = VT_BSTR;
    address.bstrVal = SysAllocString(url.c_str());
    VARIANT empty;
    VariantInit(&empty);
    m_browser->Navigate2(&address, &empty, &empty, &empty, &empty);
    VariantClear(&address);
}

void EmbeddedBrowser::Resize(const RECT& area)
{
    if (m_inPlace)
        m_inPlace->SetObjectRects(&area, &area);
}

void EmbeddedBrowser::UiActivate(HWND window, IOleClientSite& site)
{
    if (!m_inPlace)
        return;
    RECT area = {};
    GetClientRect(window, &area);
    m_object->DoVerb(OLEIVERB_UIACTIVATE, nullptr, &site, 0, window, &area);
}

void EmbeddedBrowser::Unembed()
{
    if (m_events)
        m_events->Unadvise(m_cookie);
    m_events.Reset();
    if (m_inPlace)
        m_inPlace->InPlaceDeactivate();
    m_inPlace.Reset();
    m_browser.Reset();
    if (m_object)
    {
        m_object->Close(OLECLOSE_NOSAVE);
        m_object->SetClientSite(nullptr);
    }
    m_object.Reset();
}
