#include "LogModule.h"

#include "LogUtils.h"

#include <shlwapi.h>

#include <cstring>
#include <cwchar>
#include <exception>
#include <new>
#include <vector>

namespace OVLogging
{
namespace
{

constexpr wchar_t RegValuesBlockName[] = L"RegValues";
constexpr wchar_t ExtMonitorBlockName[] = L"ExtMonitor";

// The name in the ANSI code page; stays empty when the buffer cannot be had.
std::wstring WideName(const char* name)
{
    if (name == nullptr)
        return {};
    const int length = static_cast<int>(std::strlen(name)) + 1;
    try
    {
        std::vector<wchar_t> buffer(length + 1, L'\0');
        MultiByteToWideChar(CP_ACP, 0, name, length, buffer.data(), length + 1);
        return buffer.data();
    }
    catch (const std::bad_alloc&)
    {
        return {};
    }
}

} // namespace

CLogModule::CLogModule(const char* name, const wchar_t* buildDate, const wchar_t* buildTime,
                       ErrorTextFunction errorTextCallback, std::uint32_t pollSeconds)
{
    const std::wstring wideName = WideName(name);
    InitializeCriticalSection(&CriticalSection);
    ErrorTextCallback = errorTextCallback;
    // Out of memory, the module keeps what it had reached and simply writes no lines.
    try
    {
        Build(wideName, buildDate, buildTime, pollSeconds);
    }
    catch (const std::exception&)
    {
    }
}

void CLogModule::Build(const std::wstring& name, const wchar_t* buildDate, const wchar_t* buildTime,
                       std::uint32_t pollSeconds)
{
    BuildStamp = std::wstring(buildDate) + L" " + buildTime;
    if (name.empty())
        GetOwnModuleBaseName(Name);
    else
        Name = name;
    PollInterval = pollSeconds * 1000;

    _snwprintf(Scratch, ScratchLength - 1, L"[%ld] ", static_cast<long>(GetCurrentProcessId()));
    ProcessIdPrefix = Scratch;
    GetModuleFileNameW(nullptr, Scratch, ScratchLength);
    ExeFileName = PathFindFileNameW(Scratch);

    RegValuesBlock.Open(RegValuesBlockName, CRegValues::Kind);
    ExtMonitorBlock.Open(ExtMonitorBlockName, CExtMonitorSettings::Kind);
    Settings = std::make_unique<CLogSettings>();
}

CLogModule::~CLogModule()
{
    Settings.reset();
    // The first module destroyed lets go of the monitor and of the COM it set up.
    if (CExtMonitorSettings* monitor = ExtMonitor())
        monitor->ReleaseAtUnload();
    RegValuesBlock.Detach();
    ExtMonitorBlock.Detach();
    DeleteCriticalSection(&CriticalSection);
    // Lines still queued are dropped, not written.
    QueuedLines.clear();
    RegValuesBlock.Close();
    ExtMonitorBlock.Close();
}

void CLogModule::ResetSettings()
{
    if (!Settings)
        return;
    Settings->LastWriteTime = 0;
    Settings->LogInfoDetailLevel = 0;
    Settings->LogCategories = 0;
    Settings->LogOptions = 0;
    Settings->LogFile = nullptr;
}

CRegValues* CLogModule::RegValues() const
{
    return static_cast<CRegValues*>(RegValuesBlock.Contents());
}

CExtMonitorSettings* CLogModule::ExtMonitor() const
{
    return static_cast<CExtMonitorSettings*>(ExtMonitorBlock.Contents());
}

} // namespace OVLogging
