// The progress window run for real on its own thread, driven from the test's thread as the
// host drives it.
#include "ImportPatch.h"
#include "MfcUiTestSupport.h"
#include "UIHelper.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <limits>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{

using MfcUiTest::CTestProgressDlg;
using MfcUiTest::CUITestingSwitches;
using MfcUiTest::ItemRect;
using MfcUiTest::ItemText;
using MfcUiTest::WaitUntil;
using MfcUiTest::WaitUntilShown;

// Drives CProgressDlg from the test's thread while its window lives on a thread of its own. Start
// is followed by WaitUntilShown, which yields the handle; updates and messages then change the
// controls, which the tests read back, and Stop ends the window and its thread. Results of a sent
// message or an update are read at once, whereas posted keys and the end of a window are awaited
// with WaitUntil. Later tests replace system functions to record or delay calls, using globals
// that both threads touch.
constexpr LANGID kEnglish = 0x0409;
constexpr LANGID kGerman = 0x0407;

// The message is answered by the window's own thread, so this needs that thread to be handling
// messages and returns once it has answered.
int BarPosition(HWND window)
{
    return static_cast<int>(SendDlgItemMessageW(window, IDC_PROGRESS_DLG_BAR, PBM_GETPOS, 0, 0));
}

// Gives the icon handle itself, so tests can compare it with the marquee's frames by identity.
HICON ShownFrame(HWND window)
{
    return reinterpret_cast<HICON>(
        SendDlgItemMessageW(window, IDC_PROGRESS_DLG_ANIMATION, STM_GETICON, 0, 0));
}

// The test's switches for a known language, and a window that is up.
class ProgressWindow : public ::testing::Test
{
protected:
    explicit ProgressWindow(LANGID language = kEnglish) : m_switches(false, language) {}

    // An ASSERT cannot leave a function that returns a value, so a failure is noted here and each
    // caller has to check the handle for null before using it.
    HWND StartAndWait(int mode = 1)
    {
        dialog.Start(nullptr, mode);
        HWND window = WaitUntilShown(dialog);
        EXPECT_NE(window, nullptr) << "the window never showed";
        return window;
    }

    // Runs even when an assertion ended the test early, so no window outlives it. After a test
    // that has already called Stop this is a second call, which must do no harm.
    void TearDown() override { dialog.Stop(); }

    // Declared before the dialog: members are built in this order and destroyed in reverse, so the
    // language is fixed when the dialog is built and stays so until it is gone.
    CUITestingSwitches m_switches;
    CTestProgressDlg dialog;
};

TEST_F(ProgressWindow, UpdatesMoveTheBarAndSetPercentageAndText)
{
    HWND window = StartAndWait();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ItemText(window, IDC_PROGRESS_DLG_TEXT), L"Please wait...");

    // The fraction is dropped, not rounded: 42.9 gives 42. The flag 1 announces that a text
    // follows.
    EXPECT_TRUE(dialog.Update(42.9, 1, L"Copying the printer drivers"));
    EXPECT_EQ(BarPosition(window), 42);
    EXPECT_EQ(ItemText(window, IDC_PROGRESS_DLG_PERCENT), L"42%");
    EXPECT_EQ(ItemText(window, IDC_PROGRESS_DLG_TEXT), L"Copying the printer drivers");

    // With flag 0 there is no text argument, and the earlier text has to stay.
    EXPECT_TRUE(dialog.Update(50, 0));
    EXPECT_EQ(BarPosition(window), 50);
    EXPECT_EQ(ItemText(window, IDC_PROGRESS_DLG_PERCENT), L"50%");
    EXPECT_EQ(ItemText(window, IDC_PROGRESS_DLG_TEXT), L"Copying the printer drivers");

    // Dropping the fraction goes toward zero, so -3.5 gives -3 and not -4. The label shows the
    // negative number while the bar stops at its lower end.
    EXPECT_TRUE(dialog.Update(-3.5, 0));
    EXPECT_EQ(ItemText(window, IDC_PROGRESS_DLG_PERCENT), L"-3%");
    EXPECT_EQ(BarPosition(window), 0);
}

