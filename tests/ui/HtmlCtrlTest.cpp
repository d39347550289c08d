// The browser control against the scripted WebBrowser control of the tests: progress, status
// text, "app:" commands, the thank-you marker, the locked and maximised states and new-window
// links, each through the control's real events.
#include "BrowserControlTestSupport.h"
#include "BrowserTestDialog.h"
#include "BrowserTestSupport.h"
#include "ComObjectCount.h"
#include "ImportPatch.h"
#include "MessageBoxWatcher.h"
#include "PrivateMessages.h"
#include "ScriptedBrowser.h"
#include "TestSupport.h"

#include "Application.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

using ZvTest::PumpPending;
using ZvTest::PumpUntil;
using ZvTest::ScriptedBrowser;
using ZvTest::ScriptedCompletion;
using ZvTest::TextOf;

namespace
{

const wchar_t kSiteUrl[] = L"https://register.zevrane.example/welcome";
const wchar_t kTransferring[] = L"Transferring data from website...";
const wchar_t kDone[] = L"Done";

struct ShellExecution
{
    HWND owner;
    std::wstring verb;
    std::wstring file;
    bool hasParameters;
    std::wstring folder;
    int show;
};

// Shared by the whole process because a hook function has no object to write to. SetUp empties it
// for each test, and the link test also empties it before each link.
std::vector<ShellExecution> g_executions;

// Replaces ShellExecuteW in the new-window test and opens nothing. Null strings are stored as
// empty ones, and of the parameters only their presence is kept. It returns 42 because
// ShellExecute reports success with a value above 32.
HINSTANCE WINAPI RecordingShellExecute(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters,
                                       LPCWSTR folder, INT show)
{
    g_executions.push_back({owner, verb ? verb : L"", file ? file : L"", parameters != nullptr,
                            folder ? folder : L"", show});
    return reinterpret_cast<HINSTANCE>(42);
}

int RangeHigh(const CProgressCtrl& bar)
{
    PBRANGE range = {};
    bar.SendMessage(PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    return range.iHigh;
}

// Asks for the control's own style bit, which stays set while its dialog is hidden;
// IsWindowVisible would answer false then.
bool IsShown(const CWnd& window)
{
    return (window.GetStyle() & WS_VISIBLE) != 0;
}

// Gives each test a fresh dialog whose browser control is the scripted one. The tests reach that
// control from two sides: Control() is the wrapper under test, Browser() drives and inspects the
// scripted object behind it.
class HtmlCtrlTest : public ZvTest::BrowserControlTest
{
protected:
    void SetUp() override
    {
        // A fatal assertion leaves only the function it is in, so a failure in the base SetUp has
        // to be checked here to stop this one too.
        ASSERT_NO_FATAL_FAILURE(BrowserControlTest::SetUp());
        g_executions.clear();
        m_registration.emplace(ScriptedBrowser::Register());
        ASSERT_TRUE(m_registration->IsRegistered());
        m_dialog.emplace();
        ASSERT_TRUE(m_dialog->CreateWithBrowser());
    }

    void TearDown() override
    {
        // Reverse order of SetUp: the dialog and its control go while the registration still
        // exists, and the base class finishes last.
        m_dialog.reset();
        m_registration.reset();
        BrowserControlTest::TearDown();
    }

    ScriptedBrowser Browser() const { return m_registration->Latest(); }
    CHtmlCtrl& Control() { return m_dialog->m_browser; }

    // A navigation of the control whose load the test plays out step by step.
    void StartHeldNavigation(const wchar_t* url = kSiteUrl)
    {
        // Held has to be set before the navigation starts. It makes the load stop short of
        // completion until the test calls CompletePending.
        Browser().SetCompletion(ScriptedCompletion::Held);
        Control().Navigate2(url);
        ASSERT_TRUE(Browser().HasPendingNavigation());
    }

    // Navigates and waits until the document has completed.
    void Load(const wchar_t* url)
    {
        // The count is taken first, since otherwise an earlier navigation that had already
        // completed would end the wait at once.
        const size_t before = Browser().Navigations().size();
        Control().Navigate2(url);
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                auto navigations = Browser().Navigations();
                return navigations.size() > before && navigations.back().completed;
            }));
    }

    std::optional<ScriptedBrowser::Registration> m_registration;
    std::optional<ZvTest::BrowserTestDialog> m_dialog;
};

