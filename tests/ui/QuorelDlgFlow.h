#pragma once
// One registration dialog under a command line, with the scripted browser control for its two
// browsers and scripted connection checks, plus the steps the flow tests take on it.
#include "ConnectionFakes.h"
#include "QuorelDlgFixture.h"
#include "ScriptedPages.h"

#include <optional>

namespace ZvTest
{

class Flow
{
    // First: the dialog reads the command line when it is built.
    ScriptedBrowser::Registration m_registration;
    CommandLinePatch m_commandLine;

public:
    // With fakeWinInet false only the pauses are replaced: Wine's own WinINet answers.
    explicit Flow(const std::wstring& switches, ConnectionScript script = {},
                  bool fakeWinInet = true);
    // Lets every connection-check worker finish before the stand-ins go.
    ~Flow();

    ScriptedBrowser::Registration& Registration() { return m_registration; }
    DialogRun Run(std::vector<DialogSteps::Step> steps);

    // The local page the page dialog was last asked for ("175" ...), while the dialog runs.
    std::wstring Page();
    std::vector<std::wstring> Pages();
    // The browser control's navigations to the web.
    std::vector<ScriptedNavigation> WebNavigations();
    // The registration URL as the browser control is sent to it.
    std::wstring EncodedRegistrationUrl();

    // The scripted controls of the page dialog and of the browser control, once they exist.
    std::optional<ScriptedBrowser> PageControl();
    std::optional<ScriptedBrowser> BrowserControl();
    // Enables what the page's own scripts would enable (the scripted control runs no scripts).
    void EnableOnPage(const std::vector<std::wstring>& ids);

    // Steps.
    DialogSteps::Step Close();
    DialogSteps::Step Send(UINT message);
    // Waits until that page is the page dialog's last one and its document has loaded.
    DialogSteps::Step WaitForPage(const std::wstring& page);
    DialogSteps::Step Click(const std::wstring& id);
    DialogSteps::Step NavigateFromPage(const std::wstring& url);
    DialogSteps::Step Check(std::function<void()> checks);

    ConnectionFakes fakes;
    CQuorelDlg dialog;

private:
    std::optional<ScriptedBrowser> m_pageControl;
    std::optional<ScriptedBrowser> m_browserControl;
};

} // namespace ZvTest