TEST_F(ProgressWindow, UpdatesBeyondAnyIntegerEndAtTheNearerEnd)
{
    HWND window = StartAndWait();
    ASSERT_NE(window, nullptr);
    // Converting a double beyond the range of int is undefined in C++, so the value has to be
    // limited first: to 2147483647 here, to -2147483648 below, and NaN becomes 0.
    EXPECT_TRUE(dialog.Update(1e300, 0));
    EXPECT_EQ(ItemText(window, IDC_PROGRESS_DLG_PERCENT), L"2147483647%");
    EXPECT_TRUE(dialog.Update(-1e300, 0));
    EXPECT_EQ(ItemText(window, IDC_PROGRESS_DLG_PERCENT), L"-2147483648%");
    EXPECT_TRUE(dialog.Update(std::numeric_limits<double>::quiet_NaN(), 0));
    EXPECT_EQ(ItemText(window, IDC_PROGRESS_DLG_PERCENT), L"0%");
}

TEST_F(ProgressWindow, TextOfAnUpdateFromElsewhereEndsWithItsBytes)
{
    HWND window = StartAndWait();
    ASSERT_NE(window, nullptr);
    // No terminator within the four characters the message carries.
    wchar_t unterminated[] = {L'a', L'b', L'c', L'd', L'e', L'f'};
    // The 7 is the percentage and the size is 8 bytes, four characters. The letters e and f lie
    // behind that size and must not appear.
    COPYDATASTRUCT update = {7, 4 * sizeof(wchar_t), unterminated};
    EXPECT_EQ(SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&update)), TRUE);
    EXPECT_EQ(ItemText(window, IDC_PROGRESS_DLG_TEXT), L"abcd");
    // A message without a structure is answered TRUE as well and changes nothing, so the bar still
    // stands at 7.
    EXPECT_EQ(SendMessageW(window, WM_COPYDATA, 0, 0), TRUE);
    EXPECT_EQ(BarPosition(window), 7);
}

TEST_F(ProgressWindow, CancelButtonCancelsButTheWindowStaysUntilClosed)
{
    HWND window = StartAndWait();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(dialog.IsCancelDisabled());
    SendMessageW(GetDlgItem(window, IDC_PROGRESS_DLG_CANCEL), BM_CLICK, 0, 0);
    // Update answers false once the user has cancelled, which is how the host learns of it.
    ASSERT_TRUE(WaitUntil([&] { return !dialog.Update(10, 0); }));
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(ItemText(window, IDC_PROGRESS_DLG_CANCEL), L"Cancelling...");
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, IDC_PROGRESS_DLG_CANCEL)));
    EXPECT_TRUE(dialog.IsCancelDisabled());
    // Updates are still shown.
    EXPECT_FALSE(dialog.Update(60, 0));
    EXPECT_EQ(BarPosition(window), 60);

    // The close box ends the window and the cancellation with it.
    SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    // The window's thread clears the handle in its own time, hence the wait.
    ASSERT_TRUE(WaitUntil([&] { return dialog.Window() == nullptr; }));
    EXPECT_FALSE(IsWindow(window));
    // True means not cancelled, and is the answer without a window too.
    EXPECT_TRUE(dialog.Update(70, 0));
}

TEST_F(ProgressWindow, EscapeCancelsAndDoesNotClose)
{
    HWND window = StartAndWait();
    ASSERT_NE(window, nullptr);
    // Posted, not sent: a sent message goes straight to the window procedure and bypasses the
    // message loop, where dialog keys are handled.
    PostMessageW(GetDlgItem(window, IDC_PROGRESS_DLG_CANCEL), WM_KEYDOWN, VK_ESCAPE, 0);
    ASSERT_TRUE(WaitUntil([&] { return !dialog.Update(10, 0); }));
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(ItemText(window, IDC_PROGRESS_DLG_CANCEL), L"Cancelling...");
}

