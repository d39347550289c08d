#pragma once
// What a browser host tells the window that owns it.
#include <windows.h>
#include <oaidl.h>
#include <mshtmhst.h>

// The browser control's events and its questions to the container, on the owner's thread.
class IBrowserHostOwner
{
public:
    // Every DWebBrowserEvents2 event as the control sends it: arguments last to first.
    virtual void OnBrowserEvent(DISPID event, DISPPARAMS& parameters) = 0;

    // IDocHostUIHandler::TranslateUrl; the translated address, when there is one, is allocated
    // with CoTaskMemAlloc. S_FALSE: nothing translated.
    virtual HRESULT OnHostTranslateUrl(DWORD translation, OLECHAR* urlIn, OLECHAR** urlOut) = 0;

    // IDocHostUIHandler::GetHostInfo, after the host has filled in its defaults.
    virtual HRESULT OnHostGetHostInfo(DOCHOSTUIINFO* info) = 0;

protected:
    ~IBrowserHostOwner() = default;
};
