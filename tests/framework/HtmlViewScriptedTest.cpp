// The HTML view on the scripted WebBrowser control of the tests: every event it routes with its
// arguments, the current document, the focus and an exact teardown, also from inside an event.
#include "Application.h"
#include "BrowserTestSupport.h"
#include "ComObjectCount.h"
#include "HtmlView.h"
#include "ScriptedBrowser.h"

#include <gtest/gtest.h>
#include <mshtml.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using ZvTest::PumpUntil;
using ZvTest::ScriptedBrowser;
using ZvTest::ScriptedCompletion;

namespace
{

const wchar_t kPageUrl[] = L"https://register.zevrane.example/page";

// Owns copies of the handler's arguments, so a test can compare them after the event has returned
// and its buffers are gone.
struct SeenNavigation
{
    std::wstring url;
    DWORD flags;
    std::wstring targetFrame;
    std::vector<BYTE> postData;
    std::wstring headers;
};

// Records each call before it fails, so a test can tell a handler that threw from one that was not
// reached. The flags are set by the test before it triggers the event.
class RecordingView : public CHtmlView
{
public:
    std::vector<SeenNavigation> navigations;
    std::vector<std::pair<long, long>> progress;
    std::vector<std::wstring> completed;
    int newWindows = 0;
    bool newWindowHadDispatchSlot = false;
    bool refuseNewWindows = false;
    bool destroyOnComplete = false;
    // Every handler fails after it has recorded its call.
    bool throwFromHandlers = false;
    std::vector<std::wstring> translated;
    // Set to true by the destructor. It points into the fixture, which has to outlive the view,
    // because the view itself cannot be asked once it is gone.
    bool* deleted = nullptr;

    ~RecordingView() override
    {
        if (deleted != nullptr)
            *deleted = true;
    }

    void OnBeforeNavigate2(LPCWSTR url, DWORD flags, LPCWSTR targetFrame,
                           const std::vector<BYTE>& postData, LPCWSTR headers, BOOL*) override
    {
        navigations.push_back({url, flags, targetFrame, postData, headers});
        FailIfAsked();
    }
    void OnProgressChange(long value, long maximum) override
    {
        progress.emplace_back(value, maximum);
        FailIfAsked();
    }
    void OnDocumentComplete(LPCWSTR url) override
    {
        completed.push_back(url);
        if (destroyOnComplete)
            DestroyWindow();
        FailIfAsked();
    }
    // Hands the answer to the base class, so the default translation is what the control gets.
    // With throwFromHandlers set, this return is not reached.
    HRESULT OnTranslateUrl(DWORD translation, OLECHAR* urlIn, OLECHAR** urlOut) override
    {
        translated.push_back(urlIn);
        FailIfAsked();
        return CHtmlView::OnTranslateUrl(translation, urlIn, urlOut);
    }
    void FailIfAsked() const
    {
        if (throwFromHandlers)
            throw std::runtime_error("handler failed");
    }
    void OnNewWindow2(IDispatch** newDispatch, BOOL* cancel) override
    {
        ++newWindows;
        // The event has to offer a place for a new browser's dispatch pointer, and that place has
        // to be null on entry. The flag holds the finding of the latest call only.
        newWindowHadDispatchSlot = newDispatch != nullptr && *newDispatch == nullptr;
        *cancel = refuseNewWindows;
    }
};

class HtmlViewScriptedTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // S_FALSE would mean that COM is already initialised on this thread, so insisting on S_OK
        // also catches an earlier test that did not balance its call.
        ASSERT_EQ(CoInitialize(nullptr), S_OK);
        AfxEnableControlContainer();
        // Has to come before the view is created: Create asks for the WebBrowser control, and the
        // registration makes the scripted one answer.
        m_registration.emplace(ScriptedBrowser::Register());
        ASSERT_TRUE(m_registration->IsRegistered());
        const RECT area = {0, 0, 400, 300};
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, L"view parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                      area, nullptr, 0));
        // Created with new because the view deletes itself when its window ends. The fixture has
        // no delete for it.
        m_view = new RecordingView;
        m_view->deleted = &m_viewDeleted;
        const RECT viewArea = {0, 0, 300, 200};
        ASSERT_TRUE(
            m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, viewArea, &m_parent, 7));
    }

    void TearDown() override
    {
        // The view is a child window, so it goes with the parent here, while the control's
        // registration and COM are both still there for its teardown.
        m_parent.DestroyWindow();
        m_registration.reset();
        CoUninitialize();
    }

    ScriptedBrowser Browser() const { return m_registration->Latest(); }

    // Optional so that its lifetime can lie inside that of COM: filled after CoInitialize and
    // reset before CoUninitialize, which a plain member could not do.
    std::optional<ScriptedBrowser::Registration> m_registration;
    CWnd m_parent;
    // Dangles once the view's window has been destroyed. From then on a test has to look at
    // m_viewDeleted.
    RecordingView* m_view = nullptr;
    bool m_viewDeleted = false;
};