TEST_F(ProgressWindow, ButtonWideEnoughForItsTextStaysAsItIs)
{
    HWND window = StartAndWait();
    ASSERT_NE(window, nullptr);
    const RECT before = ItemRect(window, IDC_PROGRESS_DLG_CANCEL);
    // The button needs 6 units for each character, and "Cancelling..." has 13, so 78 are enough. A
    // narrower button would turn this into the test of widening.
    ASSERT_GE(before.right - before.left, 6 * 13) << "\"Cancelling...\" fits the button";
    // Called straight from the test's thread; the new text and size are expected to be in place
    // when it returns.
    dialog.Cancel();
    const RECT after = ItemRect(window, IDC_PROGRESS_DLG_CANCEL);
    EXPECT_TRUE(EqualRect(&before, &after));
}

class GermanProgressWindow : public ProgressWindow
{
protected:
    GermanProgressWindow() : ProgressWindow(kGerman) {}
};

TEST_F(GermanProgressWindow, LongCancellingTextWidensTheButtonToTheLeft)
{
    HWND window = StartAndWait();
    ASSERT_NE(window, nullptr);
    const RECT before = ItemRect(window, IDC_PROGRESS_DLG_CANCEL);
    const std::wstring cancelling = L"Wird abgebrochen...";
    // The text has 19 characters, so the width wanted is 6 * 19 = 114.
    const int wanted = 6 * static_cast<int>(cancelling.size());
    // Guards the point of the test: a button already that wide would have no reason to grow.
    ASSERT_LT(before.right - before.left, wanted);
    SendMessageW(GetDlgItem(window, IDC_PROGRESS_DLG_CANCEL), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !dialog.Update(10, 0); }));
    EXPECT_EQ(ItemText(window, IDC_PROGRESS_DLG_CANCEL), cancelling);
    const RECT after = ItemRect(window, IDC_PROGRESS_DLG_CANCEL);
    EXPECT_EQ(after.right, before.right);
    // The right edge stays and the left one moves: with a right edge at 300 the left one would end
    // at 186.
    EXPECT_EQ(after.left, before.right - wanted);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.bottom, before.bottom);
}

// In Arabic the client coordinates run from the right: the edge kept is the one that lies
// on the window's own edge there too, so the button grows toward the bar.
TEST(ProgressWindowRightToLeft, LongCancelTextWidensTheButtonAwayFromTheWindowsEdge)
{
    CUITestingSwitches switches(false, 0x0401);
    CTestProgressDlg dialog;
    dialog.Start(nullptr, 1);
    HWND window = WaitUntilShown(dialog);
    ASSERT_NE(window, nullptr);
    // Makes sure that the window is mirrored, as otherwise the edges below would say nothing about
    // that layout.
    ASSERT_NE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL, 0);
    HWND button = GetDlgItem(window, IDC_PROGRESS_DLG_CANCEL);
    const RECT before = ItemRect(window, IDC_PROGRESS_DLG_CANCEL);
    const std::wstring text(30, L'\u0628');
    // Thirty characters at 6 each ask for 180.
    const int wanted = 6 * static_cast<int>(text.size());
    ASSERT_LT(before.right - before.left, wanted);
    SetWindowTextW(button, text.c_str());
    // Setting the text alone does not resize the button, so the fitting is called by hand.
    dialog.FitCancelButton();
    const RECT after = ItemRect(window, IDC_PROGRESS_DLG_CANCEL);
    EXPECT_EQ(after.right, before.right);
    EXPECT_EQ(after.left, before.right - wanted);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.bottom, before.bottom);
    dialog.Stop();
}

// A window that never takes the focus, so the progress window's thread has no reason to send
// it anything while the test's thread waits.
class CParentWindow
{
public:
    // The window is created in the initialiser list and then attached, so the CWnd wraps a handle
    // that this class owns. WS_EX_NOACTIVATE keeps the focus away from it.
    CParentWindow(int x, int y, int width, int height)
        : m_window(CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, L"Static", L"parent",
                                   WS_POPUP | WS_VISIBLE, x, y, width, height, nullptr, nullptr,
                                   nullptr, nullptr))
    {
        m_wnd.Attach(m_window);
    }
    ~CParentWindow()
    {
        // Let go first, so that the CWnd's destructor has no handle left and the window is
        // destroyed once, here.
        m_wnd.Detach();
        DestroyWindow(m_window);
    }
    // A copy would destroy the same window a second time.
    CParentWindow(const CParentWindow&) = delete;
    CParentWindow& operator=(const CParentWindow&) = delete;

    CWnd* Wnd() { return &m_wnd; }

