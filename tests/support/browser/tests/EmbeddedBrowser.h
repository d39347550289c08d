#pragma once
// A WebBrowser control embedded the way hosts do it: created by class id, given the test host
// as its site, activated in the host's window, its events advised; torn down in reverse.
#include "EventRecorder.h"
#include "TestHost.h"

#include "Owners.h"

#include <exdisp.h>

#include <memory>
#include <string>

namespace ZvBrowserTest
{

class CEmbeddedBrowser
{
public:
    explicit CEmbeddedBrowser(CTestHost& host, LONG verb = OLEIVERB_INPLACEACTIVATE);
    ~CEmbeddedBrowser();
    CEmbeddedBrowser(const CEmbeddedBrowser&) = delete;
    CEmbeddedBrowser& operator=(const CEmbeddedBrowser&) = delete;

    HRESULT CreateResult() const { return m_createResult; }
    HRESULT VerbResult() const { return m_verbResult; }
    IWebBrowser2* Browser() const { return m_browser.Get(); }
    CBrowserEventSink& Events() const { return *m_events; }
    CDocumentEventSink& DocumentEvents() { return m_documentEvents; }

    HRESULT Navigate(const std::wstring& url);
    // Advises the document sink on the current document; undone by teardown.
    bool ConnectDocument();
    OVUtils::CUniqueComPtr<IHTMLDocument3> Document3() const;
    // Unadvise, close, no site, release: everything a host owes the control.
    void TearDown();

private:
    void DisconnectDocument();

    CTestHost& m_host;
    HRESULT m_createResult = E_FAIL;
    HRESULT m_verbResult = E_FAIL;
    OVUtils::CUniqueComPtr<IWebBrowser2> m_browser;
    std::unique_ptr<CBrowserEventSink> m_events;
    CDocumentEventSink m_documentEvents;
    OVUtils::CUniqueComPtr<IConnectionPoint> m_eventPoint;
    DWORD m_eventCookie = 0;
    OVUtils::CUniqueComPtr<IConnectionPoint> m_documentPoint;
    DWORD m_documentCookie = 0;
};

// "res://<the fixture library>/<id>"
std::wstring FixturePageUrl(const std::wstring& id);

} // namespace ZvBrowserTest
