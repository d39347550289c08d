#pragma once
// The registration dialog's browser control: the framework's HTML view used as an ordinary child
// control of the dialog. It drives the dialog's progress bar and status text while pages load,
// tells the dialog of loaded documents and of the site's thank-you page, turns "app:" links into
// commands and opens links meant for a new window in the user's default browser.
#include "HtmlView.h"

#include <string>

class CProgressCtrl;

class CHtmlCtrl : public CHtmlView
{
public:
    static const CRuntimeClass s_runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &s_runtimeClass; }

    CHtmlCtrl() = default;
    ~CHtmlCtrl() override = default;

    // Creates the control as a visible child of the parent in the place (rectangle and id) of
    // the parent's placeholder control, which goes. FALSE when there is no such placeholder.
    BOOL CreateOverPlaceholder(UINT placeholderId, CWnd* parent);
    // The status control's text, then the parent dialog's controls updated from its members.
    void SetStatusText(LPCWSTR text);
    // The command of an "app:" link: the part of the address after "app:".
    virtual void HandleAppCommand(LPCWSTR command);

    void OnBeforeNavigate2(LPCWSTR url, DWORD flags, LPCWSTR targetFrame,
                           const std::vector<BYTE>& postData, LPCWSTR headers,
                           BOOL* cancel) override;
    void OnProgressChange(long progress, long progressMax) override;
    void OnDocumentComplete(LPCWSTR url) override;
    void OnNewWindow2(IDispatch** newDispatch, BOOL* cancel) override;
    HRESULT OnTranslateUrl(DWORD translation, OLECHAR* urlIn, OLECHAR** urlOut) override;
    HRESULT OnGetHostInfo(DOCHOSTUIINFO* info) override;

    // Set directly by the dialog, except where noted.
    bool m_rangeSet = false; // set by the first progress after a navigation started
    bool m_locked = false;   // a local page of the dialog is up: navigations leave bar and text
    int m_baseProgress = 0;
    int m_progressRange = 0;
    int m_lastProgress = 0;
    CProgressCtrl* m_progressBar = nullptr;
    CWnd* m_statusControl = nullptr;
    bool m_maximised = false;
    std::wstring m_lastUrl; // the address the control last translated

protected:
    const MessageMap* GetMessageMap() const override;
    // A member of its dialog: nothing is deleted with the window.
    void PostNcDestroy() override;

private:
    LRESULT OnPlainMouseActivate(WPARAM wParam, LPARAM lParam);
    void ResetProgress();
    // The root element's markup of the current document; empty when it cannot be had.
    std::wstring DocumentMarkup() const;
};