private:
    HWND m_window;
    CWnd m_wnd;
};

POINT Centre(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

TEST(ProgressWindowPlace, CentredOnTheParentThatStartNames)
{
    CUITestingSwitches switches(false, kEnglish);
    CParentWindow parent(40, 30, 700, 500);
    CTestProgressDlg dialog;
    dialog.Start(parent.Wnd(), 1);
    HWND window = WaitUntilShown(dialog);
    ASSERT_NE(window, nullptr);
    // The parent spans 40 to 740 and 30 to 530, so its centre is 390, 280.
    const POINT expected = Centre(parent.Wnd()->m_hWnd);
    ASSERT_TRUE(WaitUntil(
        [&]
        {
            const POINT centre = Centre(window);
            // One pixel of play covers odd widths and heights, whose middle falls between two
            // pixels. The wait around it allows for a window that is visible before it has reached
            // its place.
            return abs(centre.x - expected.x) <= 1 && abs(centre.y - expected.y) <= 1;
        }))
        << "centre " << Centre(window).x << "," << Centre(window).y;
    dialog.Stop();
}

// What the window showed when it was asked to close.
struct ShownAtClose
{
    HWND window = nullptr;
    int bar = 0;
    std::wstring percent;
    std::wstring text;
};

// Written by the thread that posts the close message and read after Stop has returned.
ShownAtClose g_atClose;

BOOL WINAPI RecordingPostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE)
    {
        // Has to be read before the message is passed on, because the window may be gone right
        // after that.
        g_atClose = {window, BarPosition(window), ItemText(window, IDC_PROGRESS_DLG_PERCENT),
                     ItemText(window, IDC_PROGRESS_DLG_TEXT)};
    }
    // Looked up in the library itself: a plain call to PostMessageW would go through the replaced
    // import and come back here without end.
    static const auto post = reinterpret_cast<decltype(&PostMessageW)>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "PostMessageW")));
    return post(window, message, wParam, lParam);
}

TEST_F(ProgressWindow, StopShowsTheWholeBarBeforeItClosesTheWindow)
{
    ZvTest::ImportPatch patch(GetModuleHandleW(nullptr), "user32.dll", "PostMessageW",
                              reinterpret_cast<void*>(&RecordingPostMessage));
    ASSERT_TRUE(patch.Applied());
    HWND window = StartAndWait();
    ASSERT_NE(window, nullptr);
    // Leaves the bar at 30, so the 100 seen at the close must come from Stop. Stop has no text of
    // its own, so this one has to remain.
    dialog.Update(30, 1, L"Almost there");
    dialog.Stop();
    EXPECT_EQ(g_atClose.window, window);
    EXPECT_EQ(g_atClose.bar, 100);
    EXPECT_EQ(g_atClose.percent, L"100%");
    EXPECT_EQ(g_atClose.text, L"Almost there");
    EXPECT_FALSE(IsWindow(window));
}

// The z-order requests for windows, as the window's thread makes them.
struct ZOrderRequest
{
    HWND window;
    HWND insertAfter;
    UINT flags;
    // Lets the tests compare whole vectors, and so the number and order of the requests as well.
    bool operator==(const ZOrderRequest& other) const
    {
        return window == other.window && insertAfter == other.insertAfter && flags == other.flags;
    }
};

// Guards the list and the flash counter, which the window's thread and the test's thread both
// reach.
std::mutex g_requestsLock;
std::vector<ZOrderRequest> g_zOrderRequests;
int g_flashes = 0;

