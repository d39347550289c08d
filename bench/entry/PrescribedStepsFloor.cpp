#include "PrescribedStepsFloor.h"

#include "BenchTiming.h"
#include "CommandLine.h"
#include "EmbeddedBrowser.h"
#include "MinimalEventSink.h"
#include "MinimalSite.h"
#include "RegistrationData.h"
#include "resource.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The record's model when no switch names one: the caption then shows no model.
constexpr wchar_t kDefaultModelName[] = L"Default-Model-Name";
constexpr wchar_t kSwitchedOff[] = L"no";
constexpr wchar_t kSafeLaunchSwitch[] = L" -safelaunch";
constexpr wchar_t kNoSerialNumber[] = L"xxxxxxxxxx";
constexpr wchar_t kBrowserWindowClass[] = L"ZvBenchBrowserWindow";
// The id a page dialog gives the window of its browser.
constexpr UINT kPageBrowserId = 102;
// Where the style sits in an extended and in a classic dialog template.
constexpr WORD kExtendedTemplateSignature = 0xFFFF;
constexpr size_t kExtendedTemplateStyleOffset = 12;
constexpr size_t kClassicTemplateStyleOffset = 0;

// What the dialog object and its page dialog hold once constructed.
struct DialogData
{
    HICON icon = nullptr;
    CRegistrationData record;
    std::wstring url;
    std::wstring connectionMode;
    std::wstring model;
    std::wstring serialNumber;
    std::wstring startMode;
    std::wstring reminderMode;
    std::wstring language;
    std::wstring pageProgramPath;
    std::wstring pageUrl;
    std::wstring pageCountryCode;
    std::wstring pageModel;
    std::wstring pageTaskParameters;
    std::wstring pageCommandLine;
    const wchar_t* pageTaskId = kNoSerialNumber;
};

struct FloorRun
{
    HMODULE library = nullptr;
    DialogData data;
    LARGE_INTEGER done = {};
    bool failed = false;
    MinimalEventSink events;
    // The controls the dialog binds.
    HWND progressBar = nullptr;
    HWND statusText = nullptr;
    HWND page = nullptr;
    HWND pageBrowserWindow = nullptr;
    std::unique_ptr<MinimalSite> pageSite;
    EmbeddedBrowser pageBrowser;
    HWND view = nullptr;
    std::unique_ptr<MinimalSite> viewSite;
    EmbeddedBrowser viewBrowser;
};

FloorRun* RunOf(HWND window, int index)
{
    return reinterpret_cast<FloorRun*>(GetWindowLongPtrW(window, index));
}

int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

// The construction of the dialog object: false for a run that would show no invitation.
bool Construct(FloorRun& run)
{
    DialogData& data = run.data;
    OVUtils::CCommandLine commandLine;
    data.icon = LoadIconW(run.library, MAKEINTRESOURCEW(IDI_QUOREL));
    {
        CRegistrationData gathered(commandLine);
        data.record = gathered;
    }
    data.record.BuildUrl();
    data.model = data.record.m_model;
    data.serialNumber = data.record.m_serialNumber;
    if (data.record.m_safeLaunch || data.record.m_rem)
        return false;
    data.connectionMode = data.record.m_connectionMode;
    data.startMode = data.record.m_invitationMode;
    data.reminderMode = data.record.m_reminderMode;
    data.language = data.record.m_language;
    data.pageProgramPath = data.record.m_hostProgramPath;
    data.record.GetUrl(data.url);
    data.pageUrl = data.url;
    data.pageCountryCode = data.record.m_countryCode;
    data.pageModel = data.model;
    return data.startMode != kSwitchedOff;
}

