/*
 * Takes a WebBrowser control through its life in a host: the constructor creates, sites, advises
 * and activates it, Navigate loads an address, ConnectDocument listens to the current document,
 * and TearDown undoes it all. CreateResult has to be checked first, because after a failed
 * creation there is neither a browser nor an event sink to use.
 */
#include "EmbeddedBrowser.h"

#include "TestSupport.h"

#include <ocidl.h>

namespace ZvBrowserTest
{

std::wstring FixturePageUrl(const std::wstring& id)
{
    return L"res://" + ZvTest::BesideProgram(L"browser_pages.dll") + L"/" + id;
}

CEmbeddedBrowser::CEmbeddedBrowser(CTestHost& host, LONG verb) : m_host(host)
{
    m_createResult = CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IWebBrowser2, m_browser.PutVoid());
    if (FAILED(m_createResult))
        return;
    m_events = std::make_unique<CBrowserEventSink>(m_browser.Get());
    OVUtils::CUniqueComPtr<IOleObject> object;
    m_browser->QueryInterface(IID_IOleObject, object.PutVoid());
    // Site and event sink are in place before DoVerb, so the control can reach its host, and its
    // events are recorded, while it activates.
    object->SetClientSite(&host);
    OVUtils::CUniqueComPtr<IConnectionPointContainer> container;
    m_browser->QueryInterface(IID_IConnectionPointContainer, container.PutVoid());
    container->FindConnectionPoint(DIID_DWebBrowserEvents2, m_eventPoint.Put());
    m_eventPoint->Advise(m_events.get(), &m_eventCookie);
    m_verbResult = object->DoVerb(verb, nullptr, &host, 0, host.Window(), &host.position);
}

CEmbeddedBrowser::~CEmbeddedBrowser()
{
    TearDown();
}

HRESULT CEmbeddedBrowser::Navigate(const std::wstring& url)
{
    VARIANT address;
    address.vt = VT_BSTR;
    address.bstrVal = SysAllocString(url.c_str());
    VARIANT empty;
    VariantInit(&empty);
    HRESULT result = m_browser->Navigate2(&address, &empty, &empty, &empty, &empty);
    // Frees the address text, which stays the caller's after Navigate2.
    VariantClear(&address);
    return result;
}

OVUtils::CUniqueComPtr<IHTMLDocument3> CEmbeddedBrowser::Document3() const
{
    OVUtils::CUniqueComPtr<IDispatch> dispatch;
    OVUtils::CUniqueComPtr<IHTMLDocument3> document;
    if (SUCCEEDED(m_browser->get_Document(dispatch.Put())) && dispatch)
        dispatch->QueryInterface(IID_IHTMLDocument3, document.PutVoid());
    return document;
}

bool CEmbeddedBrowser::ConnectDocument()
{
    // The sink follows one document object, so a new document needs a new call. The old connection
    // goes first, while its cookie is still known.
    DisconnectDocument();
    auto document = Document3();
    OVUtils::CUniqueComPtr<IConnectionPointContainer> container;
    if (!document ||
        FAILED(document->QueryInterface(IID_IConnectionPointContainer, container.PutVoid())) ||
        FAILED(container->FindConnectionPoint(DIID_HTMLDocumentEvents2, m_documentPoint.Put())))
        return false;
    return SUCCEEDED(m_documentPoint->Advise(&m_documentEvents, &m_documentCookie));
}

void CEmbeddedBrowser::DisconnectDocument()
{
    if (m_documentPoint)
        m_documentPoint->Unadvise(m_documentCookie);
    // An empty pointer marks "not connected", which makes a second call harmless.
    m_documentPoint.Reset();
}

void CEmbeddedBrowser::TearDown()
{
    // Covers a failed creation and the destructor running after an explicit TearDown.
    if (!m_browser)
        return;
    DisconnectDocument();
    if (m_eventPoint)
        m_eventPoint->Unadvise(m_eventCookie);
    m_eventPoint.Reset();
    OVUtils::CUniqueComPtr<IOleObject> object;
    m_browser->QueryInterface(IID_IOleObject, object.PutVoid());
    object->Close(OLECLOSE_NOSAVE);
    object->SetClientSite(nullptr);
    // Released before m_browser, so that m_browser holds the last of this object's interface
    // pointers to the control.
    object.Reset();
    m_browser.Reset();
}

} // namespace ZvBrowserTest