BOOL WINAPI RecordingSetWindowPos(HWND window, HWND insertAfter, int x, int y, int width,
                                  int height, UINT flags)
{
    {
        // The lock ends with this block, before the real call. SetWindowPos sends messages while
        // it works, which can lead to another call of this function, and a std::mutex must not be
        // locked twice by one thread.
        std::lock_guard<std::mutex> lock(g_requestsLock);
        // Calls with SWP_NOZORDER only move or resize and are left out.
        if ((flags & SWP_NOZORDER) == 0)
            g_zOrderRequests.push_back({window, insertAfter, flags});
    }
    static const auto setWindowPos = reinterpret_cast<decltype(&SetWindowPos)>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetWindowPos")));
    return setWindowPos(window, insertAfter, x, y, width, height, flags);
}

BOOL WINAPI CountingFlash(PFLASHWINFO)
{
    std::lock_guard<std::mutex> lock(g_requestsLock);
    ++g_flashes;
    return TRUE;
}

// The replacement sees requests for other windows of the program too, such as the controls, so
// they are filtered by handle. The copy lets the caller compare without holding the lock.
std::vector<ZOrderRequest> ZOrderRequestsFor(HWND window)
{
    std::lock_guard<std::mutex> lock(g_requestsLock);
    std::vector<ZOrderRequest> found;
    for (const ZOrderRequest& request : g_zOrderRequests)
    {
        if (request.window == window)
            found.push_back(request);
    }
    return found;
}

// The window comes to the top without waiting for the host when it starts, and again with each
// update; unlike the base dialog it does not flash.
TEST_F(ProgressWindow, ComesToTheTopAtTheStartAndWithEachUpdateWithoutFlashing)
{
    ZvTest::ImportPatch placing(GetModuleHandleW(nullptr), "user32.dll", "SetWindowPos",
                                reinterpret_cast<void*>(&RecordingSetWindowPos));
    ZvTest::ImportPatch flashing(GetModuleHandleW(nullptr), "user32.dll", "FlashWindowEx",
                                 reinterpret_cast<void*>(&CountingFlash));
    ASSERT_TRUE(placing.Applied());
    ASSERT_TRUE(flashing.Applied());
    HWND window = StartAndWait();
    ASSERT_NE(window, nullptr);
    const ZOrderRequest atStart = {window, HWND_TOP, SWP_NOSIZE | SWP_NOMOVE | SWP_ASYNCWINDOWPOS};
    EXPECT_EQ(ZOrderRequestsFor(window), std::vector<ZOrderRequest>{atStart});
    dialog.Update(10, 0);
    // The flags are compared exactly: without SWP_ASYNCWINDOWPOS here, unlike at the start.
    const ZOrderRequest atUpdate = {window, HWND_TOP, SWP_NOSIZE | SWP_NOMOVE};
    EXPECT_EQ(ZOrderRequestsFor(window), (std::vector<ZOrderRequest>{atStart, atUpdate}));
    EXPECT_EQ(g_flashes, 0);
    // Ends the window's thread while the replacements are still in place. TearDown's own Stop
    // comes after the two patches have left the scope.
    dialog.Stop();
}

TEST(ProgressWindowModes, ButtonTextOrNoButtonAndEscapeStillCancels)
{
    CUITestingSwitches switches(false, kEnglish);
    // Modes 1 and 2 differ in the button's text, and 0 and 3 show no button. Escape has to cancel
    // in each of the four.
    const struct
    {
        int mode;
        bool button;
        const wchar_t* text;
    } cases[] = {
        {0, false, nullptr}, {1, true, L"Cancel"}, {2, true, L"Stop"}, {3, false, nullptr}};
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE("mode " + std::to_string(testCase.mode));
        CTestProgressDlg dialog;
        dialog.Start(nullptr, testCase.mode);
        HWND window = WaitUntilShown(dialog);
        ASSERT_NE(window, nullptr);
        HWND button = GetDlgItem(window, IDC_PROGRESS_DLG_CANCEL);
        EXPECT_EQ(IsWindowVisible(button) != FALSE, testCase.button);
        if (testCase.button)
        {
            EXPECT_EQ(ItemText(window, IDC_PROGRESS_DLG_CANCEL), testCase.text);
        }
        // Without a visible button the key goes to the window itself, because a hidden control
        // would not have the focus.
        PostMessageW(testCase.button ? button : window, WM_KEYDOWN, VK_ESCAPE, 0);
        EXPECT_TRUE(WaitUntil([&] { return !dialog.Update(5, 0); }));
        dialog.Stop();
    }
}