TEST_F(HtmlCtrlTest, ProgressSetsTheRangeOnceAfterANavigationAndOnlyMovesForward)
{
    StartHeldNavigation();
    struct Step
    {
        LONG progress;
        LONG maximum;
        int position;
    };
    // The first report, 100 of 10000, becomes the base: the range is 10000 - 100 = 9900 and the
    // position 0. The second gives 5000 - 100 = 4900. The last report, 3000, is below an earlier
    // one, so the bar stays where it was.
    const Step steps[] = {
        {100, 10000, 0}, {5000, 10000, 4900}, {9950, 10000, 9900}, {3000, 10000, 9900}};
    for (const Step& step : steps)
    {
        Browser().ScriptProgress(step.progress, step.maximum);
        EXPECT_EQ(RangeHigh(m_dialog->m_progress), 9900) << step.progress;
        EXPECT_EQ(m_dialog->m_progress.GetPos(), step.position) << step.progress;
    }
    EXPECT_EQ(Control().m_baseProgress, 100);
    EXPECT_EQ(Control().m_progressRange, 9900);
    EXPECT_EQ(Control().m_lastProgress, 9950);

    // The next navigation starts over with a range of its own.
    Control().Navigate2(kSiteUrl);
    // Nothing is pumped in between, so the reset has to happen within the Navigate2 call. The base
    // then becomes 0, which makes the new range 500 - 0 = 500.
    EXPECT_FALSE(Control().m_rangeSet);
    EXPECT_EQ(m_dialog->m_progress.GetPos(), 0);
    Browser().ScriptProgress(0, 500);
    EXPECT_EQ(RangeHigh(m_dialog->m_progress), 500);
    Browser().ScriptProgress(250, 500);
    EXPECT_EQ(m_dialog->m_progress.GetPos(), 250);
}

TEST_F(HtmlCtrlTest, OnlyTheLow16BitsOfALargeRangeReachTheBar)
{
    StartHeldNavigation();
    Browser().ScriptProgress(1000, 71000);
    // 71000 - 1000 = 70000 needs more than 16 bits. The member keeps the full number, while the
    // bar's upper limit is cut to 70000 - 65536 = 4464.
    EXPECT_EQ(Control().m_progressRange, 70000);
    EXPECT_EQ(RangeHigh(m_dialog->m_progress), 70000 - 65536);
}

TEST_F(HtmlCtrlTest, ProgressWithAMaximumOfZeroOrBelowChangesNothing)
{
    StartHeldNavigation();
    const int defaultHigh = RangeHigh(m_dialog->m_progress);
    for (LONG maximum : {0L, -1L, -10000L})
    {
        Browser().ScriptProgress(10, maximum);
        EXPECT_FALSE(Control().m_rangeSet) << maximum;
        EXPECT_EQ(RangeHigh(m_dialog->m_progress), defaultHigh) << maximum;
        EXPECT_EQ(m_dialog->m_progress.GetPos(), 0) << maximum;
        EXPECT_EQ(Control().m_lastProgress, 0) << maximum;
    }
    // The rejected reports left no base behind, so this one counts as the first: 110 - 10 = 100.
    Browser().ScriptProgress(10, 110);
    EXPECT_EQ(RangeHigh(m_dialog->m_progress), 100);
}

TEST_F(HtmlCtrlTest, BeepCommandBeepsCancelsAndStillStartsTheBarAndTheText)
{
    ZvTest::BeepRecorder beep;
    ASSERT_TRUE(beep.Applied());
    // A real page is loaded first, so the address check at the end can show that the command did
    // not leave it.
    Load(kSiteUrl);
    m_dialog->m_messages.clear();
    // Set by hand so that the later FALSE check shows the navigation start resetting it.
    Control().m_rangeSet = true;

    Browser().NavigateFromPage(L"app:Beep");
    EXPECT_EQ(beep.Beeps(), std::vector<UINT>({MB_ICONASTERISK}));
    EXPECT_TRUE(Browser().Navigations().back().cancelled);
    EXPECT_FALSE(Control().m_rangeSet);
    EXPECT_TRUE(IsShown(m_dialog->m_progress));
    EXPECT_EQ(m_dialog->m_progress.GetPos(), 0);
    EXPECT_EQ(TextOf(m_dialog->m_status), kTransferring);
    PumpPending();
    // No document follows: bar and text stay until the next one completes.
    EXPECT_TRUE(m_dialog->m_messages.empty());
    EXPECT_TRUE(IsShown(m_dialog->m_progress));
    EXPECT_EQ(Browser().LocationUrl(), kSiteUrl);
}

