#pragma once
// The progress window: a modal dialog on a thread of its own, so the host's thread goes on
// working and reports to it. A bar, a percentage, a line of text, a marquee that moves one
// frame per update, and a cancel button whose press the host learns from its next update.
// Updates cross threads as sent WM_COPYDATA messages, so all drawing happens on the window's
// thread.
#include "Controls.h"
#include "MarqueeCtrl.h"
#include "OVDialog.h"
#include "Owners.h"

#include <atomic>

namespace OVMfcUi
{

class CProgressDlg : public COVDialog
{
public:
    static const CRuntimeClass s_runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &s_runtimeClass; }

    explicit CProgressDlg(CWnd* parent = nullptr);
    // A window still running is stopped first: its thread must not outlive the object.
    ~CProgressDlg() override;

    // flag 1: the first of the arguments is the line of text. False once the user cancelled.
    bool SetProgress(double percentage, int flag, va_list arguments) override;

    // Runs the window on a new thread, centred on the parent when there is one. Mode 1 labels
    // the cancel button "cancel", 2 "stop", any other hides it. Does nothing while an earlier
    // window is up or coming up; an earlier thread whose window has closed is waited for first.
    virtual void Start(CWnd* parent, int mode);
    // Shows 100 percent, closes the window and waits for its thread.
    virtual void Stop();
    virtual bool IsCancelDisabled();
    // Widens the button to the left when its text needs more room.
    virtual void FitCancelButton();
    virtual void Cancel();

    // The window while it exists; safe to ask from the host's thread.
    HWND GetProgressWindow() const { return m_window.load(); }

protected:
    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void PostNcDestroy() override;

    std::atomic<bool> m_cancelled{false};
    CStatic m_text;
    CStatic m_percent;
    CProgressCtrl m_progressBar;
    CButton m_cancelButton;
    CWnd* m_parent;
    CMarqueeCtrl m_animation;
    OVUtils::CUniqueHandle m_thread;
    int m_mode = 1;
    // The window while it exists, for the host's thread; the window's thread sets and clears it.
    std::atomic<HWND> m_window{nullptr};

private:
    static unsigned __stdcall ProgressThreadProc(void* dialog);
    void RunOnThisThread();
    void MarkRunEnded();
    BOOL OnCopyData(CWnd* sender, COPYDATASTRUCT* update);
    void OnClose();
    bool ThreadRunning() const;
    void WaitWhileThreadRuns(bool (*arrived)(HWND window));
    void WaitForThreadEnd();

    bool m_comInitialised = false;
    // Set by the window's thread once its window is gone or its modal run failed: what is left
    // of the thread ends soon.
    std::atomic<bool> m_modalRunEnded{false};
};

} // namespace OVMfcUi