TEST_F(ProgressWindow, MarqueeShowsTheNextFrameAtEachUpdateAndWraps)
{
    HWND window = StartAndWait();
    ASSERT_NE(window, nullptr);
    const auto& marquee = dialog.m_animation;
    ASSERT_EQ(marquee.GetFrameCount(), 12u);
    EXPECT_EQ(ShownFrame(window), marquee.GetFrame(0));
    dialog.Update(1, 0);
    EXPECT_EQ(ShownFrame(window), marquee.GetFrame(1));
    // The first update showed frame 1. These eleven, 2 to 12, bring the count to twelve, and with
    // 12 frames the twelfth update is back at frame 0.
    for (size_t update = 2; update <= marquee.GetFrameCount(); ++update)
        dialog.Update(1, 0);
    EXPECT_EQ(ShownFrame(window), marquee.GetFrame(0));
}

TEST(ProgressWindowLife, StopWithoutStartReturns)
{
    CTestProgressDlg dialog;
    // No thread was ever started, so there is nothing to wait for. The object must still answer an
    // update with true.
    dialog.Stop();
    EXPECT_TRUE(dialog.Update(10, 0));
}

TEST(ProgressWindowLife, StopAfterAFailedModalRunReturnsWithoutAWindow)
{
    CTestProgressDlg dialog;
    // No dialog template has this id, so the modal run fails on the window's thread. Stop then
    // must not go on waiting for a window that will never come.
    dialog.m_lpszTemplateName = MAKEINTRESOURCEW(1);
    dialog.Start(nullptr, 1);
    dialog.Stop();
    EXPECT_EQ(dialog.Window(), nullptr);
    EXPECT_TRUE(dialog.Update(10, 0));
}

TEST(ProgressWindowLife, StartStopStartRunsASecondWindowWhoseMarqueeGoesOn)
{
    CUITestingSwitches switches(false, kEnglish);
    CTestProgressDlg dialog;
    dialog.Start(nullptr, 1);
    HWND first = WaitUntilShown(dialog);
    ASSERT_NE(first, nullptr);
    dialog.Update(20, 0);
    dialog.Stop();
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(dialog.m_animation.GetFrameCount(), 0u) << "the frames went with the window";
    // The position outlives the frames: the update at 20 moved it to 1 and the one in Stop, which
    // fills the bar, to 2.
    const UINT frameAtStop = dialog.m_animation.GetCurrentFrame();
    EXPECT_EQ(frameAtStop, 2u) << "one update and Stop's own";

    dialog.Start(nullptr, 2);
    HWND second = WaitUntilShown(dialog);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(ItemText(second, IDC_PROGRESS_DLG_CANCEL), L"Stop");
    // The second window loads its frames anew and takes up at frame 2 instead of 0.
    EXPECT_EQ(ShownFrame(second), dialog.m_animation.GetFrame(frameAtStop));
    EXPECT_TRUE(dialog.Update(30, 0));
    EXPECT_EQ(BarPosition(second), 30);
    dialog.Stop();
    EXPECT_FALSE(IsWindow(second));
}