// The window of a browser. The view's keeps its control as large as itself, and in place once
// it gets the focus; the page dialog sizes its own browser.
LRESULT CALLBACK BrowserWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (FloorRun* run = RunOf(window, GWLP_USERDATA))
    {
        if (message == WM_SIZE)
            run->viewBrowser.Resize(RECT{0, 0, LOWORD(lParam), HIWORD(lParam)});
        else if (message == WM_SETFOCUS)
            run->viewBrowser.UiActivate(window, *run->viewSite);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LPCWSTR BrowserWindowClass()
{
    static const ATOM atom = []
    {
        WNDCLASSEXW windowClass = {};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = BrowserWindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszClassName = kBrowserWindowClass;
        return RegisterClassExW(&windowClass);
    }();
    return atom != 0 ? kBrowserWindowClass : nullptr;
}

HWND CreateBrowserWindow(HWND parent, const RECT& area, DWORD style, UINT id)
{
    return CreateWindowExW(0, BrowserWindowClass(), nullptr, style, area.left, area.top,
                           Width(area), Height(area), parent,
                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
}

void CreatePageBrowser(FloorRun& run)
{
    RECT client = {};
    GetClientRect(run.page, &client);
    run.pageBrowserWindow = CreateBrowserWindow(
        run.page, client, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, kPageBrowserId);
    run.pageSite = std::make_unique<MinimalSite>(run.pageBrowserWindow);
    run.failed |= !run.pageBrowser.Embed(run.pageBrowserWindow, *run.pageSite, &run.events);
    run.pageBrowser.Navigate(run.library, IDR_HTML_BLANK);
}

INT_PTR CALLBACK PageDialogProc(HWND page, UINT message, WPARAM, LPARAM lParam)
{
    FloorRun* run = RunOf(page, DWLP_USER);
    if (message == WM_INITDIALOG)
    {
        SetWindowLongPtrW(page, DWLP_USER, lParam);
        run = reinterpret_cast<FloorRun*>(lParam);
        run->page = page;
        CreatePageBrowser(*run);
        return TRUE;
    }
    if (message == WM_SIZE && run != nullptr && run->pageBrowserWindow != nullptr)
    {
        const RECT area = {0, 0, LOWORD(lParam), HIWORD(lParam)};
        MoveWindow(run->pageBrowserWindow, 0, 0, Width(area), Height(area), TRUE);
        run->pageBrowser.Resize(area);
        return TRUE;
    }
    return FALSE;
}

int BottomBandHeight(HWND dialog)
{
    RECT band = {};
    GetClientRect(GetDlgItem(dialog, IDC_BOTTOM_BAND), &band);
    return Height(band);
}

void CreatePageDialog(HWND dialog, FloorRun& run)
{
    DialogData& data = run.data;
    CreateDialogParamW(run.library, MAKEINTRESOURCEW(IDD_REMINDER), dialog, &PageDialogProc,
                       reinterpret_cast<LPARAM>(&run));
    run.failed |= run.page == nullptr;
    const std::wstring commandLine = GetCommandLineW();
    data.pageTaskParameters = commandLine + kSafeLaunchSwitch;
    data.pageCommandLine = commandLine;
    if (!data.serialNumber.empty())
        data.pageTaskId = data.serialNumber.c_str();
    run.statusText = GetDlgItem(dialog, IDC_STATUS_TEXT);
    RECT client = {};
    GetClientRect(dialog, &client);
    MoveWindow(GetDlgItem(dialog, IDC_BROWSER_PLACEHOLDER), client.left, client.top, Width(client),
               Height(client) - BottomBandHeight(dialog), TRUE);
}

void CreateViewOverPlaceholder(HWND dialog, FloorRun& run)
{
    HWND placeholder = GetDlgItem(dialog, IDC_BROWSER_PLACEHOLDER);
    RECT area = {};
    GetWindowRect(placeholder, &area);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
    DestroyWindow(placeholder);
    run.view = CreateBrowserWindow(dialog, area, WS_CHILD | WS_VISIBLE, IDC_BROWSER_PLACEHOLDER);
    run.viewSite = std::make_unique<MinimalSite>(run.view);
    run.failed |= !run.viewBrowser.Embed(run.view, *run.viewSite, &run.events);
    SetWindowLongPtrW(run.view, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&run));
    SetWindowLongW(run.view, GWL_EXSTYLE, GetWindowLongW(run.view, GWL_EXSTYLE) | WS_EX_CLIENTEDGE);
    ShowWindow(run.view, SW_HIDE);
}

void SetCaption(HWND dialog, const FloorRun& run)
{
    const wchar_t* prefix = nullptr;
    const int length =
        LoadStringW(run.library, IDS_CAPTION_PREFIX, reinterpret_cast<LPWSTR>(&prefix), 0);
    std::wstring caption = length > 0 ? std::wstring(prefix, length) : std::wstring();
    if (run.data.model != kDefaultModelName)
        caption += run.data.model;
    SetWindowTextW(dialog, caption.c_str());
}

void ShowInvitationPage(HWND dialog, FloorRun& run)
{
    RECT client = {};
    GetClientRect(dialog, &client);
    MoveWindow(run.page, 0, 0, Width(client), Height(client), TRUE);
    run.pageBrowser.Navigate(run.library, IDR_HTML_INVITATION);
    ShowWindow(run.page, SW_SHOW);
}

// Centred in the work area of its monitor, as a window without an owner.
void Centre(HWND dialog)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    RECT window = {};
    GetWindowRect(dialog, &window);
    const int left = work.left + (Width(work) - Width(window)) / 2;
    const int top = work.top + (Height(work) - Height(window)) / 2;
    SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetUp(HWND dialog, FloorRun& run)
{
    run.progressBar = GetDlgItem(dialog, IDC_PROGRESS_BAR);
    SendMessageW(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(run.data.icon));
    SendMessageW(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(run.data.icon));
    CreatePageDialog(dialog, run);
    CreateViewOverPlaceholder(dialog, run);
    SetCaption(dialog, run);
    ShowInvitationPage(dialog, run);
    Centre(dialog);
    SetFocus(dialog);
}

INT_PTR CALLBACK MainDialogProc(HWND dialog, UINT message, WPARAM, LPARAM lParam)
{
    FloorRun* run = RunOf(dialog, DWLP_USER);
    switch (message)
    {
    case WM_INITDIALOG:
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        SetUp(dialog, *reinterpret_cast<FloorRun*>(lParam));
        SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
        PostMessageW(dialog, kSetUpDoneMessage, 0, 0);
        return TRUE;
    case kSetUpDoneMessage:
        QueryPerformanceCounter(&run->done);
        SetWindowPos(dialog, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
        run->viewBrowser.Unembed();
        run->pageBrowser.Unembed();
        DestroyWindow(dialog);
        return TRUE;
    default:
        return FALSE;
    }
}

// A copy of the template without WS_VISIBLE: as in any modal run, the window appears only once
// the queue first runs empty.
std::vector<BYTE> HiddenTemplate(HMODULE module, UINT id)
{
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), RT_DIALOG);
    HGLOBAL loaded = resource != nullptr ? LoadResource(module, resource) : nullptr;
    const BYTE* bytes =
        loaded != nullptr ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    if (bytes == nullptr)
        return {};
    std::vector<BYTE> copy(bytes, bytes + SizeofResource(module, resource));
    WORD signature = 0;
    std::memcpy(&signature, copy.data() + sizeof(WORD), sizeof signature);
    const size_t offset = signature == kExtendedTemplateSignature ? kExtendedTemplateStyleOffset
                                                                  : kClassicTemplateStyleOffset;
    DWORD style = 0;
    std::memcpy(&style, copy.data() + offset, sizeof style);
    style &= ~WS_VISIBLE;
    std::memcpy(copy.data() + offset, &style, sizeof style);
    return copy;
}

