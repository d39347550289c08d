// The registration dialog's page flow, run modally: the scripted browser control stands in for
// the page dialog's local pages and the browser control's web documents, and the connection
// checks answer as each case scripts them. Pages are observed by the ids the page dialog asks for.
#include "QuorelDlgFlow.h"

#include "ModuleState.h"
#include "PrivateMessages.h"
#include "RegistrationSite.h"
#include "TaskFolder.h"
#include "TaskScheduler.h"
#include "TestSupport.h"

#include <exdisp.h>
#include <exdispid.h>

#include <memory>

namespace
{

using namespace ZvTest;
using Pages = std::vector<std::wstring>;
using Steps = std::vector<DialogSteps::Step>;

// Ends in a space because the case's own switches are appended directly.
constexpr wchar_t kRemindersOff[] = L"-reminder no ";
// Served at the registration URL in place of the site's answer; loading it has to set
// m_registrationCompleted.
constexpr wchar_t kThankYouPage[] =
    L"<html><body><div id=done>ROLE_ProductRegistrationThankYou</div></body></html>";

// The worker stops in its pause, so the dialog stays in the connecting state for as long as the
// test needs.
ConnectionScript HeldBeforeAnyResult()
{
    ConnectionScript script;
    script.holdInPause = 1;
    return script;
}

// The number says which connection test is the first to succeed: 1 is the very first, 2 lets one
// fail before it, and 0 means none succeeds.
ConnectionScript Connected()
{
    ConnectionScript script;
    script.connectedFromTest = 1;
    return script;
}

using QuorelDlgPageFlow = QuorelDlgTest;

// How a case brings the dialog into the state it closes in.
struct StateCase
{
    const char* name;
    const wchar_t* switches;
    ConnectionScript script;
    // Keeps web documents from completing, so the dialog stays in the loading state instead of
    // moving on to show the browser.
    bool holdDocuments;
    // Takes the flow as an argument because each case builds its own, and the returned steps refer
    // to it while it runs.
    std::function<Steps(Flow&)> enter;
};

// The loading and browser states share switches and script and differ in whether documents are
// held. Loading is recognised by the navigation having been asked for, browser by its window being
// shown.
std::vector<StateCase> StatesBeforeAnyLocalChoice()
{
    return {
        {"invitation", L"", {}, false, [](Flow& flow) { return Steps{flow.WaitForPage(L"175")}; }},
        {"product information",
         L"",
         {},
         false,
         [](Flow& flow) {
             return Steps{flow.Send(WMU_PRODUCT_INFO), flow.WaitForPage(L"178")};
         }},
        {"connecting", L"-invitation no", HeldBeforeAnyResult(), false,
         [](Flow& flow) {
             return Steps{[&flow] { return flow.fakes.WaitUntilPauseHeld(0); },
                          flow.WaitForPage(L"104")};
         }},
        {"loading", L"-invitation no -netconnection yes", Connected(), true,
         [](Flow& flow) { return Steps{[&flow] { return flow.WebNavigations().size() == 1; }}; }},
        {"browser", L"-invitation no -netconnection yes", Connected(), false,
         [](Flow& flow) { return Steps{[&flow] { return IsShown(flow.dialog.m_browser); }}; }},
    };
}

// Closing brings the reminder page, closing there again is ignored, and only what the page
// dialog sends once a reminder choice is carried out ends the dialog.
void CloseToTheReminderOffer(Flow& flow, Steps& steps, std::function<void()> offerChecks)
{
    // Shared between two steps that run long after this function has returned, so a local variable
    // would be gone by then.
    auto pagesBeforeSecondClose = std::make_shared<size_t>(0);
    steps.push_back(flow.Close());
    steps.push_back(flow.Check(
        [&flow, offerChecks, pagesBeforeSecondClose]
        {
            EXPECT_EQ(flow.Page(), L"131");
            EXPECT_TRUE(IsCloseCommandGreyed(flow.dialog.m_hWnd));
            offerChecks();
            *pagesBeforeSecondClose = flow.Pages().size();
        }));
    // If this close were acted on, the dialog would end or ask for another page; the next step
    // checks that neither happened by comparing with the page count noted before.
    steps.push_back(flow.Close());
    steps.push_back(flow.Check(
        [&flow, pagesBeforeSecondClose]
        {
            EXPECT_EQ(flow.Pages().size(), *pagesBeforeSecondClose) << "closing again is ignored";
            EXPECT_TRUE(IsWindowVisible(flow.dialog.m_hWnd));
        }));
    // Sent straight to the dialog in place of the page dialog, so no choice is actually made and
    // nothing is written for one.
    steps.push_back(flow.Send(WMU_CLOSE));
}

TEST_F(QuorelDlgPageFlow, ClosingWithRemindersOnOffersTheReminderPageWhichOnlyAChoiceEnds)
{
    for (const StateCase& state : StatesBeforeAnyLocalChoice())
    {
        SCOPED_TRACE(state.name);
        Flow flow(state.switches, state.script);
        // Has to be set before Run, because the site is navigated to while the dialog is running.
        if (state.holdDocuments)
            flow.Registration().SetCompletion(ScriptedCompletion::Held);
        Steps steps = state.enter(flow);
        CloseToTheReminderOffer(flow, steps,
                                [&]
                                {
                                    // The same picture is expected whichever state the dialog was
                                    // closed in: page dialog on top in reminder mode, browser and
                                    // status text hidden, browser locked.
                                    EXPECT_TRUE(flow.dialog.m_pageDialog.m_reminderMode);
                                    EXPECT_TRUE(flow.dialog.m_pageShown);
                                    EXPECT_TRUE(flow.dialog.m_browser.m_locked);
                                    EXPECT_TRUE(IsShown(flow.dialog.m_pageDialog));
                                    EXPECT_FALSE(IsShown(flow.dialog.m_browser));
                                    EXPECT_FALSE(IsShown(flow.dialog.m_statusText));
                                });
        const DialogRun run = flow.Run(steps);
        EXPECT_EQ(run.result, IDCANCEL);
        // Equal counts show that the dialog lived until the last step, so neither of the two
        // closes ended it early.
        EXPECT_EQ(run.stepsCompleted, steps.size());
    }
}

TEST_F(QuorelDlgPageFlow, ClosingWithRemindersOffEndsTheDialogAtOnce)
{
    for (const StateCase& state : StatesBeforeAnyLocalChoice())
    {
        SCOPED_TRACE(state.name);
        // The switches are the ones of the reminders-on test with -reminder no in front, so the
        // outcome differs through that switch alone.
        Flow flow(kRemindersOff + std::wstring(state.switches), state.script);
        if (state.holdDocuments)
            flow.Registration().SetCompletion(ScriptedCompletion::Held);
        Steps steps = state.enter(flow);
        steps.push_back(flow.Close());
        const DialogRun run = flow.Run(steps);
        EXPECT_EQ(run.result, IDCANCEL);
        EXPECT_EQ(run.stepsCompleted, steps.size());
        // Still readable after the run because the flow cached the page control during its steps.
        const Pages pages = flow.Pages();
        EXPECT_EQ(std::count(pages.begin(), pages.end(), L"131"), 0);
    }
}

// The page dialog's load of this local page ends in an error, as every load does under Wine.
void MakePageMissing(Flow& flow, UINT page)
{
    // The URL has to equal the one the page dialog asks for, so it is built from the resource
    // module handle and the page number. It must be registered before that page is loaded.
    flow.Registration().SetMissingPage(HtmlResourceUrl(AfxGetResourceHandle(), page));
}

// Without a page control the answer is 0, which is what the case with no browser at all expects.
size_t NavigateErrors(Flow& flow)
{
    const std::optional<ScriptedBrowser> control = flow.PageControl();
    if (!control)
        return 0;
    const std::vector<DISPID> events = control->FiredEvents();
    return static_cast<size_t>(std::count(events.begin(), events.end(), DISPID_NAVIGATEERROR));
}

TEST_F(QuorelDlgPageFlow, WhenThePageDialogsLoadFailsTheCloseBoxStaysAndClosingEndsWritingNothing)
{
    struct Case
    {
        const char* name;
        const wchar_t* switches;
        // Empty means that no page is missing and the creation of the browser control itself
        // fails.
        std::vector<UINT> missingPages;
        // Empty when there is no control, matching what Page returns then.
        const wchar_t* failedPage;
        size_t errors;
    };
    const Case cases[] = {
        {"the invitation", L"-serialno DlgBlank1", {175}, L"175", 1},
        {"no browser at all", L"-invitation no -netconnection no -serialno DlgBlank3", {}, L"", 0},
        // Greyed for the no-connection page, given back when that page failed.
        {"the no-connection page",
         L"-invitation no -netconnection no -serialno DlgBlank2",
         {133},
         L"133",
         1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Flow flow(std::wstring(L"-model DlgBlank ") + c.switches);
        if (c.missingPages.empty())
            flow.Registration().SetCreationResult(E_OUTOFMEMORY);
        for (UINT page : c.missingPages)
            MakePageMissing(flow, page);
        // For a missing page this waits until the page was asked for and its error has been fired;
        // the page id alone would be true before the load failed. With no browser both sides are
        // empty and 0, so the step passes at once.
        const DialogRun run = flow.Run({
            [&] { return flow.Page() == c.failedPage && NavigateErrors(flow) == c.errors; },
            flow.Check([&] { EXPECT_FALSE(IsCloseCommandGreyed(flow.dialog.m_hWnd)); }),
            flow.Close(),
        });
        EXPECT_EQ(run.result, IDCANCEL);
        EXPECT_EQ(run.stepsCompleted, 3u);
        const Pages pages = flow.Pages();
        EXPECT_EQ(std::count(pages.begin(), pages.end(), L"131"), 0) << "no reminder offer";
        // Each pass looks at all three serial numbers, so a task or record written under another
        // case's number is noticed too.
        EXPECT_FALSE(ReadTask(L"zvquorel_DlgBlank1").exists);
        EXPECT_FALSE(ReadTask(L"zvquorel_DlgBlank2").exists);
        EXPECT_FALSE(ReadTask(L"zvquorel_DlgBlank3").exists);
        EXPECT_FALSE(CRegistrationData().IsDontRemind(L"DlgBlank", L"DlgBlank1"));
        EXPECT_FALSE(CRegistrationData().IsDontRemind(L"DlgBlank", L"DlgBlank2"));
        EXPECT_FALSE(CRegistrationData().IsDontRemind(L"DlgBlank", L"DlgBlank3"));
    }
}

// Looks at the last navigation alone, and needs the page control to exist, which the preceding
// navigation step already relies on.
bool WebPageCompleted(Flow& flow, const std::wstring& url)
{
    const std::vector<ScriptedNavigation> navigations = flow.PageControl()->Navigations();
    return !navigations.empty() && navigations.back().requestedUrl == url &&
           navigations.back().completed;
}

TEST_F(QuorelDlgPageFlow, AfterAFailedLoadOnlyALibraryPageInTheTopFrameBringsTheReminderOfferBack)
{
    // Kept outside the table because the web page case's steps refer to it while the dialog is
    // running.
    const std::wstring webPage = L"http://elsewhere.example/";
    struct Case
    {
        const char* name;
        std::function<Steps(Flow&)> afterTheFailure;
        // Decides both how the case is closed and whether page 131 must turn up among the pages.
        bool closingOffersReminders;
    };
    // The first case meets both conditions, a page of the library and the top frame. The second
    // has the top frame but a foreign page, the third a library page but in a frame, so each of
    // those drops one condition.
    const Case cases[] = {
        {"the product page loads",
         [](Flow& flow) {
             return Steps{flow.Send(WMU_PRODUCT_INFO), flow.WaitForPage(L"178")};
         },
         true},
        {"a web page loads in the page dialog",
         [&](Flow& flow) {
             return Steps{flow.NavigateFromPage(webPage),
                          [&] { return WebPageCompleted(flow, webPage); }};
         },
         false},
        {"a page of the library's completes in a frame",
         [](Flow& flow)
         {
             return Steps{Do(
                 [&flow] {
                     flow.PageControl()->CompleteFrameDocument(
                         HtmlResourceUrl(AfxGetResourceHandle(), 178));
                 })};
         },
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Flow flow(L"-model DlgReload -serialno DlgReload1");
        // Page 175 alone is missing; page 178 can still load and bring the reminder offer back.
        MakePageMissing(flow, 175);
        // The failure must have been reported before the case's own steps start, or they would run
        // against a load still under way.
        Steps steps = {[&] { return flow.Page() == L"175" && NavigateErrors(flow) == 1; }};
        for (DialogSteps::Step& step : c.afterTheFailure(flow))
            steps.push_back(std::move(step));
        // Where the offer is due, closing takes the whole path over page 131; otherwise a single
        // close has to end the dialog.
        if (c.closingOffersReminders)
            CloseToTheReminderOffer(flow, steps, [] {});
        else
            steps.push_back(flow.Close());
        const DialogRun run = flow.Run(steps);
        EXPECT_EQ(run.result, IDCANCEL);
        EXPECT_EQ(run.stepsCompleted, steps.size());
        const Pages pages = flow.Pages();
        EXPECT_EQ(std::count(pages.begin(), pages.end(), L"131") != 0, c.closingOffersReminders);
    }
}

TEST_F(QuorelDlgPageFlow, NoConnectionPageIsLeftOnlyThroughItsChoicesAndARetryTestsOnTheWorker)
{
    // A test would succeed at once, so page 133 below can come from nothing but the switch.
    ConnectionScript script = Connected();
    Flow flow(L"-netconnection no", script);
    const DialogRun run = flow.Run({
        flow.WaitForPage(L"175"),
        flow.Send(WMU_REGISTER),
        flow.Check(
            [&]
            {
                EXPECT_EQ(flow.Page(), L"133");
                EXPECT_FALSE(flow.dialog.m_pageDialog.m_reminderMode);
                EXPECT_TRUE(IsCloseCommandGreyed(flow.dialog.m_hWnd));
                // Steps run on the dialog's thread, so its own id picks out the calls made there.
                EXPECT_EQ(flow.fakes.CallsOf(GetCurrentThreadId()), Pages{}) << "no test at all";
            }),
        flow.Close(),
        flow.Check([&] { EXPECT_EQ(flow.Page(), L"133") << "closing is ignored"; }),
        flow.Send(WMU_RETRY),
        flow.Check(
            [&]
            {
                // The retry replaces the "no" of the command line with "unknown"; left at "no",
                // the mode would lead back to page 133 without a test.
                EXPECT_EQ(flow.dialog.m_connectionMode, L"unknown");
                EXPECT_TRUE(flow.dialog.m_retry);
                EXPECT_FALSE(flow.dialog.m_pageShown);
                EXPECT_FALSE(flow.dialog.m_browser.m_locked);
                EXPECT_FALSE(IsCloseCommandGreyed(flow.dialog.m_hWnd));
                EXPECT_EQ(flow.Page(), L"104");
            }),
        [&] { return flow.WebNavigations().size() == 1; },
        flow.Check(
            [&]
            {
                // The site has been navigated to by now, so the worker has done its checks and its
                // calls can be compared as a complete list.
                const DWORD worker = flow.fakes.WorkerThreadId();
                EXPECT_NE(worker, GetCurrentThreadId());
                const std::wstring forced =
                    std::wstring(L"forced ") + RegistrationSite::kHomePageUrl + L" 1 0";
                EXPECT_EQ(flow.fakes.CallsOf(worker), (Pages{L"test", L"pause 4608", forced}));
            }),
        flow.Send(WMU_CLOSE),
    });
    EXPECT_EQ(run.result, IDCANCEL);
}

TEST_F(QuorelDlgPageFlow, WithRemindersOffTheRetryOnlyPageKeepsTheCloseBoxAndClosingEnds)
{
    // With reminders off, no connection leads to page 177 instead of 133, and the close box stays
    // usable because there is no choice to insist on.
    Flow flow(L"-reminder no -invitation no -netconnection no");
    const DialogRun run = flow.Run({
        flow.Check(
            [&]
            {
                EXPECT_EQ(flow.Page(), L"177");
                EXPECT_TRUE(flow.dialog.m_pageShown);
                EXPECT_FALSE(IsCloseCommandGreyed(flow.dialog.m_hWnd));
            }),
        flow.Send(WMU_RETRY),
        [&] { return flow.fakes.WorkerCount() == 1 && flow.Pages().size() == 5; },
        flow.Check([&] { EXPECT_FALSE(IsCloseCommandGreyed(flow.dialog.m_hWnd)); }),
        flow.Close(),
    });
    EXPECT_EQ(run.result, IDCANCEL);
    // Page 185 comes first, then 104 and 177 for the start and the same pair again for the retry.
    // That makes the five pages the wait above counts, so closing added none.
    EXPECT_EQ(flow.Pages(), (Pages{L"185", L"104", L"177", L"104", L"177"}));
}

TEST_F(QuorelDlgPageFlow, ClosingAfterTheThankYouDocumentDeletesTheReminderTaskAndEnds)
{
    struct Case
    {
        const char* name;
        const wchar_t* switches;
        const wchar_t* taskName;
    };
    // An empty serial number falls back to xxxxxxxxxx in the task's name. The last case shows that
    // the task goes even when reminders are switched off.
    for (const Case& c :
         {Case{"serial number", L"-serialno SNDONE1", L"zvquorel_SNDONE1"},
          Case{"empty serial number", L"-serialno", L"zvquorel_xxxxxxxxxx"},
          Case{"reminders off", L"-reminder no -serialno SNDONE2", L"zvquorel_SNDONE2"}})
    {
        SCOPED_TRACE(c.name);
        {
            // In a scope of its own, so the scheduler object is gone before the dialog runs.
            TaskCreate::CTaskScheduler scheduler;
            ASSERT_EQ(scheduler.CreateTask(c.taskName, L"C:\\host.exe", L"-model DlgDone"), 0);
        }
        Flow flow(std::wstring(L"-invitation no -netconnection yes -model DlgDone ") + c.switches,
                  Connected());
        // The address depends on the switches, so it is taken from the dialog's own record, and
        // the page has to be in place before Run navigates there.
        flow.Registration().SetPage(flow.EncodedRegistrationUrl(), kThankYouPage);
        const DialogRun run = flow.Run({
            [&] { return flow.dialog.m_registrationCompleted && IsShown(flow.dialog.m_browser); },
            flow.Close(),
        });
        EXPECT_EQ(run.result, IDCANCEL);
        EXPECT_EQ(run.stepsCompleted, 2u);
        EXPECT_FALSE(ReadTask(c.taskName).exists);
        const Pages pages = flow.Pages();
        // Reminders are on in the first two cases, so without the completed registration closing
        // would have brought page 131.
        EXPECT_EQ(std::count(pages.begin(), pages.end(), L"131"), 0) << "no reminder offer";
    }
}

TEST_F(QuorelDlgPageFlow, WorkerResultsLeaveTheReminderPageUpAndOnlyLoadTheSiteUnseen)
{
    for (bool connected : {true, false})
    {
        SCOPED_TRACE(connected ? "connected later" : "no connection later");
        ConnectionScript script;
        // The first test fails either way and puts the worker into its pause. With 2 the second
        // test succeeds; with 0 none does.
        script.connectedFromTest = connected ? 2 : 0;
        script.holdInPause = 1;
        Flow flow(L"-invitation no", script);
        // The order matters: closing while the worker is held puts the reminder page up before any
        // result exists, and the release afterwards makes the result arrive late.
        const DialogRun run = flow.Run({
            [&] { return flow.fakes.WaitUntilPauseHeld(0); },
            flow.Close(),
            flow.Check([&] { flow.fakes.ReleaseHeldPause(); }),
            [&] {
                // With a connection the worker makes four calls: test, pause, test and the forced
                // check. Without one the step waits for six. Until then the worker may still be at
                // work.
                return flow.fakes.CallsOf(flow.fakes.WorkerThreadId()).size() >=
                       (connected ? 4u : 6u);
            },
            // The worker's report has been handled once the worker has ended.
            [&] { return WaitForSingleObject(flow.fakes.WaitForWorker(0), 0) == WAIT_OBJECT_0; },
            [&] {
                // Without a connection there is no navigation to wait for, so the step passes at
                // once.
                return !connected ||
                       (flow.WebNavigations().size() == 1 && flow.WebNavigations()[0].completed);
            },
            flow.Check(
                [&]
                {
                    EXPECT_EQ(flow.Page(), L"131");
                    EXPECT_TRUE(IsShown(flow.dialog.m_pageDialog));
                    EXPECT_FALSE(IsShown(flow.dialog.m_browser)) << "the site stays unseen";
                    // A late success still loads the site once, behind the reminder page; a late
                    // failure must leave even the page as it is.
                    EXPECT_EQ(flow.WebNavigations().size(), connected ? 1u : 0u);
                }),
            flow.Send(WMU_CLOSE),
        });
        EXPECT_EQ(run.result, IDCANCEL);
    }
}

TEST_F(QuorelDlgPageFlow, ClosingWhileTheWorkerTestsWithRemindersOffLeavesItsResultNowhere)
{
    ConnectionScript script = Connected();
    // Overrides the success on the first test, so that the worker has to pause before it can find
    // a connection.
    script.connectedFromTest = 2;
    script.holdInPause = 1;
    Flow flow(L"-reminder no -invitation no", script);
    const DialogRun run = flow.Run({
        [&] { return flow.fakes.WaitUntilPauseHeld(0); },
        flow.Close(),
    });
    EXPECT_EQ(run.result, IDCANCEL);
    // Already set while the worker is still held, so it is up before any late result can be
    // reported.
    EXPECT_TRUE(flow.dialog.m_dialogEnded->load());
    // The release and the pump come before the calls are read; a held worker would have its first
    // test and pause on the list and nothing after them.
    flow.fakes.ReleaseHeldPause();
    EXPECT_TRUE(flow.fakes.PumpUntilWorkersEnd());
    const std::wstring forced = std::wstring(L"forced ") + RegistrationSite::kHomePageUrl + L" 1 0";
    // The worker is not cut short by the dialog's end: it carries on with the second test and the
    // forced check, and just its result goes unused.
    EXPECT_EQ(flow.fakes.CallsOf(flow.fakes.WorkerThreadId()),
              (Pages{L"test", L"pause 2048", L"test", forced}));
    EXPECT_TRUE(flow.WebNavigations().empty()) << "the ended dialog navigated nowhere";
}

// The dialog is sent the IDOK command that Enter would cause, with the focus first in the browser,
// then in the page dialog and last nowhere.
TEST_F(QuorelDlgPageFlow, EnterNeverEndsTheDialogWhileOneOfItsWindowsHasTheFocus)
{
    Flow flow(L"-invitation no -netconnection yes", Connected());
    const DialogRun run = flow.Run({
        [&] { return IsShown(flow.dialog.m_browser); },
        flow.Check([&] { ::SetFocus(flow.dialog.m_browser); }),
        flow.Check([&] { flow.dialog.SendMessage(WM_COMMAND, IDOK); }),
        flow.Check(
            [&]
            {
                EXPECT_TRUE(IsWindowVisible(flow.dialog.m_hWnd));
                ::SetFocus(flow.dialog.m_pageDialog);
                // Sent, not posted, so the command has been handled in full before the next line
                // looks at the window.
                flow.dialog.SendMessage(WM_COMMAND, IDOK);
                EXPECT_TRUE(IsWindowVisible(flow.dialog.m_hWnd));
                // With no focused window at all the OK handling does end it.
                ::SetFocus(nullptr);
                flow.dialog.SendMessage(WM_COMMAND, IDOK);
            }),
    });
    // IDOK, not IDCANCEL, shows that the last command ended the dialog and not some close on the
    // way.
    EXPECT_EQ(run.result, IDOK);
}

TEST_F(QuorelDlgPageFlow, TheSiteOpensWithoutTheCacheAtTheEncodedUrlInReadingOrderInEveryLanguage)
{
    // Arabic is written from right to left, so it stands for the languages in which the address
    // could come out in another order.
    for (const wchar_t* language : {L"eng", L"ara"})
    {
        SCOPED_TRACE(ToUtf8(language));
        Flow flow(std::wstring(L"-invitation no -netconnection yes -model \"ZX 100\" -lang ") +
                      language,
                  Connected());
        // Filled during the run, because the status control's window is gone once the dialog has
        // closed.
        std::wstring unencoded, statusAfterLoading;
        const DialogRun run = flow.Run({
            [&] { return IsShown(flow.dialog.m_browser); },
            flow.Check(
                [&]
                {
                    unencoded = flow.dialog.m_registrationUrl;
                    statusAfterLoading = TextOf(flow.dialog.m_statusText);
                }),
            flow.Send(WMU_CLOSE),
        });
        EXPECT_EQ(run.result, IDCANCEL);
        const std::vector<ScriptedNavigation> web = flow.WebNavigations();
        ASSERT_EQ(web.size(), 1u);
        EXPECT_EQ(web[0].requestedUrl, flow.EncodedRegistrationUrl());
        EXPECT_EQ(web[0].requestedUrl.compare(0, 8, L"https://"), 0) << "in reading order";
        EXPECT_EQ(web[0].flags, navNoReadFromCache);
        // The page dialog ends up with the encoded address, while m_registrationUrl keeps the
        // unencoded one, as the last check shows. The two are not interchangeable.
        EXPECT_EQ(flow.dialog.m_pageDialog.m_url, web[0].requestedUrl);
        // The browser control wrote its status through the dialog's status control, which
        // outlived every idle clean-up of the loop.
        EXPECT_EQ(flow.dialog.m_statusControl, &flow.dialog.m_statusText);
        EXPECT_EQ(statusAfterLoading, L"Done");
        std::wstring recordUrl;
        flow.dialog.m_registrationData.GetUrl(recordUrl);
        EXPECT_EQ(unencoded, recordUrl) << "the member keeps the record's text";
    }
}

TEST_F(QuorelDlgPageFlow, ConnectionModesYesTestsOnTheDialogsThreadAndNoTestsNothing)
{
    struct Case
    {
        const char* name;
        const wchar_t* switches;
        // The "no" case has 1 here, so a test would succeed if one were made; page 133 and the
        // empty call list then show that none was.
        int connectedFromTest;
        Pages dialogThreadCalls;
        const wchar_t* page;
        size_t webNavigations;
    };
    // Expected after a successful test alone: the unconnected case stops after "test".
    const std::wstring forced = std::wstring(L"forced ") + RegistrationSite::kHomePageUrl + L" 1 0";
    const Case cases[] = {
        {"yes, connected", L"-netconnection yes", 1, {L"test", forced}, L"104", 1},
        {"yes, not connected", L"-netconnection yes", 0, {L"test"}, L"133", 0},
        {"no", L"-netconnection no", 1, {}, L"133", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ConnectionScript script;
        script.connectedFromTest = c.connectedFromTest;
        Flow flow(std::wstring(L"-invitation no ") + c.switches, script);
        // There is no waiting step, since in both modes the outcome has to be settled by the time
        // the first step runs; nothing is left to a worker.
        const DialogRun run = flow.Run({
            flow.Check(
                [&]
                {
                    EXPECT_EQ(flow.Page(), c.page);
                    EXPECT_EQ(flow.WebNavigations().size(), c.webNavigations);
                }),
            flow.Send(WMU_CLOSE),
        });
        EXPECT_EQ(run.result, IDCANCEL);
        // This is the thread the dialog ran on, and together with the worker count of 0 it shows
        // that no check was made elsewhere.
        EXPECT_EQ(flow.fakes.CallsOf(GetCurrentThreadId()), c.dialogThreadCalls);
        EXPECT_EQ(flow.fakes.WorkerCount(), 0u);
    }
}

TEST_F(QuorelDlgPageFlow, PagesFollowTheInvitationsLinksAndACountryChangeRebuildsTheUrl)
{
    constexpr wchar_t kGermanCountryKeys[] = L"&cc=DE&cc_low=de&";
    // The held check keeps the dialog on page 104 after registering, so the list of pages at the
    // end does not depend on a result.
    Flow flow(L"-model DlgCountry", HeldBeforeAnyResult());
    const DialogRun run = flow.Run({
        flow.WaitForPage(L"175"),
        flow.Check(
            [&]
            {
                EXPECT_TRUE(flow.dialog.m_invitationShown);
                // Makes sure the keys are not in the address beforehand; otherwise finding them
                // later would prove nothing about the country change.
                ASSERT_EQ(flow.dialog.m_registrationUrl.find(kGermanCountryKeys),
                          std::wstring::npos);
                // Puts the choice where the page dialog keeps it. The address changes when
                // WMU_COUNTRY makes the dialog read it, not before.
                flow.dialog.m_pageDialog.m_countryCode = L"DE";
            }),
        flow.Send(WMU_COUNTRY),
        flow.Check(
            [&]
            {
                EXPECT_NE(flow.dialog.m_registrationUrl.find(kGermanCountryKeys),
                          std::wstring::npos)
                    << ToUtf8(flow.dialog.m_registrationUrl);
                // Here the page dialog gets the unencoded address; it takes the encoded one when
                // the site is opened.
                EXPECT_EQ(flow.dialog.m_pageDialog.m_url, flow.dialog.m_registrationUrl);
                EXPECT_EQ(flow.Page(), L"175") << "the page stays";
            }),
        flow.Send(WMU_PRODUCT_INFO),
        flow.Check([&] { EXPECT_TRUE(flow.dialog.m_invitationShown); }),
        flow.WaitForPage(L"178"),
        flow.Send(WMU_BACK),
        flow.WaitForPage(L"175"),
        flow.Send(WMU_REGISTER),
        flow.Check(
            [&]
            {
                EXPECT_EQ(flow.Page(), L"104");
                // Visiting the product page and coming back left the flag set; registering is what
                // clears it.
                EXPECT_FALSE(flow.dialog.m_invitationShown);
                EXPECT_TRUE(IsShown(flow.dialog.m_progressBar));
            }),
        [&] { return flow.fakes.WaitUntilPauseHeld(0); },
        flow.Send(WMU_CLOSE),
    });
    EXPECT_EQ(run.result, IDCANCEL);
    // One entry for each page asked for: 185 first, then the invitation, the product page, the
    // invitation again and the connecting page. The country change added no entry, so it did not
    // reload page 175.
    EXPECT_EQ(flow.Pages(), (Pages{L"185", L"175", L"178", L"175", L"104"}));
}

} // namespace