// The visible progress windows of this process.
std::vector<HWND> ProgressWindows()
{
    std::vector<HWND> found;
    // EnumWindows takes a plain function, so the lambda captures nothing and gets the vector
    // through the LPARAM.
    EnumWindows(
        [](HWND window, LPARAM context) -> BOOL
        {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            // The bar's control id picks out progress windows; the process check leaves out those
            // of other programs running at the same time.
            if (process == GetCurrentProcessId() && IsWindowVisible(window) &&
                GetDlgItem(window, IDC_PROGRESS_DLG_BAR) != nullptr)
                reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
            // Going on after a match is what lets a second window be found.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

TEST(ProgressWindowLife, SecondStartWhileRunningLeavesOneWindow)
{
    CUITestingSwitches switches(false, kEnglish);
    CTestProgressDlg dialog;
    dialog.Start(nullptr, 1);
    HWND window = WaitUntilShown(dialog);
    ASSERT_NE(window, nullptr);
    dialog.Start(nullptr, 2);
    // A fixed pause, as there is no event to wait for when nothing should happen. It gives a
    // wrongly started second window time to appear.
    Sleep(300);
    EXPECT_EQ(ProgressWindows(), std::vector<HWND>{window});
    // The second Start asked for mode 2, whose button says "Stop"; "Cancel" shows that its mode
    // was ignored as well.
    EXPECT_EQ(ItemText(window, IDC_PROGRESS_DLG_CANCEL), L"Cancel");
    dialog.Stop();
    EXPECT_TRUE(ProgressWindows().empty());
}

// Longer than Stop's pause before it looks for the window to close.
constexpr DWORD kLateWindowMilliseconds = 300;
// Set on the window's thread and read on the test's, hence atomic.
std::atomic<HWND> g_lateWindow{nullptr};

HWND WINAPI LateCreateDialog(HINSTANCE module, LPCDLGTEMPLATEW dialogTemplate, HWND owner,
                             DLGPROC procedure, LPARAM parameter)
{
    // Sleeps before the creation, so that Stop looks for a window while there is none yet.
    Sleep(kLateWindowMilliseconds);
    static const auto create =
        reinterpret_cast<decltype(&CreateDialogIndirectParamW)>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"user32.dll"), "CreateDialogIndirectParamW")));
    g_lateWindow = create(module, dialogTemplate, owner, procedure, parameter);
    return g_lateWindow;
}

TEST(ProgressWindowLife, StopRightAfterStartClosesTheWindowThatComesLate)
{
    CUITestingSwitches switches(false, kEnglish);
    ZvTest::ImportPatch patch(GetModuleHandleW(nullptr), "user32.dll", "CreateDialogIndirectParamW",
                              reinterpret_cast<void*>(&LateCreateDialog));
    ASSERT_TRUE(patch.Applied());
    CTestProgressDlg dialog;
    // A Stop that missed the window would wait for its thread forever: the watchdog closes the
    // window then, so that the test fails instead of hanging.
    std::atomic<bool> stopReturned{false};
    std::atomic<bool> rescued{false};
    std::thread watchdog(
        [&]
        {
            // Gives Stop up to ten seconds. If the flag is set within that time, the thread ends
            // without touching the dialog.
            if (WaitUntil([&] { return stopReturned.load(); }))
                return;
            rescued = true;
            PostMessageW(dialog.Window(), WM_CLOSE, 0, 0);
        });
    dialog.Start(nullptr, 1);
    dialog.Stop();
    stopReturned = true;
    // A std::thread must be joined before it is destroyed, or the program ends. After the join the
    // rescue flag is final too.
    watchdog.join();
    EXPECT_FALSE(rescued) << "Stop did not close the window that came after it";
    EXPECT_NE(g_lateWindow.load(), nullptr);
    EXPECT_FALSE(IsWindow(g_lateWindow));
    EXPECT_EQ(dialog.Window(), nullptr);
}

// Holds the window's thread in its last steps, after the window has gone.
constexpr DWORD kEndingMilliseconds = 500;
std::atomic<bool> g_threadEnding{false};

void HoldTheEndingThread()
{
    // Raised before the sleep, so the waiting test gets the rest of the half second to act while
    // the thread is still alive.
    g_threadEnding = true;
    Sleep(kEndingMilliseconds);
}

BOOL WINAPI SlowDestroyWindow(HWND window)
{
    static const auto destroy = reinterpret_cast<decltype(&DestroyWindow)>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "DestroyWindow")));
    // Destroys first and pauses afterwards: the window is gone, but the modal run has not returned
    // yet. The result is kept for the caller.
    const BOOL destroyed = destroy(window);
    HoldTheEndingThread();
    return destroyed;
}

