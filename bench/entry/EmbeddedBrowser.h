#pragma once
// One WebBrowser control embedded by hand in a window: created, in place in the window's client
// area, optionally told to report its events, navigated to pages of a module's resources.
#include "Owners.h"

#include <windows.h>
#include <exdisp.h>
#include <ocidl.h>
#include <ole2.h>

class EmbeddedBrowser
{
public:
    EmbeddedBrowser() = default;
    ~EmbeddedBrowser() { Unembed(); }
    EmbeddedBrowser(const EmbeddedBrowser&) = delete;
    EmbeddedBrowser& operator=(const EmbeddedBrowser&) = delete;

    // The site and the sink must outlive the control; without a sink no events are asked for.
    bool Embed(HWND window, IOleClientSite& site, IDispatch* events);
    // The page of the module's HTML resources with that id.
    void Navigate(HMODULE module, UINT htmlId);
    void Resize(const RECT& area);
    void UiActivate(HWND window, IOleClientSite& site);
    void Unembed();

private:
    bool Advise(IDispatch& events);

    OVUtils::CUniqueComPtr<IOleObject> m_object;
    OVUtils::CUniqueComPtr<IWebBrowser2> m_browser;
    OVUtils::CUniqueComPtr<IOleInPlaceObject> m_inPlace;
    OVUtils::CUniqueComPtr<IConnectionPoint> m_events;
    DWORD m_cookie = 0;
};
