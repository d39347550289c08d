#pragma once
// One log module object per separately built component: everything a line of that component
// needs, from its registry sub-key to its queue of unwritten lines.
#include "ExtMonitorSettings.h"
#include "LogRecords.h"
#include "RegValues.h"
#include "SharedMemBlock.h"

#include <windows.h>

#include <cstdarg>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

namespace OVLogging
{

class CLogFunction;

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

    // Line format. The caller holds the critical section.
    // Writes one line with the prefix of its settings and category to the debugger and the log
    // file as the settings ask; the category is already masked with the record's categories.
    void EmitLine(CLogSettings* settings, std::uint32_t category, int lineNumber,
                  const wchar_t* text);
    void BuildLinePrefix(std::uint32_t logOptions, std::uint32_t category, int lineNumber,
                         std::wstring& prefix);
    // Appends the current local date and time texts.
    void GetDateTimeStamps(bool compact, std::wstring& date, std::wstring& time);
    // The indentation of the module's lines: its own settings' log file's, else the block's
    // default; null while neither exists.
    std::wstring* LineIndentation() const;

    // Log file writer. The caller holds the critical section and the "RegValues" mutex.
    // Prepares the settings' log file while it needs opening: unique name, creation, header.
    void PrepareLogFile(CLogSettings* settings);
    // Appends prefix, indentation, text and line break to the settings' log file, after any
    // queued lines; queues them when the file cannot be opened.
    void WriteLine(CLogSettings* settings, const wchar_t* prefix, const wchar_t* text);
    // Opens the file without sharing and moves to its end, trying a locked file again for up to
    // 120 ms; INVALID_HANDLE_VALUE with the open's last error when it cannot be opened.
    HANDLE OpenLogFile(const wchar_t* path, DWORD* endPosition = nullptr);
    // Writes and empties the queue, closed by the end marker; the bytes written.
    std::uint32_t FlushQueuedLines(HANDLE file);
    void WriteFileHeader(CLogSettings* settings);
    // "[Err: 0x%08X] " and the callback's or the system's text for the code.
    void FormatErrorText(std::uint32_t code, ErrorTextFunction callback, std::wstring& text);

    // The line entries of the function scopes. Each holds the critical section for the whole
    // line, looks the settings up and releases the "RegValues" mutex when the line is done; no
    // exception and no fault of the line leaves them.
    void LogSimpleString(CLogFunction* scope, std::uint32_t category, const wchar_t* text,
                         bool final);
    void LogFormattedString(CLogFunction* scope, std::uint32_t category, const wchar_t* format,
                            va_list arguments);
    // A non-final text of a scope waits in its accumulator for the scope's next final text.
    void InternalLogSimpleString(CLogSettings* settings, CLogFunction* scope,
                                 std::uint32_t category, const wchar_t* text, bool final);
    void InternalLogFormattedString(CLogSettings* settings, CLogFunction* scope,
                                    std::uint32_t category, const wchar_t* format,
                                    va_list arguments);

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
    // The last error that the logged function had left when the current line began.
    DWORD CallerLastError = 0;

private:
    template <class LineWriter>
    void RunModuleLine(const CLogFunction* scope, std::uint32_t category, LineWriter writeLine);
    // The steps of a line that run inside the structured-exception guard.
    void WriteSimpleLine(CLogSettings& settings, CLogFunction* scope, std::uint32_t category,
                         const wchar_t* text, bool final);
    void EmitErrorText(CLogSettings& settings, std::uint32_t resultCode);
    // The error text, naming lastError beside the code when it is another error.
    void FormatErrorText(std::uint32_t code, ErrorTextFunction callback, DWORD lastError,
                         std::wstring& text);

    void MakeUniqueLogFile(CLogSettings& settings);
    void CreatePreparedLogFile(CLogSettings& settings);
    void WalkProcessModules();
    void QueueLine(std::wstring&& entry);
    void ReportOpenFailure(const std::wstring& path, DWORD openError);

    // The executable key, and the module key (the executable key itself for a module named
    // like the executable).
    std::wstring ExecutableKeyPath() const;
    std::wstring ModuleKeyPath() const;
    void ReadKeys(CRegValues& contents, HKEY root);
    void Build(const std::wstring& name, const wchar_t* buildDate, const wchar_t* buildTime,
               std::uint32_t pollSeconds);
};

} // namespace OVLogging
