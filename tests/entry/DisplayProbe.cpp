// A host for the DisplayV cases: it drives zvquorelUI.dll through its exports with the command
// line the test gave it, since the registration dialog reads the process command line itself.
//   display_probe <scenario> [switches...]
// Scenarios: "display" (nothing is done to the dialog), "close" (the user closes it), "choice"
// (the user closes it and chooses not to be reminded on the reminder page), "worker" (the user
// closes it while the connection check still waits, and the host unloads the library at once),
// "mta" (nothing is done to the dialog, which DisplayV runs on a thread of the multithreaded
// apartment).
// It prints "DisplayV <result>", "shown <count of top-level windows shown>", for "choice"
// "dont-remind recorded <0|1>" and for "worker" "loaded after unload <0|1>" and
// "unloaded later <0|1>".
// For "choice" the browser controls are the test suite's scripted control, which serves the
// library's own pages; its reminder page has the OK button enabled, as the page's script
// enables it once a choice is clicked.
#include "ImportPatch.h"
#include "ScriptedBrowser.h"
#include "TestSupport.h"
#include "UiLibrary.h"

#include <ole2.h>
#include <shlobj.h>
#include <wininet.h>

#include <atomic>
#include <optional>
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
constexpr UINT kChoiceTickMs = 50;
constexpr wchar_t kReminderPage[] = L"131";
constexpr wchar_t kChosenReminderPage[] =
    L"<html><body><label id=\"onCheckDont\">Do not remind me</label>"
    L"<button type=\"button\" id=\"ButtonOK\">OK</button></body></html>";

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

void CloseByUser(HWND dialog)
{
    PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void Act(const std::wstring& scenario, DWORD dialogThread)
{
    if (scenario == L"display" || scenario == L"choice" || scenario == L"mta")
        return;
    if (scenario == L"worker")
        WaitForSingleObject(g_checkEntered, INFINITE);
    CloseByUser(WaitForDialog(dialogThread));
}

// The user's part of "choice", played on the dialog's own thread from inside its modal loop,
// where the scripted control fires its events: close the dialog, then on the reminder page click
// "do not remind me" and OK.
struct ChoicePlay
{
    ZvTest::ScriptedBrowser::Registration* registration = nullptr;
    bool closed = false;
    bool chosen = false;
} g_choice;

bool ShowsCompletedPage(const ZvTest::ScriptedBrowser& control, const std::wstring& page)
{
    const std::vector<ZvTest::ScriptedNavigation> navigations = control.Navigations();
    if (navigations.empty() || !navigations.back().completed)
        return false;
    const std::wstring& url = navigations.back().requestedUrl;
    return url.size() > page.size() &&
           url.compare(url.size() - page.size(), page.size(), page) == 0;
}

void CALLBACK PlayChoice(HWND, UINT, UINT_PTR, DWORD)
{
    if (!g_choice.closed)
    {
        FoundWindow found{GetCurrentThreadId()};
        EnumThreadWindows(found.threadId, &FindVisibleTopLevel, reinterpret_cast<LPARAM>(&found));
        if (found.window == nullptr)
            return;
        CloseByUser(found.window);
        g_choice.closed = true;
        return;
    }
    if (g_choice.chosen)
        return;
    for (ZvTest::ScriptedBrowser& control : g_choice.registration->Instances())
    {
        if (!ShowsCompletedPage(control, std::wstring(L"/") + kReminderPage))
            continue;
        g_choice.chosen = true;
        control.ClickElement(L"onCheckDont");
        control.ClickElement(L"ButtonOK");
        return;
    }
}

std::wstring ModulePath(HMODULE module)
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    return path;
}

bool DontRemindRecorded(const std::wstring& model, const std::wstring& serialNumber)
{
    wchar_t folder[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder);
    const std::wstring file = std::wstring(folder) + L"\\ZV\\zvquorel\\" + model + L".ini";
    wchar_t value[16] = {};
    return GetPrivateProfileStringW(L"Serial Number", serialNumber.c_str(), L"", value, 16,
                                    file.c_str()) > 0;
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

int DisplayInMultithreadedApartment(OVBusinessLogic::IUISide& uiSide)
{
    int result = -1;
    std::thread caller(
        [&]
        {
            CoInitializeEx(nullptr, COINIT_MULTITHREADED);
            HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, &CountShownWindows, nullptr,
                                           GetCurrentThreadId());
            result = uiSide.DisplayV();
            UnhookWindowsHookEx(hook);
            CoUninitialize();
        });
    caller.join();
    return result;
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

    std::optional<ZvTest::ScriptedBrowser::Registration> scripted;
    if (scenario == L"choice")
    {
        scripted.emplace(ZvTest::ScriptedBrowser::Register());
        scripted->SetPage(L"res://" + ModulePath(library.Module()) + L"/" + kReminderPage,
                          kChosenReminderPage);
        g_choice.registration = &*scripted;
        SetTimer(nullptr, 0, kChoiceTickMs, &PlayChoice);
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
    const int result =
        scenario == L"mta" ? DisplayInMultithreadedApartment(*uiSide) : uiSide->DisplayV();
    actor.join();
    UnhookWindowsHookEx(hook);
    library.Destroy(uiSide);
    ZvTest::WriteOutput(L"DisplayV " + std::to_wstring(result) + L"\nshown " +
                        std::to_wstring(g_shown.load()) + L"\n");
    if (scenario == L"choice")
        ZvTest::WriteOutput(L"dont-remind recorded " +
                            std::to_wstring(DontRemindRecorded(L"EntryChoice", L"EntrySN4")) +
                            L"\n");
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
