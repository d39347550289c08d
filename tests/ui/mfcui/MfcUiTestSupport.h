#pragma once
// What the tests of the in-house dialogs share: the tester's switches in the registry, derived
// dialogs that open their insides to the tests, and waits for a window on another thread.
#include "OVDialog.h"
#include "ProgressDlg.h"

#include <windows.h>

#include <cstdarg>
#include <functional>
#include <string>

namespace MfcUiTest
{

// The tester's switches for the in-house dialogs, removed again on destruction. Programs that
// set them hold the lock "ui-testing".
class CUITestingSwitches
{
public:
    CUITestingSwitches(bool usePseudoStrings, LANGID language);
    ~CUITestingSwitches();
    CUITestingSwitches(const CUITestingSwitches&) = delete;
    CUITestingSwitches& operator=(const CUITestingSwitches&) = delete;

    // No switches at all: the user's own language.
    static void Remove();
};

// A base dialog on the progress window's template whose modal run calls the test's step once
// the window is up and idle, and ends with IDOK unless the step ends it otherwise.
class CTestDialog : public OVMfcUi::COVDialog
{
public:
    explicit CTestDialog(UINT templateId);

    using COVDialog::m_acceptShutdown;
    using COVDialog::m_errorTable;
    using COVDialog::m_fonts;
    using COVDialog::m_hDialogTemplate;
    using COVDialog::m_language;
    using COVDialog::m_lpDialogTemplate;
    using COVDialog::m_lpszTemplateName;

    std::function<void(CTestDialog&)> whenShown;
    // A message of this id makes the pre-translation throw, out of the modal run.
    UINT throwOnMessage = 0;
    int initControlsCalls = 0;
    int shutdownCalls = 0;

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    const MessageMap* GetMessageMap() const override;
    BOOL OnInitDialog() override;
    void InitControls() override;
    LRESULT OnShutdownMessage(WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT OnTimer(WPARAM wParam, LPARAM lParam);
};

// The progress window with its parts in reach of the tests.
class CTestProgressDlg : public OVMfcUi::CProgressDlg
{
public:
    using CProgressDlg::m_animation;
    using CProgressDlg::m_lpszTemplateName;

    HWND Window() const { return m_window; }
    // SetProgress with the arguments as the host passes them.
    bool Update(double percentage, int flag, ...);
};

// Waits up to ten seconds for the progress window to be visible; null when it never is.
HWND WaitUntilShown(const CTestProgressDlg& dialog);
// Waits up to ten seconds until the condition holds; false when it never does.
bool WaitUntil(const std::function<bool()>& condition);

std::wstring WindowText(HWND window);
std::wstring ItemText(HWND dialog, int id);
// A control's rectangle in its dialog's client coordinates.
RECT ItemRect(HWND dialog, int id);

} // namespace MfcUiTest
