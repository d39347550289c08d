/*
 * Builds one dialog under a patched command line and gives tests the steps to drive it and the
 * means to read what its two browsers did. Run wraps each step so that the scripted controls are
 * looked up and cached as soon as their windows exist; Page, Pages and WebNavigations read through
 * that cache and so still answer after the dialog has closed. Until a control has been found they
 * return empty results.
 */
#include "QuorelDlgFlow.h"

#include "Owners.h"

#include "TestSupport.h"

#include <mshtml.h>

namespace ZvTest
{

Flow::Flow(const std::wstring& switches, ConnectionScript script, bool fakeWinInet)
    : m_registration(ScriptedBrowser::Register()), m_commandLine(HostCommandLine(switches)),
      fakes(GetModuleHandleW(nullptr), script, fakeWinInet), dialog()
{
}

// The release comes first: a worker still held in its pause could not end, and the pump would wait
// for it. Both happen before the members are destroyed.
Flow::~Flow()
{
    fakes.ReleaseHeldPause();
    EXPECT_TRUE(fakes.PumpUntilWorkersEnd());
}

DialogRun Flow::Run(std::vector<DialogSteps::Step> steps)
{
    // Each step first notes the scripted controls that exist by then, so they can be read after
    // the dialog is gone.
    for (DialogSteps::Step& step : steps)
    {
        step = [this, inner = std::move(step)]
        {
            // Called for the caching alone; the results are not needed here.
            PageControl();
            BrowserControl();
            return inner();
        };
    }
    return RunDialog(dialog, std::move(steps));
}

std::optional<ScriptedBrowser> Flow::PageControl()
{
    // Once found, the control is kept, even after the window is gone; an empty result is looked up
    // again next time.
    if (!m_pageControl && dialog.m_pageDialog.m_hWnd != nullptr)
        m_pageControl = ControlWithin(m_registration, dialog.m_pageDialog.m_hWnd);
    return m_pageControl;
}

std::optional<ScriptedBrowser> Flow::BrowserControl()
{
    if (!m_browserControl && dialog.m_browser.m_hWnd != nullptr)
        m_browserControl = ControlWithin(m_registration, dialog.m_browser.m_hWnd);
    return m_browserControl;
}

std::wstring Flow::Page()
{
    std::optional<ScriptedBrowser> control = PageControl();
    return control ? LastResourcePage(*control) : std::wstring();
}

std::vector<std::wstring> Flow::Pages()
{
    std::optional<ScriptedBrowser> control = PageControl();
    return control ? ResourcePages(*control) : std::vector<std::wstring>();
}

std::vector<ScriptedNavigation> Flow::WebNavigations()
{
    std::optional<ScriptedBrowser> control = BrowserControl();
    return control ? ZvTest::WebNavigations(*control) : std::vector<ScriptedNavigation>();
}

std::wstring Flow::EncodedRegistrationUrl()
{
    std::wstring url, encoded;
    dialog.m_registrationData.GetUrl(url);
    dialog.m_registrationData.EncodeUrl(url, encoded);
    return encoded;
}

DialogSteps::Step Flow::Close()
{
    // Posted, so the message loop handles it after this step has returned, whereas Send returns
    // after the handler has finished.
    return Do([this] { dialog.PostMessage(WM_CLOSE); });
}

DialogSteps::Step Flow::Send(UINT message)
{
    return Do([this, message] { dialog.SendMessage(message); });
}

DialogSteps::Step Flow::WaitForPage(const std::wstring& page)
{
    return [this, page]
    {
        std::optional<ScriptedBrowser> control = PageControl();
        if (!control || Page() != page)
            return false;
        // The page id is known as soon as the page is asked for, so the completed flag is needed
        // as well.
        const std::vector<ScriptedNavigation> navigations = control->Navigations();
        return !navigations.empty() && navigations.back().completed;
    };
}

DialogSteps::Step Flow::Click(const std::wstring& id)
{
    // Needs an existing page control, so a wait for a page belongs before it.
    return Do([this, id] { EXPECT_TRUE(PageControl()->ClickElement(id)) << ToUtf8(id); });
}

DialogSteps::Step Flow::NavigateFromPage(const std::wstring& url)
{
    return Do([this, url] { PageControl()->NavigateFromPage(url); });
}

void Flow::EnableOnPage(const std::vector<std::wstring>& ids)
{
    for (const std::wstring& id : ids)
    {
        OVUtils::CUniqueComPtr<IHTMLElement> element;
        ASSERT_EQ(S_OK, dialog.m_pageDialog.GetElement(id.c_str(), element.Put()));
        OVUtils::CUniqueBstr name(SysAllocString(L"disabled"));
        // The attribute is removed, not set to false, because its mere presence disables an
        // element.
        VARIANT_BOOL removed = VARIANT_FALSE;
        element->removeAttribute(name.Get(), 0, &removed);
    }
}

DialogSteps::Step Flow::Check(std::function<void()> checks)
{
    return Do(std::move(checks));
}

} // namespace ZvTest