void WINAPI SlowCoUninitialize()
{
    // Pauses before the real call, which places the delay later in the thread's end than the one
    // in SlowDestroyWindow does.
    HoldTheEndingThread();
    static const auto uninitialize = reinterpret_cast<decltype(&CoUninitialize)>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ole32.dll"), "CoUninitialize")));
    uninitialize();
}

TEST_F(ProgressWindow, StartWhileTheClosedWindowsThreadEndsWaitsForItAndShowsTheNewWindow)
{
    const struct
    {
        const char* pause;
        const char* library;
        const char* function;
        void* replacement;
    } cases[] = {
        {"right after the window is destroyed", "user32.dll", "DestroyWindow",
         reinterpret_cast<void*>(&SlowDestroyWindow)},
        {"as the thread lets COM go", "ole32.dll", "CoUninitialize",
         reinterpret_cast<void*>(&SlowCoUninitialize)},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.pause);
        // Still true from the case before; left so, the wait below would end before this case's
        // thread had reached its pause.
        g_threadEnding = false;
        ZvTest::ImportPatch patch(GetModuleHandleW(nullptr), testCase.library, testCase.function,
                                  testCase.replacement);
        ASSERT_TRUE(patch.Applied());
        HWND first = StartAndWait(1);
        ASSERT_NE(first, nullptr);
        SendMessageW(first, WM_SYSCOMMAND, SC_CLOSE, 0);
        ASSERT_TRUE(WaitUntil([] { return g_threadEnding.load(); }));
        EXPECT_FALSE(IsWindow(first));
        EXPECT_EQ(dialog.Window(), nullptr) << "the handle of a window that has gone";

        // Falls into the pause of the old thread. A Start during a run is ignored, so this one has
        // to see that the window has gone, wait for the thread and then begin anew.
        dialog.Start(nullptr, 2);
        HWND second = WaitUntilShown(dialog);
        ASSERT_NE(second, nullptr) << "the second Start showed nothing";
        EXPECT_NE(second, first);
        EXPECT_EQ(ItemText(second, IDC_PROGRESS_DLG_CANCEL), L"Stop");
        // Stops the second window before this round's patch leaves the scope; its thread passes
        // through the same pause on the way out.
        dialog.Stop();
    }
}

TEST(ProgressWindowLife, DestroyingARunningWindowStopsItFirst)
{
    CUITestingSwitches switches(false, kEnglish);
    auto dialog = std::make_unique<CTestProgressDlg>();
    dialog->Start(nullptr, 1);
    HWND window = WaitUntilShown(*dialog);
    ASSERT_NE(window, nullptr);
    // The window's thread works on this object, so the destructor may not finish before the thread
    // has ended.
    dialog.reset();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(ProgressWindows().empty());
}

// Run again under LC_ALL: without the tester's switches the window takes the user's language.
TEST(ProgressWindowLanguage, ButtonAndLayoutFollowTheUserLanguage)
{
    // Switches left in the registry would override the user's language, which is what this test is
    // about.
    CUITestingSwitches::Remove();
    const struct
    {
        LANGID language;
        const wchar_t* cancel;
        bool rightToLeft;
    } expectations[] = {
        {kEnglish, L"Cancel", false},
        {kGerman, L"Abbrechen", false},
        {0x0401, L"إلغاء", true},
    };
    // Zero asks for no particular language, so the user's own is resolved to one that has texts.
    const LANGID language = OVUtils::CUIHelper::ResolveUILanguage(0);
    const auto* expected =
        std::find_if(std::begin(expectations), std::end(expectations),
                     [&](const auto& entry) { return entry.language == language; });
    // Has to end the test, as the entry is read below and the end of the table is not one. A user
    // language outside these three therefore fails here.
    ASSERT_NE(expected, std::end(expectations)) << "user language " << language;

    CTestProgressDlg dialog;
    EXPECT_EQ(dialog.GetLanguage(), language);
    dialog.Start(nullptr, 1);
    HWND window = WaitUntilShown(dialog);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ItemText(window, IDC_PROGRESS_DLG_CANCEL), expected->cancel);
    EXPECT_EQ((GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0, expected->rightToLeft);
    dialog.Stop();
}

} // namespace
