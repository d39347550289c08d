// The user interface through the library's real exports, each figure against a floor of the
// same work without the library, in the same Wine run:
//   - SetProgressV on a running progress window;
//   - DisplayV until the invitation page's navigation is issued, against the same steps done by
//     hand on Win32 and against a bare dialog with two browsers;
//   - handles, USER and GDI objects and private memory over many create-show-destroy cycles.
// The dialog reads the process command line, so its figures come from runs of this program
// with the switches they need: "display-timing" and "display-cycles" as the first argument.
#include "BenchTiming.h"
#include "BrowserFloor.h"
#include "PrescribedStepsFloor.h"
#include "ProgressFloor.h"
#include "QuorelUIExports.h"

#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace
{

constexpr wchar_t kLibraryName[] = L"zvquorelUI.dll";
constexpr int kUpdatesPerSample = 10;
constexpr int kUpdateSamples = 200;
constexpr int kWarmUpUpdates = 50;
constexpr int kDisplaySamples = 31;
constexpr int kProgressCycles = 200;
constexpr int kDisplayCycles = 50;
constexpr int kWarmUpCycles = 5;
constexpr int kUpdatesPerCycle = 10;
constexpr DWORD kChildTimeoutMs = 600000;

// The switches of the two runs that show the dialog: reminders off, so that closing ends it.
constexpr wchar_t kTimingSwitches[] =
    L"display-timing -reminder no -model ZvBench -serialno BENCH1";
constexpr wchar_t kCyclesSwitches[] = L"display-cycles -rem -model ZvBench -serialno BENCH1";

class Library
{
public:
    Library() : m_module(LoadLibraryW(kLibraryName))
    {
        if (m_module == nullptr)
            return;
        create = reinterpret_cast<CreateUIInstanceFunction>(
            reinterpret_cast<void*>(GetProcAddress(m_module, kCreateUIInstanceName)));
        destroy = reinterpret_cast<DestroyUIInstanceFunction>(
            reinterpret_cast<void*>(GetProcAddress(m_module, kDestroyUIInstanceName)));
    }
    ~Library()
    {
        if (m_module != nullptr)
            FreeLibrary(m_module);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    HMODULE Module() const { return m_module; }
    bool Loaded() const { return create != nullptr && destroy != nullptr; }

    CreateUIInstanceFunction create = nullptr;
    DestroyUIInstanceFunction destroy = nullptr;

private:
    HMODULE m_module;
};

class BenchExeSide : public Quorel::IQuorelEXESide
{
};

double TimeOf(const std::function<void()>& work, int repeats)
{
    LARGE_INTEGER start = {};
    LARGE_INTEGER end = {};
    QueryPerformanceCounter(&start);
    for (int count = 0; count < repeats; ++count)
        work();
    QueryPerformanceCounter(&end);
    return Microseconds(start, end) / repeats;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

struct Result
{
    double measured;
    double floor;
};

// The cases take turns, each sample starting with the next one, so that all see the same
// machine. The median of each case's samples, in the order given.
std::vector<double> Interleave(const std::vector<std::function<double()>>& cases, int samples)
{
    std::vector<std::vector<double>> taken(cases.size());
    for (int sample = 0; sample < samples; ++sample)
    {
        for (size_t turn = 0; turn < cases.size(); ++turn)
        {
            const size_t index = (sample + turn) % cases.size();
            taken[index].push_back(cases[index]());
        }
    }
    std::vector<double> medians;
    for (const std::vector<double>& values : taken)
        medians.push_back(Median(values));
    return medians;
}

Result Alternate(const std::function<double()>& measured, const std::function<double()>& floor,
                 int samples)
{
    const std::vector<double> medians = Interleave({measured, floor}, samples);
    return {medians[0], medians[1]};
}

void PrintRow(const char* name, double first, double second, const char* unit)
{
    const double ratio = second > 0.0 ? first / second : 0.0;
    std::printf("%-46s %12.1f %12.1f %8.2f  %s\n", name, first, second, ratio, unit);
    std::fflush(stdout);
}

void PrintCountRow(const char* name, double before, double after, const char* unit)
{
    std::printf("%-46s %12.0f %12.0f %+8.0f  %s\n", name, before, after, after - before, unit);
    std::fflush(stdout);
}

bool SetProgressText(OVBusinessLogic::IUISide& uiSide, double percentage, ...)
{
    va_list arguments;
    va_start(arguments, percentage);
    const bool notCancelled = uiSide.SetProgressV(percentage, 1, arguments);
    va_end(arguments);
    return notCancelled;
}

bool WaitForUpdatesToArrive(OVBusinessLogic::IUISide& uiSide)
{
    // The window runs on its own thread; an update reaches it once it is up.
    for (int attempt = 0; attempt < 500; ++attempt)
    {
        HWND shown = FindWindowW(L"#32770", nullptr);
        if (shown != nullptr && IsWindowVisible(shown))
            return SetProgressText(uiSide, 1.0, L"ready");
        Sleep(10);
    }
    return false;
}

void MeasureSetProgress(const Library& library)
{
    BenchExeSide exeSide;
    OVBusinessLogic::IUISide* uiSide = library.create(&exeSide);
    uiSide->StartProgressV(1);
    WaitForUpdatesToArrive(*uiSide);
    ProgressFloor floor(library.Module());
    int step = 0;
    auto update = [&] { SetProgressText(*uiSide, step++ % 100, L"Checking the installation"); };
    auto floorUpdate = [&] { floor.Update(step++ % 100, L"%s", L"Checking the installation"); };
    for (int count = 0; count < kWarmUpUpdates; ++count)
    {
        update();
        floorUpdate();
    }
    const Result result =
        Alternate([&] { return TimeOf(update, kUpdatesPerSample); },
                  [&] { return TimeOf(floorUpdate, kUpdatesPerSample); }, kUpdateSamples);
    PrintRow("SetProgressV on a running window", result.measured, result.floor, "us per update");
    uiSide->StopProgressV();
    library.destroy(uiSide);
}

struct Resources
{
    double handles;
    double windows;
    double userObjects;
    double gdiObjects;
    double privateKilobytes;
};

// Counted one by one: Wine answers GetProcessHandleCount with nothing.
constexpr ULONG_PTR kHighestHandleProbed = 0x10000;

double CountOpenHandles()
{
    double count = 0;
    for (ULONG_PTR value = 4; value <= kHighestHandleProbed; value += 4)
    {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags))
            ++count;
    }
    return count;
}

BOOL CALLBACK CountOwnWindow(HWND window, LPARAM count)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == GetCurrentProcessId())
        ++*reinterpret_cast<double*>(count);
    return TRUE;
}

