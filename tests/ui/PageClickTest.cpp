// The page dialog on the library's own pages, in the scripted browser control: clicks by element
// id, the country preselection, and the links.
#include "ImportPatch.h"
#include "PageDialogFixture.h"
#include "PrivateMessages.h"
#include "RegistrationSite.h"
#include "ReminderDate.h"
#include "ReminderTrigger.h"
#include "ScriptedBrowser.h"
#include "TaskFolder.h"
#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <shellapi.h>

#include <map>
#include <optional>

namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using ZvTest::ScriptedBrowser;

std::vector<std::wstring> g_opened;
constexpr INT_PTR kShellSuccess = 42;

// Records the file argument alone and starts nothing; a null file becomes an empty string, so each
// call leaves one entry.
HINSTANCE WINAPI RecordShellExecuteW(HWND, LPCWSTR, LPCWSTR file, LPCWSTR, LPCWSTR, INT)
{
    g_opened.push_back(file != nullptr ? file : L"");
    return reinterpret_cast<HINSTANCE>(kShellSuccess);
}

bool EndsWith(const std::wstring& text, const std::wstring& end)
{
    // The size check comes first, as text.size() - end.size() would wrap round for a text shorter
    // than the ending.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The ids of page 133 that the page's scripts enable and disable.
const wchar_t* const kScriptSwitchedControls[] = {L"checkBox_Tom", L"checkBox_Week",
                                                  L"checkBox_Month", L"ButtonOK"};

// The labels of pages 133 and 131 and the radio inside each.
const std::map<std::wstring, std::wstring> kLabelledRadios = {
    {L"onRetry", L"checkBox_Retry"},      {L"onReminder", L"checkBox_Reminder"},
    {L"onCheckTom", L"checkBox_Tom"},     {L"onCheckWeek", L"checkBox_Week"},
    {L"onCheckMonth", L"checkBox_Month"}, {L"onCheckDont", L"checkBox_Dont"}};

// Runs the page dialog in the scripted browser control and captures what leaves it: messages to
// m_parent, addresses in g_opened, and the task and record on disk. A test loads a page, clicks by
// element id and reads those results.
class ScriptedPageTest : public ZvTest::PageDialogTest
{
protected:
    void SetUp() override
    {
        g_opened.clear();
        ZvTest::ClearTaskFolder();
        ZvTest::DeleteFolderTree(ZvTest::MakerFolder());
        ASSERT_TRUE(m_shell.Applied());
        // Comes before the base SetUp, which brings up the dialog that navigates the control; the
        // wait below needs that first page, 185, to be complete.
        m_registration.emplace(ScriptedBrowser::Register());
        ASSERT_TRUE(m_registration->IsRegistered());
        PageDialogTest::SetUp();
        ASSERT_TRUE(WaitForPage(L"/185"));
        // These values decide the names checked later: the task zvquorel_ABC123 ends in the task
        // id, and the record Model K7.ini is named after the model.
        m_reminder.m_programPath = L"C:\\Program Files\\ZV\\zvquorel.exe";
        m_reminder.m_model = L"Model K7";
        m_reminder.m_taskId = L"ABC123";
        m_reminder.SetCommandLine(L"zvquorel.exe -serialno ABC123");
    }
    void TearDown() override
    {
        // The dialog goes before the registration of the control it uses, and the files go last,
        // when nothing can write them any more.
        PageDialogTest::TearDown();
        m_registration.reset();
        ZvTest::ClearTaskFolder();
        ZvTest::DeleteFolderTree(ZvTest::MakerFolder());
    }

    ScriptedBrowser Browser() const { return m_registration->Latest(); }

    // The last navigation went to an address with this ending and its document is complete.
    bool WaitForPage(const std::wstring& ending)
    {
        return ZvTest::PumpUntil(
            [&]
            {
                // Looks at the newest navigation only: a completed one further back does not count
                // while a newer one is still loading.
                std::vector<ZvTest::ScriptedNavigation> navigations = Browser().Navigations();
                return !navigations.empty() && navigations.back().completed &&
                       EndsWith(navigations.back().url, ending);
            });
    }

    void Load(UINT page)
    {
        ASSERT_TRUE(m_reminder.LoadFromResource(page));
        // The slash makes the number match whole: page 133 waits for "/133", which an address
        // ending in "/1133" does not satisfy.
        ASSERT_TRUE(WaitForPage(L"/" + std::to_wstring(page)));
    }

    // The page's own scripts do not run here: the controls they would enable are enabled at
    // once, so only the page dialog's flags decide what OK does.
    void EnableScriptSwitchedControls()
    {
        for (const wchar_t* id : kScriptSwitchedControls)
        {
            OVUtils::CUniqueComPtr<IHTMLElement> element;
            ASSERT_EQ(S_OK, m_reminder.GetElement(id, element.Put()));
            OVUtils::CUniqueBstr name(SysAllocString(L"disabled"));
            VARIANT_BOOL removed = VARIANT_FALSE;
            // The presence of the attribute disables an input whatever its value is, so it is
            // removed and not set to false.
            element->removeAttribute(name.Get(), 0, &removed);
        }
    }

    // Sets an input's disabled state and answers the one it had.
    bool SetDisabled(const std::wstring& id, bool disabled)
    {
        OVUtils::CUniqueComPtr<IHTMLElement> element;
        EXPECT_EQ(S_OK, m_reminder.GetElement(id.c_str(), element.Put()));
        OVUtils::CUniqueComPtr<IHTMLInputElement> input;
        // A failed lookup is reported as a test failure, and false is returned so that the caller
        // can go on without a null pointer.
        if (!element || FAILED(element->QueryInterface(IID_IHTMLInputElement,
                                                       reinterpret_cast<void**>(input.Put()))))
        {
            ADD_FAILURE() << "no input " << ZvTest::ToUtf8(id);
            return false;
        }
        VARIANT_BOOL was = VARIANT_FALSE;
        input->get_disabled(&was);
        input->put_disabled(disabled ? VARIANT_TRUE : VARIANT_FALSE);
        return was != VARIANT_FALSE;
    }

    // A label's click goes on to its radio, whose own entry would hide a wrong or missing entry
    // of the label: while its label is clicked the radio is disabled and hears nothing.
    void Click(const std::vector<std::wstring>& ids)
    {
        for (const std::wstring& id : ids)
        {
            auto label = kLabelledRadios.find(id);
            if (label == kLabelledRadios.end())
            {
                Browser().ClickElement(id);
                continue;
            }
            const bool wasDisabled = SetDisabled(label->second, true);
            Browser().ClickElement(id);
            // Restores the state found, so the radio can be clicked itself later in the same list,
            // as in the case that clicks onReminder and then checkBox_Reminder.
            SetDisabled(label->second, wasDisabled);
        }
    }

    std::optional<ScriptedBrowser::Registration> m_registration;
    ZvTest::ImportPatch m_shell{GetModuleHandleW(nullptr), "shell32.dll", "ShellExecuteW",
                                reinterpret_cast<void*>(&RecordShellExecuteW)};
};

// What OK led to: Nothing is no message and an open dialog, Retry is WMU_RETRY and an open dialog,
// Closed is WMU_CLOSE and an ended dialog.
enum class Outcome
{
    Nothing,
    Retry,
    Closed
};

constexpr std::nullopt_t kNoTask = std::nullopt;
using ReminderDate::kInAMonth;
using ReminderDate::kInAWeek;
using ReminderDate::kTomorrow;

// One run of the choice test. The clicks are those before OK, which the test adds itself; kNoTask
// means that no task may exist afterwards.
struct ClickCase
{
    const char* name;
    UINT page;
    bool reminderMode; // as the registration dialog sets it before the reminder page
    std::vector<std::wstring> clicks;
    Outcome outcome;
    // The interval whose day the task's trigger starts on.
    std::optional<ReminderDate::Interval> task;
    bool recordWritten;
};

// GoogleTest finds this by the argument's type and prints the name; otherwise it would dump the
// bytes of the struct.
void PrintTo(const ClickCase& c, std::ostream* out)
{
    *out << c.name;
}

class PageChoiceTest : public ScriptedPageTest, public testing::WithParamInterface<ClickCase>
{
protected:
    // Checks the task in both directions: with no interval it must not exist, with one it must
    // have a single enabled trigger.
    void ExpectTask(const std::optional<ReminderDate::Interval>& interval,
                    const ReminderDate::CDateTime& before, const ReminderDate::CDateTime& after)
    {
        ZvTest::TaskView task = ZvTest::ReadTask(L"zvquorel_ABC123");
        ASSERT_EQ(interval.has_value(), task.exists);
        if (!interval)
            return;
        std::vector<TASK_TRIGGER> enabled = ZvTest::EnabledTriggers(task);
        ASSERT_EQ(1u, enabled.size());
        // Midnight may pass while OK is handled. With the clock read on Monday before and on
        // Tuesday after, "tomorrow" may be Tuesday or Wednesday, and either start day is accepted.
        EXPECT_TRUE(ZvTest::StartsAfterInterval(enabled.front(), before, *interval) ||
                    ZvTest::StartsAfterInterval(enabled.front(), after, *interval))
            << ZvTest::StartText(enabled.front());
    }
};

// Every label and radio id decides one case; an interval shows in the day the trigger starts on.
TEST_P(PageChoiceTest, ClicksByElementIdLeadToTheChoice)
{
    const ClickCase& c = GetParam();
    m_reminder.m_reminderMode = c.reminderMode;
    Load(c.page);
    EnableScriptSwitchedControls();
    // One sink is expected: with none the clicks below would go unheard, and with two each would
    // be handled twice.
    EXPECT_EQ(1u, Browser().DocumentEventSinkCount());
    Click(c.clicks);
    const ReminderDate::CDateTime before = ReminderDate::CurrentLocalTime();
    Browser().ClickElement(L"ButtonOK");
    const ReminderDate::CDateTime after = ReminderDate::CurrentLocalTime();

    switch (c.outcome)
    {
    case Outcome::Nothing:
        EXPECT_THAT(m_parent.messages, IsEmpty());
        EXPECT_FALSE(PageDialogEnded());
        break;
    case Outcome::Retry:
        EXPECT_THAT(m_parent.messages, ElementsAre(WMU_RETRY));
        EXPECT_FALSE(PageDialogEnded());
        break;
    case Outcome::Closed:
        EXPECT_THAT(m_parent.messages, ElementsAre(WMU_CLOSE));
        EXPECT_TRUE(PageDialogEnded());
        break;
    }
    ExpectTask(c.task, before, after);
    EXPECT_EQ(c.recordWritten,
              GetFileAttributesW((ZvTest::MakerFolder() + L"\\zvquorel\\Model K7.ini").c_str()) !=
                  INVALID_FILE_ATTRIBUTES);
}

// On page 133 an interval counts only after "remind later": onCheckWeek alone leaves OK without
// effect, and choosing "remind later" again drops the interval chosen before. A later retry
// replaces an interval, and "don't remind" closes the dialog with a record and no task.
INSTANTIATE_TEST_SUITE_P(
    NoConnectionPage, PageChoiceTest,
    testing::Values(
        ClickCase{"OkBeforeAnyChoice", 133, false, {}, Outcome::Nothing, kNoTask, false},
        ClickCase{"RetryLabel", 133, false, {L"onRetry"}, Outcome::Retry, kNoTask, false},
        ClickCase{"RetryRadio", 133, false, {L"checkBox_Retry"}, Outcome::Retry, kNoTask, false},
        ClickCase{
            "RemindLaterAlone", 133, false, {L"onReminder"}, Outcome::Nothing, kNoTask, false},
        ClickCase{"IntervalWithoutRemindLater",
                  133,
                  false,
                  {L"onCheckWeek"},
                  Outcome::Nothing,
                  kNoTask,
                  false},
        ClickCase{"RemindLaterAgainClearsTheInterval",
                  133,
                  false,
                  {L"onReminder", L"onCheckWeek", L"checkBox_Reminder"},
                  Outcome::Nothing,
                  kNoTask,
                  false},
        ClickCase{"RemindLaterRadioThenTomorrowRadio",
                  133,
                  false,
                  {L"checkBox_Reminder", L"checkBox_Tom"},
                  Outcome::Closed,
                  kTomorrow,
                  false},
        ClickCase{"RemindLaterThenAWeekRadio",
                  133,
                  false,
                  {L"onReminder", L"checkBox_Week"},
                  Outcome::Closed,
                  kInAWeek,
                  false},
        ClickCase{"RemindLaterThenAMonthLabel",
                  133,
                  false,
                  {L"onReminder", L"onCheckMonth"},
                  Outcome::Closed,
                  kInAMonth,
                  false},
        ClickCase{"DontRemindLabel", 133, false, {L"onCheckDont"}, Outcome::Closed, kNoTask, true},
        ClickCase{"IntervalThenRetry",
                  133,
                  false,
                  {L"onReminder", L"onCheckTom", L"onRetry"},
                  Outcome::Retry,
                  kNoTask,
                  false}),
    [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

// Here the interval needs no "remind later" before it, so onCheckWeek alone closes the dialog with
// a task. In the last case checkBox_Dont outlasts the interval clicked after it: the record is
// written and no task is made.
INSTANTIATE_TEST_SUITE_P(
    ReminderPage, PageChoiceTest,
    testing::Values(
        ClickCase{"OkBeforeAnyChoice", 131, true, {}, Outcome::Nothing, kNoTask, false},
        ClickCase{"TomorrowLabel", 131, true, {L"onCheckTom"}, Outcome::Closed, kTomorrow, false},
        ClickCase{"AWeekLabel", 131, true, {L"onCheckWeek"}, Outcome::Closed, kInAWeek, false},
        ClickCase{"AMonthRadio", 131, true, {L"checkBox_Month"}, Outcome::Closed, kInAMonth, false},
        ClickCase{"DontRemindRadioThenAnInterval",
                  131,
                  true,
                  {L"checkBox_Dont", L"onCheckWeek"},
                  Outcome::Closed,
                  kNoTask,
                  true}),
    [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(ScriptedPageTest, RetryAndBackButtonsReachTheDialog)
{
    Load(177);
    EXPECT_TRUE(Browser().ClickElement(L"RetryOK"));
    EXPECT_THAT(m_parent.messages, ElementsAre(WMU_RETRY));
    Load(178);
    EXPECT_TRUE(Browser().ClickElement(L"BackOK"));
    EXPECT_THAT(m_parent.messages, ElementsAre(WMU_RETRY, WMU_BACK));
    EXPECT_FALSE(PageDialogEnded());
}

TEST_F(ScriptedPageTest, RegisterLinkOpensTheSiteAndItsOwnNavigationIsCancelled)
{
    Load(133);
    const size_t navigations = Browser().Navigations().size();
    // False is the answer of a click whose default action was cancelled; the buttons of the test
    // above answer true. The unchanged navigation count confirms that the link was not followed.
    EXPECT_FALSE(Browser().ClickElement(L"onClickRegister"));
    EXPECT_THAT(g_opened, ElementsAre(RegistrationSite::kRegistrationSiteRootUrl));
    EXPECT_EQ(navigations, Browser().Navigations().size());
    EXPECT_THAT(m_parent.messages, IsEmpty());
}

// A click matches by the element clicked itself, not by an element around it.
TEST_F(ScriptedPageTest, AClickInsideAMatchedElementMatchesNothing)
{
    m_registration->Latest().SetPage(
        L"http://pages.example/ids",
        L"<html><body><button id=\"BackOK\"><b id=\"Inner\">Back</b></button>"
        L"<button><b>Back</b></button></body></html>");
    ASSERT_TRUE(ZvTest::NavigateTo(m_reminder, L"http://pages.example/ids"));
    ASSERT_TRUE(WaitForPage(L"/ids"));
    // The click bubbles up to the button, but its source is the inner element, whose id leads to
    // no action.
    Browser().ClickElement(L"Inner");
    EXPECT_THAT(m_parent.messages, IsEmpty());
    Browser().ClickElement(L"BackOK");
    EXPECT_THAT(m_parent.messages, ElementsAre(WMU_BACK));
}

// Before any navigation the outgoing document's page events are let go, also for a navigation
// that is then cancelled; the next completed page connects its own.
TEST_F(ScriptedPageTest, PageEventsAreConnectedPerCompletedPageAndLetGoBeforeANavigation)
{
    Load(133);
    EXPECT_EQ(1u, Browser().DocumentEventSinkCount());
    Browser().NavigateFromPage(L"app:ok");
    EXPECT_TRUE(Browser().Navigations().back().cancelled);
    EXPECT_EQ(0u, Browser().DocumentEventSinkCount());
    Load(131);
    EXPECT_EQ(1u, Browser().DocumentEventSinkCount());
}

TEST_F(ScriptedPageTest, TheClosedDialogLeavesNoBrowserObjectBehind)
{
    Load(175);
    // The click puts event handling to work before the close, so a reference it kept would show in
    // the counts below.
    Browser().ClickElement(L"ChangeSelection");
    m_reminder.DestroyWindow();
    // Gives releases that arrive through the message queue a chance to run before the counting.
    ZvTest::PumpFor(20);
    ZvTest::ScriptedLiveObjects live = ScriptedBrowser::LiveObjects();
    EXPECT_EQ(0, live.controls);
    EXPECT_EQ(0, live.documents);
    EXPECT_EQ(0, live.elements);
    EXPECT_EQ(0, live.eventObjects);
    EXPECT_EQ(0, live.windows);
}

TEST_F(ScriptedPageTest, InvitationLinksAreCancelledAndAnswered)
{
    Load(175);
    struct Case
    {
        const wchar_t* url;
        std::vector<UINT> messages;
        std::vector<std::wstring> opened;
    };
    // The two letters after "cb" are the country code: app:cbAT sends WMU_COUNTRY and stores AT.
    // The privacy link opens an address and sends no message.
    for (const Case& c : {Case{L"app:cbAT", {WMU_COUNTRY}, {}}, Case{L"app:ok", {WMU_REGISTER}, {}},
                          Case{L"app:product", {WMU_PRODUCT_INFO}, {}},
                          Case{L"app:privacy", {}, {RegistrationSite::kPrivacyPageUrl}}})
    {
        SCOPED_TRACE(ZvTest::ToUtf8(c.url));
        m_parent.messages.clear();
        g_opened.clear();
        Browser().NavigateFromPage(c.url);
        // The four addresses differ, so the newest navigation matching this one cannot be left
        // over from the round before.
        ASSERT_TRUE(ZvTest::PumpUntil([&] { return Browser().Navigations().back().url == c.url; }));
        EXPECT_TRUE(Browser().Navigations().back().cancelled);
        EXPECT_EQ(c.messages, m_parent.messages);
        EXPECT_EQ(c.opened, g_opened);
    }
    EXPECT_EQ(L"AT", m_reminder.m_countryCode);
    // Allows 50 ms for a navigation that slipped through to show up before the address is read.
    ZvTest::PumpFor(50);
    EXPECT_TRUE(EndsWith(Browser().LocationUrl(), L"/175"));
}

// What the page's selection script would read when it runs.
struct SelectionSeen
{
    int clicks = 0;
    std::wstring text;
    std::wstring html;
};

class CountryPreselectionTest : public ScriptedPageTest
{
protected:
    void WatchSelection()
    {
        // Runs when the element is clicked and reads it at that moment, so a click sent before the
        // text was set would be seen with the old text.
        m_registration->Latest().SetClickScript(
            L"ChangeSelection",
            [this]
            {
                ++m_seen.clicks;
                // "?" marks an element that was not found, which differs from the empty text
                // expected for an empty country code.
                m_seen.text = Browser().GetElementText(L"ChangeSelection").value_or(L"?");
                m_seen.html = Browser().GetInnerHtml(L"ChangeSelection").value_or(L"?");
            });
    }
    SelectionSeen m_seen;
};

TEST_F(CountryPreselectionTest, TheInvitationPageGetsTheCodeAsTextAndThenAClick)
{
    WatchSelection();
    struct Case
    {
        const wchar_t* code;
        const wchar_t* html;
    };
    // Markup in the code stays text; the page then finds no such country and selects "Other".
    for (const Case& c :
         {Case{L"DE", L"DE"}, Case{L"", L""},
          Case{L"<img src=x onerror=alert(1)>DE", L"&lt;img src=x onerror=alert(1)&gt;DE"}})
    {
        SCOPED_TRACE(ZvTest::ToUtf8(c.code));
        m_seen = SelectionSeen{};
        m_reminder.m_countryCode = c.code;
        Load(175);
        EXPECT_EQ(1, m_seen.clicks);
        // Text and markup are compared together: a code written as text reads back escaped in the
        // markup, while one written as HTML would have become an image element followed by DE.
        EXPECT_EQ(c.code, m_seen.text);
        EXPECT_EQ(c.html, m_seen.html);
    }
}

TEST_F(CountryPreselectionTest, OnlyAddressesEndingInTheInvitationIdArePreselected)
{
    // The element starts out with AL, so a page left alone still reads AL afterwards and a
    // preselected one reads FR.
    const std::wstring page = L"<html><body><span id=\"ChangeSelection\">AL</span></body></html>";
    struct Case
    {
        const wchar_t* url;
        int clicks;
    };
    m_reminder.m_countryCode = L"FR";
    // The ending is matched without a slash: "p175" counts, while "1750" only contains the id. The
    // short address "a/175" ends in it too and is still left alone.
    for (const Case& c :
         {Case{L"http://pages.example/p175", 1}, Case{L"http://pages.example/1750", 0},
          Case{L"http://pages.example/176", 0}, Case{L"a/175", 0}})
    {
        SCOPED_TRACE(ZvTest::ToUtf8(c.url));
        m_registration->Latest().SetPage(c.url, page);
        WatchSelection();
        m_seen = SelectionSeen{};
        ASSERT_TRUE(ZvTest::NavigateTo(m_reminder, c.url));
        ASSERT_TRUE(WaitForPage(c.url));
        EXPECT_EQ(c.clicks, m_seen.clicks);
        EXPECT_EQ(c.clicks == 1 ? L"FR" : L"AL", Browser().GetElementText(L"ChangeSelection"));
    }
    // The blank first page and the other local pages leave the list alone.
    Load(133);
    // The last round reset the record and counted no click, so 0 here speaks for page 133 as well.
    EXPECT_EQ(0, m_seen.clicks);
}

} // namespace