// The modal loop until the dialog's window is gone; it shows the window when first idle.
void RunModal(HWND dialog)
{
    bool shown = false;
    MSG message = {};
    while (IsWindow(dialog))
    {
        if (!shown && !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE))
        {
            shown = true;
            ShowWindow(dialog, SW_SHOWNORMAL);
            UpdateWindow(dialog);
        }
        if (GetMessageW(&message, nullptr, 0, 0) <= 0)
            break;
        if (!IsDialogMessageW(dialog, &message))
        {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

} // namespace

double RunPrescribedStepsFloor(HMODULE library)
{
    LARGE_INTEGER start = {};
    QueryPerformanceCounter(&start);
    FloorRun run;
    run.library = library;
    if (!Construct(run))
        return -1.0;
    const std::vector<BYTE> hidden = HiddenTemplate(library, IDD_QUOREL_DIALOG);
    HWND dialog =
        hidden.empty()
            ? nullptr
            : CreateDialogIndirectParamW(library, reinterpret_cast<LPCDLGTEMPLATEW>(hidden.data()),
                                         nullptr, &MainDialogProc, reinterpret_cast<LPARAM>(&run));
    if (dialog == nullptr)
        return -1.0;
    RunModal(dialog);
    if (run.failed || run.done.QuadPart == 0)
        return -1.0;
    return Microseconds(start, run.done);
}