TEST_F(HtmlViewScriptedTest, EveryEventReachesItsHandlerWithItsArguments)
{
    Browser().SetLoadProgress({{10, 100}, {100, 100}});
    // The zero in the middle shows that the data travels by its length. Treated as a string it
    // would end after "a=1", 3 bytes instead of 5.
    const char post[] = {'a', '=', '1', '\0', 'b'};
    m_view->Navigate2(kPageUrl, navNoReadFromCache, L"_top", L"X-Test: 1\r\n",
                      const_cast<char*>(post), sizeof(post));
    // Completion is the last event of the scripted load, so once it has arrived the navigation and
    // both progress steps have been recorded too.
    ASSERT_TRUE(PumpUntil([&] { return !m_view->completed.empty(); }));

    ASSERT_EQ(m_view->navigations.size(), 1u);
    const SeenNavigation& navigation = m_view->navigations.front();
    EXPECT_EQ(navigation.url, kPageUrl);
    EXPECT_EQ(navigation.flags, static_cast<DWORD>(navNoReadFromCache));
    EXPECT_EQ(navigation.targetFrame, L"_top");
    EXPECT_EQ(navigation.postData, std::vector<BYTE>(post, post + sizeof(post)));
    EXPECT_EQ(navigation.headers, L"X-Test: 1\r\n");
    EXPECT_EQ(m_view->progress, (std::vector<std::pair<long, long>>{{10, 100}, {100, 100}}));
    EXPECT_EQ(m_view->completed, std::vector<std::wstring>({kPageUrl}));

    // The result is the cancel flag as the handler left it: false while new windows are allowed,
    // true once they are refused. Both calls count, hence the 2 below.
    EXPECT_FALSE(Browser().FireNewWindow2());
    m_view->refuseNewWindows = true;
    EXPECT_TRUE(Browser().FireNewWindow2());
    EXPECT_EQ(m_view->newWindows, 2);
    EXPECT_TRUE(m_view->newWindowHadDispatchSlot);
}

TEST_F(HtmlViewScriptedTest, TheCurrentDocumentIsTheControlsAndOwnedByTheCaller)
{
    // Before the first navigation there is no document, and the view answers with an empty
    // pointer.
    EXPECT_FALSE(m_view->GetHtmlDocument());
    Browser().SetPage(kPageUrl, L"<html><body><p id=text>Hello</p></body></html>");
    m_view->Navigate2(kPageUrl);
    ASSERT_TRUE(PumpUntil([&] { return !m_view->completed.empty(); }));
    {
        // The inner scope releases both pointers before the count below. The one document still
        // alive is then the one the control itself holds; a 2 would mean that the view had kept or
        // leaked a reference.
        OVUtils::CUniqueComPtr<IDispatch> document = m_view->GetHtmlDocument();
        ASSERT_TRUE(document);
        OVUtils::CUniqueComPtr<IHTMLDocument2> html;
        EXPECT_EQ(document->QueryInterface(IID_IHTMLDocument2, html.PutVoid()), S_OK);
    }
    EXPECT_EQ(ScriptedBrowser::LiveObjects().documents, 1) << "no reference left behind";
}

