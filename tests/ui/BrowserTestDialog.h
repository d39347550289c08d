#pragma once
// A dialog of the tests around the browser control, wired as the registration dialog wires it,
// that records the private messages it receives. The template lives in the test program.

#define IDD_BROWSER_TEST_DIALOG 9001
#define IDD_BROWSER_TEST_DIALOG_RTL 9002

#ifndef RC_INVOKED

#include "Controls.h"
#include "Dialog.h"
#include "HtmlCtrl.h"

#include <vector>

namespace ZvTest
{

class BrowserTestDialog : public CDialog
{
public:
    explicit BrowserTestDialog(UINT templateId = IDD_BROWSER_TEST_DIALOG);
    ~BrowserTestDialog() override;

    // The modeless dialog with the browser control over its placeholder, bar and status wired.
    bool CreateWithBrowser();

    CHtmlCtrl m_browser;
    CProgressCtrl m_progress;
    CWnd m_status;
    // WMU_COMPLETED and WMU_SHOW_BROWSER, in the order they came.
    std::vector<UINT> m_messages;
    // UpdateData(FALSE) calls: members to controls.
    int m_transfersToControls = 0;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    LRESULT OnCompleted(WPARAM, LPARAM);
    UINT m_templateId;
    LRESULT OnShowBrowser(WPARAM, LPARAM);
};

} // namespace ZvTest

#endif
