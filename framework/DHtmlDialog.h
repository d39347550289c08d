#pragma once
// A dialog whose client area is a WebBrowser control showing the HTML resources of the current
// resource module ("res://" + module path + "/" + id). Clicks and other page events reach the
// dialog through the DHTML event map, found by the id of the element the event started at;
// the browser's own events go through the event-sink map, whose entries take the place of the
// dialog's own handlers of the same events.
#include "BrowserHostOwner.h"
#include "DHtmlEventMap.h"
#include "Dialog.h"
#include "DocumentEventSink.h"
#include "WebBrowserHost.h"

#include <mshtml.h>

#include <string>

class CDHtmlDialog : public CDialog, protected IBrowserHostOwner, protected IDocumentEventTarget
{
public:
    static const CRuntimeClass s_runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &s_runtimeClass; }

    // The control id of the browser's window in the dialog.
    static constexpr UINT kBrowserControlId = 102;

    // The first page is shown once the dialog's window exists; 0 shows none.
    CDHtmlDialog(UINT templateId, UINT htmlResId, CWnd* parent = nullptr);
    ~CDHtmlDialog() override;

    // Navigates to the HTML resource with this id; false when the browser is not there.
    BOOL LoadFromResource(UINT htmlResId);
    // The browser's current document, with a reference for the caller.
    HRESULT GetDHtmlDocument(IHTMLDocument2** document);
    // S_OK with the element only when the current document holds one with this id.
    HRESULT GetElement(LPCWSTR id, IHTMLElement** element);

    BOOL OnInitDialog() override;
    // Keyboard messages for the browser go to its accelerator handling first, then to the
    // dialog's.
    BOOL PreTranslateMessage(MSG* message) override;

    // The dialog's own handlers of browser events. Before a navigation the page events of the
    // outgoing document are let go; after each completed navigation those of the new document
    // are connected.
    virtual void OnBeforeNavigate(IDispatch* browser, LPCWSTR url);
    virtual void OnNavigateComplete(IDispatch* browser, LPCWSTR url);
    virtual void OnDocumentComplete(IDispatch* browser, LPCWSTR url);

protected:
    const MessageMap* GetMessageMap() const override;
    // Null: no entries.
    virtual const CDHtmlEventMap* GetDHtmlEventMap() const;
    virtual const CEventSinkMap* GetEventSinkMap() const;

    IWebBrowser2* Browser() const { return m_browserHost.Browser(); }
    // True when an event's browser object is this dialog's browser itself, not one of a frame,
    // and its URL names an HTML resource of the current resource module.
    bool IsTopLevelResourcePage(IDispatch* browser, const std::wstring& url) const;

    // IBrowserHostOwner
    void OnBrowserEvent(DISPID event, DISPPARAMS& parameters) override;
    HRESULT OnHostTranslateUrl(DWORD translation, OLECHAR* urlIn, OLECHAR** urlOut) override;
    HRESULT OnHostGetHostInfo(DOCHOSTUIINFO* info) override;

    // IDocumentEventTarget
    HRESULT OnDocumentEvent(DISPID event, IHTMLEventObj* eventObject) override;

    UINT m_nHtmlResID;

private:
    void OnSize(UINT type, int width, int height);
    void OnDestroy();
    void OwnBrowserEvent(DISPID event, DISPPARAMS& parameters);
    HRESULT DispatchDocumentEvent(DISPID event, IHTMLEventObj* eventObject);
    void ConnectDocumentEvents();
    bool CreateBrowser();

    CWnd m_browserWindow;
    CWebBrowserHost m_browserHost;
    CDocumentEventConnection m_documentEvents;
};

// The address of an HTML resource of a module: "res://" + module path + "/" + id.
std::wstring HtmlResourceUrl(HINSTANCE module, UINT htmlResId);
