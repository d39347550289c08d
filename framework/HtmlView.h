#pragma once
// The HTML view: a child window of its own that hosts the WebBrowser control over its whole
// client area and turns the control's events and host questions into virtual handlers.
// Like any framework view it deletes itself when its window is gone (PostNcDestroy).
#include "BrowserHostOwner.h"
#include "Owners.h"
#include "WebBrowserHost.h"
#include "Window.h"

#include <vector>

struct CCreateContext;

class CHtmlView : public CWnd, private IBrowserHostOwner
{
public:
    static const CRuntimeClass s_runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &s_runtimeClass; }

    CHtmlView();
    ~CHtmlView() override;

    // Creates the view's window and the control in it; FALSE, with no window left, when either
    // fails or control hosting is not switched on for the module. A null class name uses the
    // framework's plain window class.
    virtual BOOL Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect,
                        CWnd* parent, UINT id, CCreateContext* context = nullptr);

    // Null texts are left out; post data of length 0 sends none.
    void Navigate2(LPCWSTR url, DWORD flags = 0, LPCWSTR targetFrame = nullptr,
                   LPCWSTR headers = nullptr, LPVOID postData = nullptr, DWORD postLength = 0);
    // The current document; empty while there is none.
    OVUtils::CUniqueComPtr<IDispatch> GetHtmlDocument() const;
    // Null before Create and after the window is gone.
    IWebBrowser2* GetBrowser() const { return m_host.Browser(); }

    // Keys for the control go to its own accelerator handling first (Tab, arrows, shortcuts).
    BOOL PreTranslateMessage(MSG* message) override;

    // Handlers of the control's events, on the view's thread. Defaults do nothing.
    virtual void OnBeforeNavigate2(LPCWSTR url, DWORD flags, LPCWSTR targetFrame,
                                   const std::vector<BYTE>& postData, LPCWSTR headers,
                                   BOOL* cancel);
    virtual void OnProgressChange(long progress, long progressMax);
    virtual void OnDocumentComplete(LPCWSTR url);
    virtual void OnNewWindow2(IDispatch** newDispatch, BOOL* cancel);
    // Default: S_FALSE, nothing translated.
    virtual HRESULT OnTranslateUrl(DWORD translation, OLECHAR* urlIn, OLECHAR** urlOut);
    // Default: S_OK, the host information as the framework filled it in.
    virtual HRESULT OnGetHostInfo(DOCHOSTUIINFO* info);

protected:
    const MessageMap* GetMessageMap() const override;
    // A view deletes itself with its window.
    void PostNcDestroy() override;

    // The view's destroy handling: the control goes before the window's children do.
    void OnDestroy();
    void OnSize(UINT type, int width, int height);
    // The keyboard focus belongs inside the control, which takes it when it becomes UI-active.
    void OnSetFocus();
    // Activation as a view: after the default activation the view takes the focus, unless it
    // or a window inside it has it already.
    LRESULT OnMouseActivate(WPARAM wParam, LPARAM lParam);

private:
    // The control goes with the window at the latest, also where WM_DESTROY was handled
    // otherwise.
    void OnNcDestroy();

    void OnBrowserEvent(DISPID event, DISPPARAMS& parameters) override;
    void RouteBrowserEvent(DISPID event, DISPPARAMS& parameters);
    HRESULT OnHostTranslateUrl(DWORD translation, OLECHAR* urlIn, OLECHAR** urlOut) override;
    HRESULT OnHostGetHostInfo(DOCHOSTUIINFO* info) override;

    void RouteBeforeNavigate2(DISPPARAMS& parameters);
    void RouteNewWindow2(DISPPARAMS& parameters);

    CWebBrowserHost m_host;
};