TEST_F(HtmlViewScriptedTest, FocusGoesIntoTheControlAndItsWindowFollowsTheViewsSize)
{
    EXPECT_FALSE(Browser().IsUIActive());
    m_view->SetFocus();
    EXPECT_TRUE(Browser().IsUIActive());
    // The focus has to land in the control's window, not stay on the view's, otherwise typed keys
    // would not reach the page.
    EXPECT_EQ(::GetFocus(), Browser().Window());

    m_view->MoveWindow(0, 0, 250, 120);
    // Measured relative to the view, so a control that fills it starts at 0, 0 and ends at the new
    // size, 250 by 120. The earlier size was 300 by 200.
    const RECT placed = ZvTest::WindowRectIn(Browser().Window(), m_view->m_hWnd);
    EXPECT_EQ(placed.left, 0);
    EXPECT_EQ(placed.top, 0);
    EXPECT_EQ(placed.right, 250);
    EXPECT_EQ(placed.bottom, 120);
}

TEST_F(HtmlViewScriptedTest, TheViewsEndDisconnectsDeactivatesClosesAndReleasesTheControl)
{
    // Taken before the view goes, so that the control's state can still be queried after its end.
    ScriptedBrowser browser = Browser();
    // These three checks make the later ones meaningful: a control that had not been connected
    // would pass them without any teardown.
    EXPECT_TRUE(browser.HasClientSite());
    EXPECT_TRUE(browser.IsInPlaceActive());
    EXPECT_EQ(browser.EventSinkCount(), 1u);
    m_view->DestroyWindow();
    EXPECT_TRUE(m_viewDeleted);
    EXPECT_EQ(browser.EventSinkCount(), 0u);
    EXPECT_FALSE(browser.IsInPlaceActive());
    EXPECT_FALSE(browser.HasClientSite());
    EXPECT_FALSE(browser.IsAlive());
    EXPECT_EQ(ScriptedBrowser::LiveObjects().windows, 0);
    EXPECT_EQ(ComObjectCount::Live(), 0);
}

TEST_F(HtmlViewScriptedTest, AViewThatGoesInsideAnEventLeavesNothingBehind)
{
    ScriptedBrowser browser = Browser();
    m_view->destroyOnComplete = true;
    m_view->Navigate2(kPageUrl);
    // Waits on the fixture's flag and not on anything in the view, since the view is deleted while
    // the messages are pumped.
    ASSERT_TRUE(PumpUntil([&] { return m_viewDeleted; }));
    EXPECT_FALSE(browser.IsAlive());
    EXPECT_EQ(ScriptedBrowser::LiveObjects().controls, 0);
    EXPECT_EQ(ScriptedBrowser::LiveObjects().documents, 0);
    EXPECT_EQ(ComObjectCount::Live(), 0);
}

TEST_F(HtmlViewScriptedTest, AHandlersErrorNeverTravelsBackIntoTheControl)
{
    m_view->throwFromHandlers = true;
    // Holds the completion back until CompletePending, so that the event fires inside a call that
    // EXPECT_NO_THROW encloses and not somewhere in a message loop.
    Browser().SetCompletion(ScriptedCompletion::Held);
    EXPECT_NO_THROW(m_view->Navigate2(kPageUrl));
    EXPECT_NO_THROW(Browser().ScriptProgress(10, 100));
    EXPECT_NO_THROW(Browser().ScriptProgress(100, 100));
    bool completed = false;
    EXPECT_NO_THROW(completed = Browser().CompletePending());
    EXPECT_TRUE(completed);
    // The control went on after each failed handler.
    EXPECT_EQ(m_view->translated, std::vector<std::wstring>({kPageUrl}));
    EXPECT_EQ(m_view->navigations.size(), 1u);
    EXPECT_EQ(m_view->progress.size(), 2u);
    EXPECT_EQ(m_view->completed, std::vector<std::wstring>({kPageUrl}));
    // The handler threw before it could return anything, so this S_FALSE was supplied on the way
    // back to the control. It means "not translated", and the load goes on with the URL as it was.
    EXPECT_EQ(Browser().Translations().back().result, S_FALSE);
}

} // namespace
