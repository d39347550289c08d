// zvquorel.exe: a small host program that drives zvquorelUI.dll the way the suite does. It loads
// the library beside it, shows the two progress windows with updates, runs the registration dialog
// with the command line it was started with, and unloads the library again.
#include "QuorelUIExports.h"

#include <windows.h>
#include <ole2.h>

#include <cstdio>
#include <string>

namespace
{

// Exit codes: which step failed.
enum HostExitCode : int
{
    kAllStepsWorked = 0,
    kOleInitializeFailed = 1,
    kLibraryNotLoaded = 2,
    kExportMissing = 3,
    kNoUiObject = 4,
    kDisplayFailed = 5,
};

constexpr wchar_t kLibraryName[] = L"zvquorelUI.dll";
constexpr int kUpdatesPerWindow = 30;
constexpr DWORD kPauseBetweenUpdatesMs = 80;
constexpr int kFirstWindowMode = 1;

// The host's own side of the interface; the library keeps it and never calls it.
class HostExeSide : public Quorel::IQuorelEXESide
{
};

// Owns the OLE apartment of the host's thread.
class OleApartment
{
public:
    OleApartment() : m_result(OleInitialize(nullptr)) {}
    ~OleApartment()
    {
        if (SUCCEEDED(m_result))
            OleUninitialize();
    }
    OleApartment(const OleApartment&) = delete;
    OleApartment& operator=(const OleApartment&) = delete;
    bool Succeeded() const { return SUCCEEDED(m_result); }

private:
    HRESULT m_result;
};

// Owns the loaded library.
class LoadedLibrary
{
public:
    explicit LoadedLibrary(const std::wstring& path) : m_module(LoadLibraryW(path.c_str())) {}
    ~LoadedLibrary()
    {
        if (m_module != nullptr)
            FreeLibrary(m_module);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;
    HMODULE Get() const { return m_module; }

private:
    HMODULE m_module;
};

std::wstring LibraryBesideProgram()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;)
    {
        DWORD length = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
        if (length == 0)
            return kLibraryName;
        if (length < path.size())
        {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L'\\') + 1) + kLibraryName;
}

// Each step as it starts, so that whoever watches the run knows what is on the screen.
void ReportStep(const wchar_t* step)
{
    fwprintf(stdout, L"zvquorel: %ls\n", step);
    fflush(stdout);
}

bool SetProgressText(OVBusinessLogic::IUISide& uiSide, double percentage, ...)
{
    va_list arguments;
    va_start(arguments, percentage);
    bool notCancelled = uiSide.SetProgressV(percentage, 1, arguments);
    va_end(arguments);
    return notCancelled;
}

void ShowUpdates(OVBusinessLogic::IUISide& uiSide, const wchar_t* phase)
{
    for (int step = 0; step <= kUpdatesPerWindow; ++step)
    {
        double percentage = 100.0 * step / kUpdatesPerWindow;
        wchar_t text[128];
        _snwprintf_s(text, _TRUNCATE, L"%s (%d of %d)", phase, step, kUpdatesPerWindow);
        if (!SetProgressText(uiSide, percentage, text))
            break; // the user cancelled this phase
        Sleep(kPauseBetweenUpdatesMs);
    }
}

int RunHost()
{
    OleApartment apartment;
    if (!apartment.Succeeded())
        return kOleInitializeFailed;
    LoadedLibrary library(LibraryBesideProgram());
    if (library.Get() == nullptr)
        return kLibraryNotLoaded;
    auto create = reinterpret_cast<CreateUIInstanceFunction>(
        reinterpret_cast<void*>(GetProcAddress(library.Get(), kCreateUIInstanceName)));
    auto destroy = reinterpret_cast<DestroyUIInstanceFunction>(
        reinterpret_cast<void*>(GetProcAddress(library.Get(), kDestroyUIInstanceName)));
    if (create == nullptr || destroy == nullptr)
        return kExportMissing;

    HostExeSide exeSide;
    OVBusinessLogic::IUISide* uiSide = create(&exeSide);
    if (uiSide == nullptr)
        return kNoUiObject;
    ReportStep(L"first progress window");
    uiSide->StartProgressV(kFirstWindowMode);
    ShowUpdates(*uiSide, L"Checking the installation");
    ReportStep(L"second progress window");
    uiSide->StartSecondProgressV();
    ShowUpdates(*uiSide, L"Preparing the registration");
    uiSide->StopSecondProgressV();
    uiSide->StopProgressV();
    ReportStep(L"registration dialog");
    int displayResult = uiSide->DisplayV();
    ReportStep(L"dialog ended");
    destroy(uiSide);
    return displayResult == 0 ? kAllStepsWorked : kDisplayFailed;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    int exitCode = RunHost();
    if (exitCode != kAllStepsWorked)
        fwprintf(stderr, L"zvquorel: step failed, exit code %d\n", exitCode);
    return exitCode;
}
