// The browser control on Wine's own WebBrowser control, which loads no document: creation over
// the placeholder, navigations that start the bar and the status text, an "app:" command carried
// out, and the control's end with its dialog.
#include "BrowserControlTestSupport.h"
#include "BrowserTestDialog.h"
#include "BrowserTestSupport.h"
#include "ComObjectCount.h"
#include "FrameworkString.h"

#include "Application.h"
#include "resource.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ZvTest::TextOf;

namespace
{

// Sets COM up for each test on its thread and undoes it afterwards. The dialogs are local to the
// tests, so they and their controls are gone before CoUninitialize runs.
class HtmlCtrlOnWineTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(ZvTest::PrepareBrowserControlThread(), S_OK); }
    void TearDown() override { CoUninitialize(); }
};

TEST_F(HtmlCtrlOnWineTest, TakesThePlaceholdersPlaceAndIdAndIsAControlNotAView)
{
    ZvTest::BrowserTestDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_BROWSER_TEST_DIALOG));
    const HWND placeholder = ::GetDlgItem(dialog.m_hWnd, IDC_BROWSER_PLACEHOLDER);
    // Measured now, because a successful creation destroys the placeholder.
    const RECT expected = ZvTest::WindowRectIn(placeholder, dialog.m_hWnd);

    // No control in the dialog has this id. The failed call must leave no window behind and the
    // placeholder untouched, or the second call could not succeed.
    EXPECT_FALSE(dialog.m_browser.CreateOverPlaceholder(4321, &dialog));
    EXPECT_EQ(dialog.m_browser.m_hWnd, nullptr);
    ASSERT_TRUE(dialog.m_browser.CreateOverPlaceholder(IDC_BROWSER_PLACEHOLDER, &dialog));
    EXPECT_FALSE(::IsWindow(placeholder));
    EXPECT_EQ(::GetDlgItem(dialog.m_hWnd, IDC_BROWSER_PLACEHOLDER), dialog.m_browser.m_hWnd);
    // 0x50000000 is WS_CHILD (0x40000000) plus WS_VISIBLE (0x10000000) and nothing else, so no
    // border or scroll bar style is present.
    EXPECT_EQ(dialog.m_browser.GetStyle(), 0x50000000u);
    const RECT placed = ZvTest::WindowRectIn(dialog.m_browser.m_hWnd, dialog.m_hWnd);
    EXPECT_EQ(placed.left, expected.left);
    EXPECT_EQ(placed.top, expected.top);
    EXPECT_EQ(placed.right, expected.right);
    EXPECT_EQ(placed.bottom, expected.bottom);
    EXPECT_NE(::GetWindow(dialog.m_browser.m_hWnd, GW_CHILD), nullptr) << "the control inside";

    EXPECT_STREQ(dialog.m_browser.GetRuntimeClass()->m_lpszClassName, "CHtmlCtrl");
    EXPECT_EQ(dialog.m_browser.GetRuntimeClass()->m_pBaseClass, &CHtmlView::s_runtimeClass);
    EXPECT_NE(DynamicDowncast<CHtmlView>(&dialog.m_browser), nullptr);
    // The counterpart: the cast must refuse a window of another class, or the successful cast
    // above would prove little.
    EXPECT_EQ(DynamicDowncast<CHtmlCtrl>(static_cast<CWnd*>(&dialog.m_progress)), nullptr);
    // Default processing, not a view's grab of the focus.
    EXPECT_EQ(dialog.m_browser.SendMessage(WM_MOUSEACTIVATE,
                                           reinterpret_cast<WPARAM>(dialog.m_hWnd),
                                           MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
              MA_ACTIVATE);
    EXPECT_NE(::GetFocus(), dialog.m_browser.m_hWnd);
}

