#pragma once
// One log module object per separately built component: everything a line of that component
// needs, from its registry sub-key to its queue of unwritten lines.
#include "ExtMonitorSettings.h"
#include "LogRecords.h"
#include "RegValues.h"
#include "SharedMemBlock.h"

#include <windows.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>

namespace OVLogging
{

// Supplies the error text of a code; returns non-zero when it wrote a text.
using ErrorTextFunction = INT_PTR (*)(std::uint32_t code, wchar_t* buffer, std::uint32_t capacity);

class CLogModule
{
public:
    static constexpr std::size_t ScratchLength = 260;
    // Registry settings are read again after this long unless the registry says otherwise.
    static constexpr std::uint32_t DefaultPollSeconds = 30;

    // An empty name stands for the library's own file name without extension.
    CLogModule(const char* name, const wchar_t* buildDate, const wchar_t* buildTime,
               ErrorTextFunction errorTextCallback, std::uint32_t pollSeconds);
    virtual ~CLogModule();
    CLogModule(const CLogModule&) = delete;
    CLogModule& operator=(const CLogModule&) = delete;

    // Clears the module record before a refresh reads the keys; NeedsOpen keeps its value.
    virtual void ResetSettings();

    // True when a line of the category may be written. The settings that apply are stored
    // through the out pointer in every case (null when none). When the "RegValues" lock was
    // taken it stays held: the caller releases it when the line is finished.
    bool IsEnabled(const wchar_t* sourceFileName, std::uint32_t category, CLogSettings** settings);
    // Re-reads the registry when the settings need opening or the poll interval has passed.
    void RefreshSettings(CRegValues& contents);

    // The shared contents, or null while the block is not attached.
    CRegValues* RegValues() const;
    CExtMonitorSettings* ExtMonitor() const;

    // Selects the module's registry sub-key; not lower-cased.
    std::wstring Name;
    // The host executable's file name with extension.
    std::wstring ExeFileName;
    // Build date, a blank, build time.
    std::wstring BuildStamp;
    // Milliseconds after which the registry is read again.
    std::uint32_t PollInterval = 0;
    // "[process id] ".
    std::wstring ProcessIdPrefix;
    // Null only when construction failed.
    std::unique_ptr<CLogSettings> Settings;
    // Performance counter of the module's previous line.
    std::int64_t LastLineCounter = 0;
    ErrorTextFunction ErrorTextCallback = nullptr;
    CSharedMemBlock RegValuesBlock;
    // Held for a whole line; entered again by the same thread.
    CRITICAL_SECTION CriticalSection;
    wchar_t Scratch[ScratchLength] = {};
    CSharedMemBlock ExtMonitorBlock;
    // Lines waiting to be written to the log file, first in first out. A list, unlike a
    // deque, allocates nothing until a line is queued, so building a file-scope module cannot
    // fail there.
    std::list<std::wstring> QueuedLines;

private:
    // The executable key, and the module key (the executable key itself for a module named
    // like the executable).
    std::wstring ExecutableKeyPath() const;
    std::wstring ModuleKeyPath() const;
    void ReadKeys(CRegValues& contents, HKEY root);
    void Build(const std::wstring& name, const wchar_t* buildDate, const wchar_t* buildTime,
               std::uint32_t pollSeconds);
};

} // namespace OVLogging