double CountOwnWindows()
{
    double count = 0;
    EnumWindows(&CountOwnWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

// Committed private pages of the whole address space: heaps, stacks and private mappings.
double CommittedPrivateKilobytes()
{
    double bytes = 0;
    MEMORY_BASIC_INFORMATION region = {};
    for (const BYTE* address = nullptr;
         VirtualQuery(address, &region, sizeof region) == sizeof region;
         address = static_cast<const BYTE*>(region.BaseAddress) + region.RegionSize)
    {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            bytes += static_cast<double>(region.RegionSize);
    }
    return bytes / 1024.0;
}

Resources ReadResources()
{
    return {CountOpenHandles(), CountOwnWindows(),
            static_cast<double>(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS)),
            static_cast<double>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)),
            CommittedPrivateKilobytes()};
}

bool UnderWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

void PrintResources(const char* what, const Resources& before, const Resources& after)
{
    // Wine's GetGuiResources answers 0 for every process.
    const char* guiNote = UnderWine() ? "not counted by Wine" : "";
    std::printf("%s\n", what);
    PrintCountRow("  process handles", before.handles, after.handles, "");
    PrintCountRow("  top-level windows", before.windows, after.windows, "");
    PrintCountRow("  USER objects", before.userObjects, after.userObjects, guiNote);
    PrintCountRow("  GDI objects", before.gdiObjects, after.gdiObjects, guiNote);
    PrintCountRow("  committed private memory", before.privateKilobytes, after.privateKilobytes,
                  "KiB");
}

void ProgressCycle(const Library& library)
{
    BenchExeSide exeSide;
    OVBusinessLogic::IUISide* uiSide = library.create(&exeSide);
    uiSide->StartProgressV(1);
    WaitForUpdatesToArrive(*uiSide);
    for (int update = 0; update < kUpdatesPerCycle; ++update)
        SetProgressText(*uiSide, update * 10.0, L"Checking the installation");
    uiSide->StartSecondProgressV();
    uiSide->StopSecondProgressV();
    library.destroy(uiSide);
}