TEST_F(HtmlCtrlOnWineTest, TakesThePlaceholdersPlaceInADialogLaidOutRightToLeft)
{
    ZvTest::BrowserTestDialog dialog(IDD_BROWSER_TEST_DIALOG_RTL);
    ASSERT_TRUE(dialog.Create(IDD_BROWSER_TEST_DIALOG_RTL));
    // Makes sure the template really produced a mirrored dialog; otherwise this would only repeat
    // the left-to-right case.
    ASSERT_NE(dialog.GetExStyle() & WS_EX_LAYOUTRTL, 0u);
    // In a mirrored dialog x runs from the right edge, so a control placed by unconverted screen
    // coordinates would land elsewhere. Comparing both rectangles in the dialog's coordinates
    // catches that.
    const RECT expected =
        ZvTest::WindowRectIn(::GetDlgItem(dialog.m_hWnd, IDC_BROWSER_PLACEHOLDER), dialog.m_hWnd);
    ASSERT_TRUE(dialog.m_browser.CreateOverPlaceholder(IDC_BROWSER_PLACEHOLDER, &dialog));
    const RECT placed = ZvTest::WindowRectIn(dialog.m_browser.m_hWnd, dialog.m_hWnd);
    EXPECT_EQ(placed.left, expected.left);
    EXPECT_EQ(placed.top, expected.top);
    EXPECT_EQ(placed.right, expected.right);
    EXPECT_EQ(placed.bottom, expected.bottom);
}

TEST_F(HtmlCtrlOnWineTest, ANavigationStartsTheBarAndTheTransferText)
{
    ZvTest::BrowserTestDialog dialog;
    ASSERT_TRUE(dialog.CreateWithBrowser());
    // 40, true, 7 and 9 are leftovers as from an earlier load, so the zeros and the FALSE below
    // can come only from the navigation's start.
    dialog.m_progress.SetPos(40);
    dialog.m_browser.m_rangeSet = true;
    dialog.m_browser.m_baseProgress = 7;
    dialog.m_browser.m_lastProgress = 9;

    dialog.m_browser.Navigate2(L"res://zvquorelUI.dll/175", navNoReadFromCache);
    // The status text starts out empty, so its first content marks the start event.
    ASSERT_TRUE(ZvTest::PumpUntil([&] { return !TextOf(dialog.m_status).empty(); }));
    EXPECT_EQ(TextOf(dialog.m_status), L"Transferring data from website...");
    EXPECT_NE(dialog.m_progress.GetStyle() & WS_VISIBLE, 0u);
    EXPECT_EQ(dialog.m_progress.GetPos(), 0);
    EXPECT_FALSE(dialog.m_browser.m_rangeSet);
    EXPECT_EQ(dialog.m_browser.m_baseProgress, 0);
    EXPECT_EQ(dialog.m_browser.m_lastProgress, 0);
    EXPECT_GE(dialog.m_transfersToControls, 1);
    ZvTest::PumpPending();
    EXPECT_TRUE(dialog.m_messages.empty()) << "Wine's control completes no document";
}

// Whether its navigation is cancelled cannot show here, as Wine's control loads no document.
TEST_F(HtmlCtrlOnWineTest, AnAppCommandIsCarriedOut)
{
    ZvTest::BeepRecorder beeps;
    ASSERT_TRUE(beeps.Applied());
    ZvTest::BrowserTestDialog dialog;
    ASSERT_TRUE(dialog.CreateWithBrowser());
    dialog.m_browser.Navigate2(L"app:Beep");
    ASSERT_TRUE(ZvTest::PumpUntil([&] { return !beeps.Beeps().empty(); }));
    // Pumps on after the first beep, so that a repeated one would make the exact comparison fail.
    ZvTest::PumpPending();
    EXPECT_EQ(beeps.Beeps(), std::vector<UINT>({MB_ICONASTERISK}));
    EXPECT_EQ(TextOf(dialog.m_status), L"Transferring data from website...");
}

TEST_F(HtmlCtrlOnWineTest, GoesWithItsDialogsWindowWithoutLeavingTheControlOrDeletingItself)
{
    ZvTest::BrowserTestDialog dialog;
    ASSERT_TRUE(dialog.CreateWithBrowser());
    EXPECT_EQ(ComObjectCount::Live(), 2);
    // The control is a member of the dialog, not a heap object, so it must not delete itself when
    // its window ends, as a view would. The checks read the object after the window is gone, and
    // both live COM objects counted before must have been released.
    dialog.DestroyWindow();
    EXPECT_EQ(dialog.m_browser.m_hWnd, nullptr);
    EXPECT_EQ(dialog.m_browser.GetBrowser(), nullptr);
    EXPECT_EQ(ComObjectCount::Live(), 0);
    // The object stays usable as the dialog's member: a second window can be made.
    ASSERT_TRUE(dialog.CreateWithBrowser());
    EXPECT_NE(dialog.m_browser.GetBrowser(), nullptr);
}

} // namespace
