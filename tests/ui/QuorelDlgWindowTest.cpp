// The registration dialog's window: icons and the top-most start, the layout of its two child
// areas, the window states driven by explicit WM_SIZE messages (Wine reports a restore after a
// minimise-from-maximised as SIZE_MAXIMIZED), the close box, right-to-left templates and the
// diagnostic hot keys given as keyboard input.
#include "QuorelDlgFlow.h"

#include "MessageBoxWatcher.h"
#include "PrivateMessages.h"
#include "resource.h"
#include "TestSupport.h"

#include <cstdlib>
#include <optional>

namespace
{

using namespace ZvTest;

class TopMostProbe : public CQuorelDlg
{
public:
    BOOL OnInitDialog() override
    {
        const BOOL result = CQuorelDlg::OnInitDialog();
        topMostAfterInit = (GetExStyle() & WS_EX_TOPMOST) != 0;
        return result;
    }
    bool topMostAfterInit = false;
};

int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

// A child's rectangle in its parent's client coordinates.
RECT ChildRect(HWND child)
{
    RECT rect = WindowRectOf(child);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool IsCentredOnTheWorkArea(HWND window)
{
    RECT area = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    const RECT rect = WindowRectOf(window);
    return std::abs((rect.left + rect.right) - (area.left + area.right)) <= 2 &&
           std::abs((rect.top + rect.bottom) - (area.top + area.bottom)) <= 2;
}

int BottomBandHeight(CQuorelDlg& dialog)
{
    return Height(ClientRectOf(GetDlgItem(dialog.m_hWnd, IDC_BOTTOM_BAND)));
}

void SendSize(CQuorelDlg& dialog, WPARAM type)
{
    const RECT client = ClientRectOf(dialog.m_hWnd);
    dialog.SendMessage(WM_SIZE, type, MAKELPARAM(Width(client), Height(client)));
}

bool HasMaximiseBox(HWND window)
{
    return (GetWindowLongW(window, GWL_STYLE) & WS_MAXIMIZEBOX) != 0;
}

using QuorelDlgWindow = QuorelDlgTest;

TEST_F(QuorelDlgWindow, OpensWithItsIconsInFrontOnceThenAsAnOrdinaryWindow)
{
    CommandLinePatch commandLine(HostCommandLine(L""));
    TopMostProbe dialog;
    ASSERT_NE(dialog.m_dialogIcon, nullptr);
    const DialogRun run = RunDialog(
        dialog,
        {Do(
            [&]
            {
                EXPECT_TRUE(dialog.topMostAfterInit);
                EXPECT_EQ(GetWindowLongW(dialog.m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST, 0)
                    << "left the top-most band once the loop ran";
                EXPECT_EQ(reinterpret_cast<HICON>(dialog.SendMessage(WM_GETICON, ICON_BIG)),
                          dialog.m_dialogIcon);
                EXPECT_EQ(reinterpret_cast<HICON>(dialog.SendMessage(WM_GETICON, ICON_SMALL)),
                          dialog.m_dialogIcon);
                EXPECT_TRUE(IsCentredOnTheWorkArea(dialog.m_hWnd));
                dialog.SendMessage(WMU_CLOSE);
            })});
    EXPECT_EQ(run.result, IDCANCEL);
}

TEST_F(QuorelDlgWindow, TheBrowserAreaLeavesTheBottomStripAndThePagesCoverTheClientArea)
{
    Flow flow(L"-invitation no", ConnectionScript{0, TRUE, 1});
    const DialogRun run = flow.Run({
        [&] { return flow.fakes.WaitUntilPauseHeld(0); },
        flow.Check(
            [&]
            {
                const RECT client = ClientRectOf(flow.dialog.m_hWnd);
                const int band = BottomBandHeight(flow.dialog);
                EXPECT_GT(band, 0);
                const RECT browser = ChildRect(flow.dialog.m_browser);
                EXPECT_EQ(browser.left, 0);
                EXPECT_EQ(browser.top, 0);
                EXPECT_EQ(Width(browser), Width(client));
                EXPECT_EQ(Height(browser), Height(client) - band);
                const RECT connecting = ChildRect(flow.dialog.m_pageDialog);
                EXPECT_EQ(Height(connecting), Height(client) - band) << "above the strip";
                EXPECT_EQ(GetDlgCtrlID(flow.dialog.m_browser), IDC_BROWSER_PLACEHOLDER);
                EXPECT_NE(GetWindowLongW(flow.dialog.m_browser, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
            }),
        flow.Close(),
        flow.Check(
            [&]
            {
                const RECT client = ClientRectOf(flow.dialog.m_hWnd);
                const RECT reminder = ChildRect(flow.dialog.m_pageDialog);
                EXPECT_EQ(Width(reminder), Width(client));
                EXPECT_EQ(Height(reminder), Height(client)) << "the whole client area";
            }),
        flow.Send(WMU_CLOSE),
    });
    EXPECT_EQ(run.result, IDCANCEL);
}

TEST_F(QuorelDlgWindow, RestoringFromMaximisedGivesTheFirstClientSizeCentredAndMinimisingOnlyFlags)
{
    Flow flow(L"");
    RECT saved = {};
    const DialogRun run = flow.Run({
        flow.WaitForPage(L"175"),
        flow.Check(
            [&]
            {
                CQuorelDlg& dialog = flow.dialog;
                saved = dialog.m_savedClientRect;
                EXPECT_FALSE(dialog.m_firstSize);
                EXPECT_FALSE(dialog.m_firstLayout);
                EXPECT_GT(Width(saved), 0);
                // A larger window first: a real size change of the restored window.
                ::MoveWindow(dialog.m_hWnd, 10, 10, Width(saved) + 200, Height(saved) + 150, TRUE);
                EXPECT_FALSE(dialog.m_maximised);

                SendSize(dialog, SIZE_MAXIMIZED);
                EXPECT_TRUE(dialog.m_maximised);
                EXPECT_TRUE(dialog.m_browser.m_maximised);
                EXPECT_FALSE(dialog.m_minimised);

                SendSize(dialog, SIZE_RESTORED);
                EXPECT_FALSE(dialog.m_maximised);
                EXPECT_FALSE(dialog.m_browser.m_maximised);
                const RECT window = WindowRectOf(dialog.m_hWnd);
                EXPECT_EQ(Width(window), Width(saved));
                EXPECT_EQ(Height(window), Height(saved));
                EXPECT_TRUE(IsCentredOnTheWorkArea(dialog.m_hWnd));
            }),
        flow.Check(
            [&]
            {
                CQuorelDlg& dialog = flow.dialog;
                ::MoveWindow(dialog.m_hWnd, 10, 10, Width(saved) + 200, Height(saved) + 150, TRUE);
                const RECT before = WindowRectOf(dialog.m_hWnd);
                SendSize(dialog, SIZE_MINIMIZED);
                EXPECT_TRUE(dialog.m_minimised);
                SendSize(dialog, SIZE_RESTORED);
                EXPECT_FALSE(dialog.m_minimised);
                EXPECT_FALSE(dialog.m_maximised);
                EXPECT_EQ(WindowRectOf(dialog.m_hWnd).right, before.right) << "not moved";

                // Maximised, minimised, then back to maximised: it stays maximised.
                SendSize(dialog, SIZE_MAXIMIZED);
                SendSize(dialog, SIZE_MINIMIZED);
                SendSize(dialog, SIZE_MAXIMIZED);
                EXPECT_TRUE(dialog.m_maximised);
                EXPECT_FALSE(dialog.m_minimised);
                EXPECT_EQ(Width(WindowRectOf(dialog.m_hWnd)), Width(before));

                // SIZE_MAXIMIZED while it counts as maximised returns it to its restored size.
                SendSize(dialog, SIZE_MAXIMIZED);
                EXPECT_FALSE(dialog.m_maximised);
                EXPECT_EQ(Width(WindowRectOf(dialog.m_hWnd)), Width(saved));

                SendSize(dialog, SIZE_MINIMIZED);
                SendSize(dialog, SIZE_MAXSHOW);
                EXPECT_FALSE(dialog.m_minimised) << "any other type clears the flag";
            }),
        flow.Send(WMU_CLOSE),
    });
    EXPECT_EQ(run.result, IDCANCEL);
}

TEST_F(QuorelDlgWindow, TheCloseBoxIsGreyedAndAMaximisedDialogRestoredOnlyWithRemindersOn)
{
    for (bool remindersOff : {false, true})
    {
        SCOPED_TRACE(remindersOff ? "reminders off" : "reminders on");
        Flow flow(std::wstring(remindersOff ? L"-reminder no " : L"") +
                      L"-invitation no -netconnection yes",
                  ConnectionScript{1, TRUE, 0});
        const DialogRun run = flow.Run({
            [&] { return IsShown(flow.dialog.m_browser); },
            flow.Check(
                [&]
                {
                    EXPECT_TRUE(HasMaximiseBox(flow.dialog.m_hWnd)) << "the site may be maximised";
                    EXPECT_FALSE(IsCloseCommandGreyed(flow.dialog.m_hWnd));
                    SendSize(flow.dialog, SIZE_MAXIMIZED);
                    EXPECT_TRUE(flow.dialog.m_maximised);
                }),
            // A late "no connection" report takes the dialog to its no-connection page.
            flow.Send(WMU_NO_CONNECTION),
            flow.Check(
                [&]
                {
                    EXPECT_EQ(flow.Page(), remindersOff ? L"177" : L"133");
                    EXPECT_EQ(IsCloseCommandGreyed(flow.dialog.m_hWnd), !remindersOff);
                    EXPECT_EQ(HasMaximiseBox(flow.dialog.m_hWnd), remindersOff);
                    EXPECT_EQ(flow.dialog.m_maximised, remindersOff);
                }),
            flow.Send(WMU_CLOSE),
        });
        EXPECT_EQ(run.result, IDCANCEL);
    }
}

// Run once in the default locale and once each under LC_ALL=ar_SA and he_IL.
TEST_F(QuorelDlgWindow, TheArabicAndHebrewTemplatesLayTheDialogOutRightToLeft)
{
    // The locale the run was started with, as the test runner set it.
    const char* locale = std::getenv("LC_ALL");
    const std::string startedIn = locale != nullptr ? locale : "";
    const bool rightToLeft = startedIn.rfind("ar_", 0) == 0 || startedIn.rfind("he_", 0) == 0;
    Flow flow(L"-invitation no", ConnectionScript{0, TRUE, 1});
    const DialogRun run = flow.Run({
        [&] { return flow.fakes.WaitUntilPauseHeld(0); },
        flow.Check(
            [&]
            {
                const bool laidOutRightToLeft =
                    (GetWindowLongW(flow.dialog.m_hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
                EXPECT_EQ(laidOutRightToLeft, rightToLeft) << "LC_ALL " << startedIn;
                const RECT client = ClientRectOf(flow.dialog.m_hWnd);
                const RECT browser = ChildRect(flow.dialog.m_browser);
                EXPECT_EQ(browser.left, 0);
                EXPECT_EQ(Width(browser), Width(client));
                EXPECT_EQ(Height(browser), Height(client) - BottomBandHeight(flow.dialog));
                EXPECT_EQ(ChildRect(flow.dialog.m_pageDialog).left, 0);
                EXPECT_FALSE(TextOf(flow.dialog.m_hWnd).empty()) << "a caption in the language";
            }),
        flow.Send(WMU_CLOSE),
    });
    EXPECT_EQ(run.result, IDCANCEL);
}

// Keys as the thread sees them when the user holds them.
class HeldKeys
{
public:
    explicit HeldKeys(std::initializer_list<int> keys)
    {
        GetKeyboardState(m_saved);
        BYTE state[256] = {};
        for (int key : keys)
            state[key] = 0x80;
        SetKeyboardState(state);
    }
    ~HeldKeys() { SetKeyboardState(m_saved); }

private:
    BYTE m_saved[256] = {};
};

TEST_F(QuorelDlgWindow, AltShiftTShowsTheUrlAndAltShiftLTheCommandLineTheUrlFirst)
{
    struct Case
    {
        const char* name;
        std::initializer_list<int> keys;
        WPARAM key;
        bool url;
        bool commandLine;
    };
    const Case cases[] = {
        {"T", {VK_MENU, VK_SHIFT, 'T'}, 'T', true, false},
        {"L", {VK_MENU, VK_SHIFT, 'L'}, 'L', false, true},
        {"T and L", {VK_MENU, VK_SHIFT, 'T', 'L'}, 'L', true, true},
        {"without Shift", {VK_MENU, 'T'}, 'T', false, false},
    };
    const std::wstring switches = L"-model HotKeys -serialno HK1";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Flow flow(switches);
        MessageBoxWatcher watcher;
        std::optional<HeldKeys> held;
        const size_t boxes = (c.url ? 1 : 0) + (c.commandLine ? 1 : 0);
        std::vector<SeenMessageBox> seen;
        const DialogRun run = flow.Run({
            flow.WaitForPage(L"175"),
            Do(
                [&]
                {
                    held.emplace(c.keys);
                    // Bit 29: the Alt key is down, as for a key the user presses.
                    flow.dialog.PostMessage(WM_SYSKEYDOWN, c.key, 0x20000001);
                }),
            [&] { return watcher.Seen().size() >= boxes; },
            Do(
                [&]
                {
                    held.reset();
                    seen = watcher.Seen();
                }),
            flow.Send(WMU_CLOSE),
        });
        EXPECT_EQ(run.result, IDCANCEL);
        std::vector<std::wstring> texts;
        for (const SeenMessageBox& box : seen)
        {
            texts.push_back(box.text);
            EXPECT_EQ(box.caption, AfxGetAppName()) << "the application's name";
        }
        std::vector<std::wstring> expected;
        if (c.url)
            expected.push_back(flow.dialog.m_registrationUrl);
        if (c.commandLine)
            expected.push_back(HostCommandLine(switches));
        EXPECT_EQ(texts, expected);
        // Neither the invitation nor the boxes test the connection, nor may the watcher's own
        // waits pass for a worker's pauses.
        EXPECT_EQ(flow.fakes.WorkerCount(), 0u);
    }
}

} // namespace
