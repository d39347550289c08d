#pragma once
// Hosts one WebBrowser control (CLSID_WebBrowser) in place inside a container window: the OLE
// sites, the DWebBrowserEvents2 connection and an exact teardown, for the HTML view and the
// DHTML dialog alike. All calls belong to the container's thread, which has COM initialised.
#include "Owners.h"

#include <windows.h>
#include <ole2.h>
#include <exdisp.h>

class IBrowserHostOwner;
class CBrowserSite;
class CBrowserEventSink;

class CWebBrowserHost
{
public:
    explicit CWebBrowserHost(IBrowserHostOwner& owner);
    ~CWebBrowserHost();
    CWebBrowserHost(const CWebBrowserHost&) = delete;
    CWebBrowserHost& operator=(const CWebBrowserHost&) = delete;

    // Creates the control, in-place active in the container's client rectangle given, with
    // the owner advised of its events. On failure nothing is left behind.
    HRESULT Create(HWND container, const RECT& rect);
    // Disconnects and releases the control; the owner hears nothing more. Safe to repeat.
    void Destroy();
    bool IsCreated() const { return static_cast<bool>(m_browser); }

    // In the container's client coordinates.
    HRESULT SetRect(const RECT& rect);
    // Null arguments are left out; post data of length 0 sends none.
    HRESULT Navigate2(const wchar_t* url, DWORD flags, const wchar_t* targetFrame,
                      const wchar_t* headers, const void* postData, DWORD postLength);
    // The control's current document; empty when it has none.
    OVUtils::CUniqueComPtr<IDispatch> Document() const;
    IWebBrowser2* Browser() const { return m_browser.Get(); }
    // The control's own window inside the container; null before it is in place.
    HWND ControlWindow() const;
    // Makes the control UI-active, which gives its window the keyboard focus.
    HRESULT UiActivate();
    // Hands a keyboard message meant for a window of the control to the control's accelerator
    // handling; true when the control used it.
    bool TranslateAccelerator(MSG& message);

private:
    HRESULT ConnectEvents();
    IOleInPlaceActiveObject* ActiveObject(OVUtils::CUniqueComPtr<IOleInPlaceActiveObject>& held);

    IBrowserHostOwner& m_owner;
    OVUtils::CUniqueComPtr<CBrowserSite> m_site;
    OVUtils::CUniqueComPtr<CBrowserEventSink> m_eventSink;
    OVUtils::CUniqueComPtr<IOleObject> m_oleObject;
    OVUtils::CUniqueComPtr<IWebBrowser2> m_browser;
    OVUtils::CUniqueComPtr<IOleInPlaceObject> m_inPlaceObject;
    OVUtils::CUniqueComPtr<IConnectionPoint> m_eventConnection;
    DWORD m_eventCookie = 0;
};
