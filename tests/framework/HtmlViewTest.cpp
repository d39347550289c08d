// The HTML view on Wine's own WebBrowser control: its window, the control inside it, the routed
// navigations and host questions, and the view's end with its window.
#include "Application.h"
#include "BrowserTestSupport.h"
#include "ComObjectCount.h"
#include "HtmlView.h"
#include "ModuleState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ZvTest::CountChildWindows;
using ZvTest::PumpPending;
using ZvTest::PumpUntil;
using ZvTest::WindowRectIn;

namespace
{

const UINT kViewId = 1234;

// Answers the control's questions itself and notes each one. The flag given to the constructor is
// set by the destructor and has to outlive the view.
class RecordingView : public CHtmlView
{
public:
    explicit RecordingView(bool* deleted = nullptr) : m_deleted(deleted) {}
    ~RecordingView() override
    {
        if (m_deleted != nullptr)
            *m_deleted = true;
    }

    std::vector<std::wstring> navigations;
    std::vector<std::wstring> translatedUrls;
    int hostInfoCalls = 0;

    void OnBeforeNavigate2(LPCWSTR url, DWORD, LPCWSTR, const std::vector<BYTE>&, LPCWSTR,
                           BOOL* cancel) override
    {
        navigations.push_back(url);
        if (std::wstring(url).rfind(L"app:", 0) == 0)
            *cancel = TRUE;
    }
    HRESULT OnTranslateUrl(DWORD, OLECHAR* urlIn, OLECHAR**) override
    {
        translatedUrls.push_back(urlIn);
        // S_FALSE says that the URL stays as it is, so the output pointer needs no value.
        return S_FALSE;
    }
    HRESULT OnGetHostInfo(DOCHOSTUIINFO*) override
    {
        ++hostInfoCalls;
        return S_OK;
    }

private:
    bool* m_deleted;
};

class HtmlViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(CoInitialize(nullptr), S_OK);
        AfxEnableControlContainer();
        const RECT area = {0, 0, 400, 300};
        ASSERT_TRUE(
            m_parent.CreateEx(0, nullptr, L"view parent", WS_OVERLAPPEDWINDOW, area, nullptr, 0));
    }

    void TearDown() override
    {
        m_parent.DestroyWindow();
        // One test clears the hosting flag in the module state, which outlives the fixture.
        // Setting it again keeps that change from reaching later tests.
        AfxEnableControlContainer();
        CoUninitialize();
    }

    // A view the window's end deletes.
    RecordingView* CreateView(bool* deleted = nullptr)
    {
        auto* view = new RecordingView(deleted);
        if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, kArea, &m_parent, kViewId))
        {
            // The window deletes the view only after a successful Create. After a failure the
            // object still belongs to this function.
            delete view;
            return nullptr;
        }
        return view;
    }

    // 200 wide and 100 high. The offset of 5, 10 is deliberately not zero, so that a control
    // placed in the parent's coordinates instead of the view's would be noticed.
    const RECT kArea = {5, 10, 205, 110};
    CWnd m_parent;
};

TEST_F(HtmlViewTest, IsAChildWindowWithTheControlOverItsWholeClientArea)
{
    RecordingView* view = CreateView();
    ASSERT_NE(view, nullptr);
    EXPECT_STREQ(view->GetRuntimeClass()->m_lpszClassName, "CHtmlView");
    EXPECT_TRUE(view->IsKindOf(&CWnd::s_runtimeClass));
    EXPECT_EQ(view->GetDlgCtrlID(), static_cast<int>(kViewId));
    EXPECT_EQ(::GetParent(view->m_hWnd), m_parent.m_hWnd);
    ASSERT_NE(view->GetBrowser(), nullptr);

    const HWND control = ::GetWindow(view->m_hWnd, GW_CHILD);
    ASSERT_NE(control, nullptr);
    // In the view's coordinates the control has to cover 0, 0 to 200, 100: the size of kArea
    // without its offset.
    RECT placed = WindowRectIn(control, view->m_hWnd);
    EXPECT_EQ(placed.left, 0);
    EXPECT_EQ(placed.top, 0);
    EXPECT_EQ(placed.right, 200);
    EXPECT_EQ(placed.bottom, 100);

    view->MoveWindow(0, 0, 320, 150);
    placed = WindowRectIn(control, view->m_hWnd);
    EXPECT_EQ(placed.right - placed.left, 320);
    EXPECT_EQ(placed.bottom - placed.top, 150);
}

TEST_F(HtmlViewTest, NavigationsReachOnBeforeNavigate2AndACancelledOneGoesNoFurther)
{
    RecordingView* view = CreateView();
    ASSERT_NE(view, nullptr);
    view->Navigate2(L"app:Minimise");
    ASSERT_TRUE(PumpUntil([&] { return !view->navigations.empty(); }));
    // The handler has run, but a navigation that went on in spite of the cancel would show only
    // later. Pumping what is left gives it the chance to appear as a second entry or as a
    // document.
    PumpPending();
    EXPECT_EQ(view->navigations, std::vector<std::wstring>({L"app:Minimise"}));
    EXPECT_FALSE(view->GetHtmlDocument());

    view->Navigate2(L"res://zvquorelUI.dll/175", navNoReadFromCache);
    // The list still holds the cancelled navigation, so the second entry is the new one.
    ASSERT_TRUE(PumpUntil([&] { return view->navigations.size() == 2; }));
    EXPECT_EQ(view->navigations.back(), L"res://zvquorelUI.dll/175");
}