TEST_F(HtmlCtrlTest, TheAppPrefixCountsInAnyCaseButTheCommandOnlyAsWritten)
{
    // The application's main window: the active window is shared with every other test.
    CWinApp application(L"browser tests");
    application.m_pMainWnd = &*m_dialog;
    m_dialog->ShowWindow(SW_SHOW);
    ZvTest::MessageBoxWatcher watcher;

    Browser().NavigateFromPage(L"app:minimise");
    EXPECT_TRUE(Browser().Navigations().back().cancelled);
    EXPECT_FALSE(::IsIconic(m_dialog->m_hWnd));
    // The box is modal and the watcher records it before dismissing it, so the entry exists once
    // NavigateFromPage has returned.
    ASSERT_EQ(watcher.Seen().size(), 1u);
    EXPECT_EQ(watcher.Seen()[0].caption, L"Unexpected Command");
    EXPECT_EQ(watcher.Seen()[0].text, L"minimise");

    // Here the prefix differs in case and the command is exact, so it is carried out and no second
    // box appears.
    Browser().NavigateFromPage(L"APP:Minimise");
    EXPECT_TRUE(Browser().Navigations().back().cancelled);
    EXPECT_TRUE(::IsIconic(m_dialog->m_hWnd));
    EXPECT_EQ(watcher.Seen().size(), 1u);
}

TEST_F(HtmlCtrlTest, OnlyTheThankYouMarkerReportsTheRegistrationComplete)
{
    struct Page
    {
        const wchar_t* url;
        const wchar_t* html;
        std::vector<UINT> messages;
    };
    // The first page carries the marker as an element id and gets WMU_COMPLETED before
    // WMU_SHOW_BROWSER. The third has the same letters in lower case and as plain text, which does
    // not count.
    const Page pages[] = {
        {L"https://register.zevrane.example/thanks",
         L"<html><body><div id=ROLE_ProductRegistrationThankYou>Thank you</div></body></html>",
         {WMU_COMPLETED, WMU_SHOW_BROWSER}},
        {L"https://register.zevrane.example/form",
         L"<html><body><p>Register</p></body></html>",
         {WMU_SHOW_BROWSER}},
        {L"https://register.zevrane.example/case",
         L"<html><body><p>role_productregistrationthankyou</p></body></html>",
         {WMU_SHOW_BROWSER}},
    };
    for (const Page& page : pages)
        Browser().SetPage(page.url, page.html);
    for (const Page& page : pages)
    {
        m_dialog->m_messages.clear();
        const int transfers = m_dialog->m_transfersToControls;
        Load(page.url);
        EXPECT_EQ(m_dialog->m_messages, page.messages) << ZvTest::ToUtf8(page.url);
        EXPECT_FALSE(IsShown(m_dialog->m_progress));
        EXPECT_EQ(m_dialog->m_progress.GetPos(), 0);
        EXPECT_EQ(TextOf(m_dialog->m_status), kDone);
        EXPECT_GE(m_dialog->m_transfersToControls, transfers + 2) << "started and completed";
    }
}

TEST_F(HtmlCtrlTest, LockedOrMaximisedNavigationsLeaveBarAndTextButCompletionsStillReport)
{
    struct State
    {
        const char* name;
        bool locked;
        bool maximised;
    };
    for (const State& state : {State{"locked", true, false}, State{"maximised", false, true}})
    {
        Control().m_locked = state.locked;
        Control().m_maximised = state.maximised;
        // 33 and "before" are values that neither a start nor a completion writes, so a change
        // made by the navigation would show.
        m_dialog->m_progress.ShowWindow(SW_HIDE);
        m_dialog->m_progress.SetPos(33);
        m_dialog->m_status.SetWindowText(L"before");
        m_dialog->m_messages.clear();

        StartHeldNavigation();
        EXPECT_FALSE(IsShown(m_dialog->m_progress)) << state.name;
        EXPECT_EQ(m_dialog->m_progress.GetPos(), 33) << state.name;
        EXPECT_EQ(TextOf(m_dialog->m_status), L"before") << state.name;

        // Shown by hand, because the navigation left the bar hidden and the completion's hiding
        // could not be seen otherwise.
        m_dialog->m_progress.ShowWindow(SW_SHOW);
        ASSERT_TRUE(Browser().CompletePending());
        EXPECT_FALSE(IsShown(m_dialog->m_progress)) << state.name;
        EXPECT_EQ(m_dialog->m_progress.GetPos(), 0) << state.name;
        EXPECT_EQ(TextOf(m_dialog->m_status), kDone) << state.name;
        EXPECT_EQ(m_dialog->m_messages, std::vector<UINT>({WMU_SHOW_BROWSER})) << state.name;
    }
}

TEST_F(HtmlCtrlTest, WithoutItsBarOrStatusControlANavigationLeavesBothAlone)
{
    m_dialog->m_progress.SetPos(33);
    m_dialog->m_status.SetWindowText(L"before");
    // The start needs both controls: without the bar even the status text stays, and further down,
    // without the status control, the bar keeps its 33.
    Control().m_progressBar = nullptr;
    StartHeldNavigation();
    EXPECT_EQ(TextOf(m_dialog->m_status), L"before");
    Control().m_progressBar = &m_dialog->m_progress;
    Control().m_statusControl = nullptr;
    Control().Navigate2(kSiteUrl);
    EXPECT_EQ(m_dialog->m_progress.GetPos(), 33);
    // Progress and completion without them break nothing.
    Control().m_progressBar = nullptr;
    Browser().ScriptProgress(10, 100);
    // Two navigations were started, but one completion is left to play out, so exactly one message
    // is expected.
    ASSERT_TRUE(Browser().CompletePending());
    EXPECT_EQ(m_dialog->m_messages, std::vector<UINT>({WMU_SHOW_BROWSER}));
}

