// A host for the DisplayV cases: it drives zvquorelUI.dll through its exports with the command
// line the test gave it, since the registration dialog reads the process command line itself.
//   display_probe <scenario> [switches...]
// Scenarios: "display" (nothing is done to the dialog), "close" (the user closes it), "choice"
// (the user closes it and the page dialog reports a reminder choice), "worker" (the user closes
// it while the connection check still waits, and the host unloads the library at once).
// It prints "DisplayV <result>", "shown <count of top-level windows shown>" and for "worker"
// "loaded after unload <0|1>" and "unloaded later <0|1>".
#include "ImportPatch.h"
#include "TestSupport.h"
#include "UiLibrary.h"

#include <ole2.h>
#include <wininet.h>

#include <atomic>
#include <string>
#include <thread>

namespace
{

using namespace ZvEntryTest;

constexpr DWORD kPollMs = 20;
// A dialog that the scenario cannot end by then never will: the probe ends itself.
constexpr DWORD kGiveUpMs = 30000;
constexpr int kGaveUpExitCode = 3;
constexpr DWORD kCheckWaitMs = 1500;
constexpr DWORD kUnloadWaitMs = 10000;
// What the page dialog sends its parent after a reminder choice.
constexpr UINT kCloseAfterChoiceMessage = WM_USER + 5;
constexpr int kPageDialogTemplate = 130;

std::atomic<int> g_shown{0};
HANDLE g_checkEntered = nullptr;

LRESULT CALLBACK CountShownWindows(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == WM_SHOWWINDOW && call->wParam != FALSE &&
        (GetWindowLongW(call->hwnd, GWL_STYLE) & WS_CHILD) == 0)
        ++g_shown;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

struct FoundWindow
{
    DWORD threadId;
    HWND window = nullptr;
};

BOOL CALLBACK FindVisibleTopLevel(HWND window, LPARAM found)
{
    if (!IsWindowVisible(window))
        return TRUE;
    reinterpret_cast<FoundWindow*>(found)->window = window;
    return FALSE;
}

HWND WaitForDialog(DWORD threadId)
{
    for (;;)
    {
        FoundWindow found{threadId};
        EnumThreadWindows(threadId, &FindVisibleTopLevel, reinterpret_cast<LPARAM>(&found));
        if (found.window != nullptr)
            return found.window;
        Sleep(kPollMs);
    }
}

// The page dialog is a child dialog of the main dialog; it is shown with the reminder page.
bool PageDialogShown(HWND dialog)
{
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
    {
        wchar_t className[16] = {};
        GetClassNameW(child, className, 16);
        if (std::wstring(className) == L"#32770" && IsWindowVisible(child))
            return true;
    }
    return false;
}

void CloseByUser(HWND dialog)
{
    PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void Act(const std::wstring& scenario, DWORD dialogThread)
{
    if (scenario == L"display")
        return;
    if (scenario == L"worker")
        WaitForSingleObject(g_checkEntered, INFINITE);
    const HWND dialog = WaitForDialog(dialogThread);
    CloseByUser(dialog);
    if (scenario != L"choice")
        return;
    while (!PageDialogShown(dialog))
        Sleep(kPollMs);
    PostMessageW(dialog, kCloseAfterChoiceMessage, 0, 0);
}

BOOL WINAPI ConnectedState(LPDWORD flags, DWORD)
{
    *flags = INTERNET_CONNECTION_LAN;
    return TRUE;
}

// The check of the home page takes its time, as it does on a slow network.
BOOL WINAPI SlowCheckConnection(LPCWSTR, DWORD, DWORD)
{
    SetEvent(g_checkEntered);
    Sleep(kCheckWaitMs);
    SetLastError(ERROR_INTERNET_CANNOT_CONNECT);
    return FALSE;
}

bool WaitUntilUnloaded()
{
    const DWORD start = GetTickCount();
    while (GetModuleHandleW(L"zvquorelUI.dll") != nullptr)
    {
        if (GetTickCount() - start > kUnloadWaitMs)
            return false;
        Sleep(kPollMs);
    }
    return true;
}

int Run(const std::wstring& scenario)
{
    OleInitialize(nullptr);
    UiLibrary library;
    if (!library.Loaded())
        return 2;
    g_checkEntered = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (scenario == L"worker")
    {
        // Never put back: the library goes away while the worker is still inside the check.
        new ZvTest::ImportPatch(library.Module(), "wininet.dll", "InternetGetConnectedState",
                                reinterpret_cast<void*>(&ConnectedState));
        new ZvTest::ImportPatch(library.Module(), "wininet.dll", "InternetCheckConnectionW",
                                reinterpret_cast<void*>(&SlowCheckConnection));
    }

    QuorelExeSide exeSide;
    OVBusinessLogic::IUISide* uiSide = library.Create(&exeSide);
    if (uiSide == nullptr)
        return 4;
    HHOOK hook =
        SetWindowsHookExW(WH_CALLWNDPROC, &CountShownWindows, nullptr, GetCurrentThreadId());
    const DWORD dialogThread = GetCurrentThreadId();
    std::thread actor([&] { Act(scenario, dialogThread); });
    std::thread giveUp(
        []
        {
            Sleep(kGiveUpMs);
            ZvTest::WriteOutput(L"gave up\n");
            ExitProcess(kGaveUpExitCode);
        });
    giveUp.detach();
    const int result = uiSide->DisplayV();
    actor.join();
    UnhookWindowsHookEx(hook);
    library.Destroy(uiSide);
    ZvTest::WriteOutput(L"DisplayV " + std::to_wstring(result) + L"\nshown " +
                        std::to_wstring(g_shown.load()) + L"\n");
    if (scenario == L"worker")
    {
        library.Unload();
        const bool loadedAfterUnload = GetModuleHandleW(L"zvquorelUI.dll") != nullptr;
        ZvTest::WriteOutput(L"loaded after unload " + std::to_wstring(loadedAfterUnload) +
                            L"\nunloaded later " + std::to_wstring(WaitUntilUnloaded()) + L"\n");
    }
    OleUninitialize();
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    return argc < 2 ? 1 : Run(argv[1]);
}