TEST_F(HtmlViewTest, HostQuestionsOfTheControlReachTheViewsHandlers)
{
    RecordingView* view = CreateView();
    ASSERT_NE(view, nullptr);
    OVUtils::CUniqueComPtr<IOleObject> object;
    // Takes the way the control itself takes: from its IOleObject to the client site it was given,
    // and from there to the host's handler. Calling the view's methods directly would not show
    // that the site is connected.
    ASSERT_EQ(view->GetBrowser()->QueryInterface(IID_IOleObject, object.PutVoid()), S_OK);
    OVUtils::CUniqueComPtr<IOleClientSite> site;
    ASSERT_EQ(object->GetClientSite(site.Put()), S_OK);
    OVUtils::CUniqueComPtr<IDocHostUIHandler> handler;
    ASSERT_EQ(site->QueryInterface(IID_IDocHostUIHandler, handler.PutVoid()), S_OK);

    // An array and not a pointer to a literal, because TranslateUrl takes a non-const string.
    wchar_t url[] = L"https://register.example/";
    OLECHAR* out = nullptr;
    EXPECT_EQ(handler->TranslateUrl(0, url, &out), S_FALSE);
    EXPECT_EQ(view->translatedUrls, std::vector<std::wstring>({url}));
    DOCHOSTUIINFO info = {};
    info.cbSize = sizeof(info);
    EXPECT_EQ(handler->GetHostInfo(&info), S_OK);
    EXPECT_EQ(view->hostInfoCalls, 1);
}

TEST_F(HtmlViewTest, TheViewGoesWithItsWindowAndTakesTheControlWithIt)
{
    bool deleted = false;
    RecordingView* view = CreateView(&deleted);
    ASSERT_NE(view, nullptr);
    // The view alone would count as 1, so anything above that includes a window of the control
    // inside it.
    EXPECT_GT(CountChildWindows(m_parent.m_hWnd), 1);
    // The exact count before the end gives the zero below its meaning: the objects were counted
    // and then released.
    EXPECT_EQ(ComObjectCount::Live(), 2);
    ::DestroyWindow(view->m_hWnd);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(ComObjectCount::Live(), 0);
    EXPECT_EQ(CountChildWindows(m_parent.m_hWnd), 0);
}

TEST_F(HtmlViewTest, CreationFailsWithoutAWindowWhenTheControlCannotBeHosted)
{
    {
        // Confined to this block, so that the second attempt further down fails because hosting is
        // switched off and not because of this class.
        ZvTest::FailingBrowserClass failing;
        ASSERT_TRUE(failing.Registered());
        bool deleted = false;
        // A view on the stack works here only because Create is expected to fail. After a success
        // the window's end would delete an object that new did not create.
        RecordingView view(&deleted);
        EXPECT_FALSE(view.Create(nullptr, nullptr, WS_CHILD, kArea, &m_parent, kViewId));
        EXPECT_FALSE(deleted) << "a failed creation leaves the object to its creator";
        EXPECT_EQ(view.m_hWnd, nullptr);
    }
    AfxGetModuleState()->m_controlContainerEnabled = false;
    RecordingView view;
    EXPECT_FALSE(view.Create(nullptr, nullptr, WS_CHILD, kArea, &m_parent, kViewId));
    EXPECT_EQ(CountChildWindows(m_parent.m_hWnd), 0);
    EXPECT_EQ(ComObjectCount::Live(), 0);
}

TEST_F(HtmlViewTest, AMouseActivationGivesTheViewTheFocus)
{
    RecordingView* view = CreateView();
    ASSERT_NE(view, nullptr);
    m_parent.ShowWindow(SW_SHOW);
    ::SetFocus(m_parent.m_hWnd);
    // Sent directly, without a real click. The low word of the last argument says that the mouse
    // was over the client area.
    const LRESULT result = view->SendMessage(
        WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(m_parent.m_hWnd), MAKELPARAM(HTCLIENT, 0));
    EXPECT_EQ(result, MA_ACTIVATE);
    const HWND focus = ::GetFocus();
    // Either place is right: the view may keep the focus or pass it on to a window of the control.
    EXPECT_TRUE(focus == view->m_hWnd || ::IsChild(view->m_hWnd, focus));
    // The control's active object, announced while it took the focus, is let go as well.
    m_parent.DestroyWindow();
    EXPECT_EQ(ComObjectCount::Live(), 0);
}

TEST_F(HtmlViewTest, KeysOutsideTheControlAreNotTranslated)
{
    RecordingView* view = CreateView();
    ASSERT_NE(view, nullptr);
    // A key for the parent is not the view's business. FALSE leaves it to the normal message
    // dispatch; TRUE would swallow it.
    MSG key = {m_parent.m_hWnd, WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_FALSE(view->PreTranslateMessage(&key));
    key.hwnd = ::GetWindow(view->m_hWnd, GW_CHILD);
    // Now the window is the control's, but the message is no key, so the view has to let this one
    // pass as well.
    key.message = WM_MOUSEMOVE;
    EXPECT_FALSE(view->PreTranslateMessage(&key));
}

} // namespace