TEST_F(HtmlCtrlTest, ANewWindowIsRefusedAndOnlyAWebAddressOpensInTheDefaultBrowser)
{
    // Redirects the import of the test program itself, so the control's call to ShellExecuteW
    // lands in the recorder and no browser is started.
    ZvTest::ImportPatch shell(GetModuleHandleW(nullptr), "shell32.dll", "ShellExecuteW",
                              reinterpret_cast<void*>(&RecordingShellExecute));
    ASSERT_TRUE(shell.Applied());
    // Nothing translated yet: nothing opens.
    EXPECT_TRUE(Browser().FireNewWindow2());
    EXPECT_TRUE(g_executions.empty());

    Load(kSiteUrl);
    struct Link
    {
        const wchar_t* url;
        bool opens;
    };
    const Link links[] = {
        {L"http://www.zevrane.example/help", true},
        {L"HTTPS://Register.Zevrane.example/terms", true},
        {L"hTTp://www.zevrane.example/", true},
        {L"file:///C:/windows/system32/calc.exe", false},
        {L"\\\\server\\share\\setup.exe", false},
        {L"C:\\windows\\notepad.exe", false},
        {L"javascript:alert(1)", false},
        {L"http:relative", false},
        {L"ftp://www.zevrane.example/", false},
        {L" https://www.zevrane.example/", false},
    };
    for (const Link& link : links)
    {
        g_executions.clear();
        EXPECT_TRUE(Browser().SimulateLinkWithTargetBlank(link.url)) << ZvTest::ToUtf8(link.url);
        // The address is remembered for refused links as well; opening is decided separately.
        EXPECT_EQ(Control().m_lastUrl, link.url);
        ASSERT_EQ(g_executions.size(), link.opens ? 1u : 0u) << ZvTest::ToUtf8(link.url);
        if (!link.opens)
            continue;
        const ShellExecution& execution = g_executions.front();
        EXPECT_EQ(execution.owner, nullptr);
        EXPECT_EQ(execution.verb, L"Open");
        EXPECT_EQ(execution.file, link.url);
        EXPECT_FALSE(execution.hasParameters);
        EXPECT_EQ(execution.folder, link.url);
        EXPECT_EQ(execution.show, SW_SHOWDEFAULT);
    }
    // The control itself stays on its page.
    EXPECT_EQ(Browser().LocationUrl(), kSiteUrl);
    EXPECT_EQ(Browser().Navigations().size(), 1u);
}

TEST_F(HtmlCtrlTest, EveryAddressPassesThroughTheTranslationUntouchedAndHostInfoStaysAsFilled)
{
    Load(kSiteUrl);
    const auto translations = Browser().Translations();
    ASSERT_FALSE(translations.empty());
    EXPECT_EQ(translations.back().urlIn, kSiteUrl);
    EXPECT_TRUE(translations.back().urlOut.empty());
    EXPECT_EQ(Control().m_lastUrl, kSiteUrl);
    EXPECT_EQ(Browser().HostInfoCalls(), 1);
    EXPECT_EQ(Browser().HostInfoResult(), S_OK);
    EXPECT_EQ(Browser().HostInfoFlags(), static_cast<DWORD>(DOCHOSTUIFLAG_NO3DBORDER));
}

TEST_F(HtmlCtrlTest, TheDialogsEndReleasesTheControlCompletely)
{
    Load(kSiteUrl);
    // Taken before the window goes, so that the same scripted control can still be asked about its
    // end.
    ScriptedBrowser browser = Browser();
    ASSERT_TRUE(browser.IsAlive());
    EXPECT_EQ(browser.EventSinkCount(), 1u);
    // Only the window is destroyed and the dialog object lives on, so the release must come from
    // the window's end and not from a destructor.
    m_dialog->DestroyWindow();
    EXPECT_FALSE(browser.IsAlive());
    EXPECT_EQ(browser.ReferenceCount(), 0u);
    EXPECT_FALSE(browser.WindowExists());
    EXPECT_EQ(ScriptedBrowser::LiveObjects().controls, 0);
    EXPECT_EQ(ScriptedBrowser::LiveObjects().documents, 0);
    EXPECT_EQ(ScriptedBrowser::LiveObjects().windows, 0);
    EXPECT_EQ(ComObjectCount::Live(), 0);
}

} // namespace
