// Runs only with a display of its own (run-with-display.sh): a screenshot of the dialog while it
// connects, for a person to look at, and the hot keys typed on the keyboard.
#include "QuorelDlgFlow.h"

#include "MessageBoxWatcher.h"
#include "PrivateMessages.h"
#include "TestSupport.h"

#include <cstdlib>

namespace
{

using namespace ZvTest;

std::wstring ShotFolder()
{
    const wchar_t* folder = _wgetenv(L"ZV_SHOT_FOLDER");
    return folder != nullptr ? folder : L"";
}

bool FileExists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Asks the display's runner for a picture of the screen and waits for it.
class Screenshot
{
public:
    explicit Screenshot(const std::wstring& name) : m_base(ShotFolder() + L"\\" + name) {}

    void Request() const
    {
        HANDLE file = CreateFileW((m_base + L".request").c_str(), GENERIC_WRITE, 0, nullptr,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(file, INVALID_HANDLE_VALUE);
        CloseHandle(file);
    }
    bool Taken() const { return FileExists(m_base + L".done"); }
    std::wstring Picture() const { return m_base + L".png"; }

private:
    std::wstring m_base;
};

INPUT Key(WORD key, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

using QuorelDlgDisplay = QuorelDlgTest;

TEST_F(QuorelDlgDisplay, ScreenshotOfTheConnectingState)
{
    ASSERT_FALSE(ShotFolder().empty()) << "run through run-with-display.sh";
    Flow flow(L"-invitation no -model \"ZX 100 Pro\"", ConnectionScript{0, TRUE, 1});
    Screenshot shot(L"registration-dialog-connecting");
    DeleteFileW(shot.Picture().c_str());
    const DialogRun run = flow.Run({
        [&] { return flow.fakes.WaitUntilPauseHeld(0); },
        flow.Check(
            [&]
            {
                RedrawWindow(flow.dialog.m_hWnd, nullptr, nullptr,
                             RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
                EXPECT_EQ(TextOf(flow.dialog.m_statusText), L"Trying to connect to website...");
                shot.Request();
            }),
        [&] { return shot.Taken(); },
        flow.Send(WMU_CLOSE),
    });
    EXPECT_EQ(run.result, IDCANCEL);
    EXPECT_TRUE(FileExists(shot.Picture())) << ToUtf8(shot.Picture());
    std::cout << "screenshot: " << ToUtf8(shot.Picture()) << "\n";
}

// Alt+Shift+key pressed and let go, as the user types it.
void TypeChord(WORD key)
{
    INPUT keys[] = {Key(VK_MENU, false), Key(VK_SHIFT, false), Key(key, false),
                    Key(key, true),      Key(VK_SHIFT, true),  Key(VK_MENU, true)};
    EXPECT_EQ(SendInput(static_cast<UINT>(std::size(keys)), keys, sizeof(INPUT)), std::size(keys));
}

// One chord at a time: typed together, T and L come as two key messages, and which boxes the
// first one finds depends on how soon its box is answered. Both keys held at once are the
// window test's case.
TEST_F(QuorelDlgDisplay, HotKeysTypedOnTheKeyboardShowTheUrlThenTheCommandLine)
{
    const std::wstring switches = L"-model HotKeys -serialno HK2";
    Flow flow(switches);
    MessageBoxWatcher watcher;
    const DialogRun run = flow.Run({
        flow.WaitForPage(L"175"),
        Do(
            [&]
            {
                SetForegroundWindow(flow.dialog.m_hWnd);
                ::SetFocus(flow.dialog.m_hWnd);
                TypeChord('T');
            }),
        [&] { return watcher.Seen().size() >= 1; },
        Do([] { TypeChord('L'); }),
        [&] { return watcher.Seen().size() >= 2; },
        flow.Send(WMU_CLOSE),
    });
    EXPECT_EQ(run.result, IDCANCEL);
    const std::vector<SeenMessageBox> seen = watcher.Seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, flow.dialog.m_registrationUrl);
    EXPECT_EQ(seen[1].text, HostCommandLine(switches));
}

} // namespace