void MeasureCycles(const char* what, int cycles, const std::function<void()>& cycle)
{
    for (int count = 0; count < kWarmUpCycles; ++count)
        cycle();
    const Resources before = ReadResources();
    for (int count = 0; count < cycles; ++count)
        cycle();
    const Resources after = ReadResources();
    PrintResources(what, before, after);
}

// DisplayV ends its dialog once the set-up is done: the message that OnInitDialog posts last
// comes back after the invitation page's navigation was issued.
LARGE_INTEGER g_navigationIssued = {};

LRESULT CALLBACK EndAfterSetUp(int code, WPARAM wParam, LPARAM lParam)
{
    auto* message = reinterpret_cast<MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && message->message == kSetUpDoneMessage)
    {
        QueryPerformanceCounter(&g_navigationIssued);
        PostMessageW(message->hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

double TimeDisplay(const Library& library)
{
    BenchExeSide exeSide;
    OVBusinessLogic::IUISide* uiSide = library.create(&exeSide);
    HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, &EndAfterSetUp, nullptr, GetCurrentThreadId());
    g_navigationIssued = {};
    LARGE_INTEGER start = {};
    QueryPerformanceCounter(&start);
    uiSide->DisplayV();
    UnhookWindowsHookEx(hook);
    library.destroy(uiSide);
    return g_navigationIssued.QuadPart == 0 ? -1.0 : Microseconds(start, g_navigationIssued);
}

int RunDisplayTiming(const Library& library)
{
    TimeDisplay(library);
    RunPrescribedStepsFloor(library.Module());
    RunBrowserFloor(library.Module());
    const std::vector<double> medians =
        Interleave({[&] { return TimeDisplay(library); },
                    [&] { return RunPrescribedStepsFloor(library.Module()); },
                    [&] { return RunBrowserFloor(library.Module()); }},
                   kDisplaySamples);
    const double libraryMs = medians[0] / 1000.0;
    PrintRow("DisplayV to invitation, prescribed-steps floor", libraryMs, medians[1] / 1000.0,
             "ms");
    PrintRow("DisplayV to invitation, bare floor", libraryMs, medians[2] / 1000.0, "ms");
    return 0;
}

int RunDisplayCycles(const Library& library)
{
    MeasureCycles("50 DisplayV cycles that end at once (\"rem\")", kDisplayCycles,
                  [&]
                  {
                      BenchExeSide exeSide;
                      OVBusinessLogic::IUISide* uiSide = library.create(&exeSide);
                      uiSide->DisplayV();
                      library.destroy(uiSide);
                  });
    return 0;
}

void RunSelf(const wchar_t* switches)
{
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    std::wstring commandLine = L"\"" + std::wstring(program) + L"\" " + switches;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(program, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process))
    {
        std::printf("could not start the run with %ls\n", switches);
        return;
    }
    WaitForSingleObject(process.hProcess, kChildTimeoutMs);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    OleInitialize(nullptr);
    Library library;
    if (!library.Loaded())
    {
        std::printf("zvquorelUI.dll not loaded\n");
        return 1;
    }
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"display-timing")
        return RunDisplayTiming(library);
    if (mode == L"display-cycles")
        return RunDisplayCycles(library);

    std::printf("the user interface through its exports, against floors without the library\n");
    std::printf("%-46s %12s %12s %8s\n", "case", "library", "floor", "ratio");
    MeasureSetProgress(library);
    std::fflush(stdout);
    RunSelf(kTimingSwitches);
    std::printf("%-46s %12s %12s %8s\n", "resources after a warm-up", "before", "after", "growth");
    MeasureCycles("200 progress cycles (create, first window with ten updates, second window, "
                  "stop, destroy)",
                  kProgressCycles, [&] { ProgressCycle(library); });
    std::fflush(stdout);
    RunSelf(kCyclesSwitches);
    std::printf("medians of %d samples of %d updates and of %d dialog runs, case and floors "
                "taking turns\n",
                kUpdateSamples, kUpdatesPerSample, kDisplaySamples);
    std::printf("DisplayV floors: every step it must take, by hand on Win32 with the library's "
                "own data record; bare: a dialog with two browsers and one navigation\n");
    OleUninitialize();
    return 0;
}
