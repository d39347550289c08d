#pragma once
// Dialogs: a modal run with the framework's own message loop, or a modeless (child) window.
//
// The modal run takes the template in memory (m_lpDialogTemplate), else the one behind the
// handle (m_hDialogTemplate), else the named resource (m_lpszTemplateName) of the current
// resource module; a derived dialog may swap these three before DoModal. The window is created
// hidden and shown by the loop only while the run goes on after OnInitDialog, so a run ended
// from OnInitDialog shows nothing. The owner (the parent's top-level window; without a parent
// the application's main window or the thread's active window) is disabled for the run.
#include "Window.h"

#include <atomic>

class CDialog : public CWnd
{
public:
    static const CRuntimeClass s_runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &s_runtimeClass; }

    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // The result given to EndDialog; -1 when the template is missing or the window could not
    // be created.
    virtual INT_PTR DoModal();
    // A modeless dialog from a template resource of the current resource module.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    // A modeless dialog from a template in memory. The dialog-init data is kept, not
    // interpreted: the templates here carry no list initialisation.
    virtual BOOL CreateIndirect(LPCDLGTEMPLATE dialogTemplate, CWnd* parent,
                                void* dialogInit = nullptr);
    // Ends the modal run with the result (the window is hidden; DoModal destroys it).
    void EndDialog(int result);

    // Default: UpdateData(FALSE), TRUE (the dialog manager focuses the first control).
    virtual BOOL OnInitDialog();
    // Default: UpdateData(TRUE), then EndDialog(IDOK) when that succeeded.
    virtual void OnOK();
    // Default: EndDialog(IDCANCEL).
    virtual void OnCancel();
    // Default: dialog navigation (IsDialogMessage) for keyboard and mouse messages.
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    const MessageMap* GetMessageMap() const override;

    LPCWSTR m_lpszTemplateName;
    HGLOBAL m_hDialogTemplate = nullptr;
    LPCDLGTEMPLATE m_lpDialogTemplate = nullptr;
    CWnd* m_pParentWnd;
    void* m_lpDialogInit = nullptr;

private:
    class CModalRunEnd;

    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    LPCDLGTEMPLATE FindTemplate() const;
    static LPCDLGTEMPLATE FindNamedTemplate(LPCWSTR name);
    HWND ModalOwner() const;
    BOOL CreateFromTemplate(LPCDLGTEMPLATE dialogTemplate, HWND owner);
    void RunModalLoop();

    // EndDialog may come from another thread; the loop wakes on the WM_NULL it posts.
    std::atomic<bool> m_continueModal{false};
    bool m_initFailed = false;
    INT_PTR m_modalResult = -1;
};
