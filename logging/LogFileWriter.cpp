// The file side of a log line: preparing a log file, appending one line at a time, the queue of
// lines that could not be written, and the size limit.
#include "LogBits.h"
#include "LogModule.h"
#include "Owners.h"

#include <psapi.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <algorithm>
#include <cwchar>

namespace OVLogging
{
namespace
{

constexpr std::size_t PathLength = 260;
// A locked file is tried again every 30 ms until 120 ms have passed since the first attempt.
constexpr DWORD OpenRetryWindowMs = 120;
constexpr DWORD OpenRetryPauseMs = 30;
constexpr std::uint32_t SizeLimitUnit = 1024;
constexpr DWORD MaxWalkedModules = 256;
constexpr wchar_t LineBreak[] = L"\r\n";
constexpr wchar_t QueueStartMarker[] = L"--- Queued Lines Start ---\r\n";
constexpr wchar_t QueueEndMarker[] = L"--- Queued Lines End ---\r\n";

// The record's own flag stands in for the log file's while it has none.
bool& NeedsOpenFlag(CLogSettings& settings)
{
    return settings.LogFile != nullptr ? settings.LogFile->NeedsOpen : settings.NeedsOpen;
}

std::uint32_t SizeLimit(const CLogSettings& settings)
{
    return (settings.LogOptions & Option::SizeLimitMask) * SizeLimitUnit;
}

// The bytes written; 0 when the write fails.
DWORD WriteText(HANDLE file, const wchar_t* text, std::size_t length)
{
    DWORD written = 0;
    if (!WriteFile(file, text, static_cast<DWORD>(length * sizeof(wchar_t)), &written, nullptr))
        return 0;
    return written;
}

DWORD WriteText(HANDLE file, const std::wstring& text)
{
    return WriteText(file, text.c_str(), text.size());
}

} // namespace

void CLogModule::PrepareLogFile(CLogSettings* settings)
{
    if (settings == nullptr || !NeedsOpenFlag(*settings))
        return;
    if (settings->LogOptions & Option::UniqueName)
        MakeUniqueLogFile(*settings);
    CreatePreparedLogFile(*settings);
    if (settings->LogCategories & Category::Header)
    {
        WriteFileHeader(settings);
        if (settings->LogOptions & Option::ModuleWalk)
            WalkProcessModules();
    }
    NeedsOpenFlag(*settings) = false;
}

void CLogModule::MakeUniqueLogFile(CLogSettings& settings)
{
    const std::wstring name = settings.GetLogFileName();
    std::wstring folder;
    std::wstring fileName;
    if (PathIsFileSpecW(name.c_str()))
    {
        if (SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA | CSIDL_FLAG_CREATE, nullptr,
                                       SHGFP_TYPE_CURRENT, Scratch)))
            folder = Scratch;
        fileName = name;
    }
    else
    {
        wcsncpy(Scratch, name.c_str(), ScratchLength - 1);
        Scratch[ScratchLength - 1] = L'\0';
        fileName = PathFindFileNameW(Scratch);
        PathRemoveFileSpecW(Scratch);
        folder = Scratch;
    }
    // The platform takes the first three characters of the prefix.
    wchar_t uniqueName[PathLength];
    if (GetTempFileNameW(folder.c_str(), fileName.c_str(), 0, uniqueName) == 0)
        return;
    const DWORD length = GetLongPathNameW(uniqueName, Scratch, ScratchLength);
    if (length > 0 && length < ScratchLength && settings.LogFile != nullptr)
        settings.LogFile->Path = Scratch;
}

void CLogModule::CreatePreparedLogFile(CLogSettings& settings)
{
    const std::wstring name = settings.GetLogFileName();
    if (name.empty())
        return;
    const DWORD disposition =
        settings.LogOptions & Option::CreateAnew ? CREATE_ALWAYS : OPEN_ALWAYS;
    OVUtils::CUniqueHandle file(CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, disposition,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsValid())
        return;
    // A bare name is opened in the current folder; the record keeps where it really is.
    const DWORD length =
        SearchPathW(nullptr, name.c_str(), nullptr, ScratchLength, Scratch, nullptr);
    if (length > 0 && length < ScratchLength && settings.LogFile != nullptr)
        settings.LogFile->Path = Scratch;
}

// Lists the process's modules and their file names; nothing of it is written.
void CLogModule::WalkProcessModules()
{
    OVUtils::CUniqueHandle process(
        OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, GetCurrentProcessId()));
    if (!process.IsValid())
        return;
    HMODULE modules[MaxWalkedModules];
    DWORD bytesNeeded = 0;
    if (!EnumProcessModules(process.Get(), modules, sizeof modules, &bytesNeeded))
        return;
    const DWORD count = std::min<DWORD>(bytesNeeded / sizeof(HMODULE), MaxWalkedModules);
    for (DWORD index = 0; index < count; ++index)
        GetModuleFileNameExW(process.Get(), modules[index], Scratch, ScratchLength);
}

HANDLE CLogModule::OpenLogFile(const wchar_t* path, DWORD* endPosition)
{
    const DWORD start = GetTickCount();
    for (;;)
    {
        HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE)
        {
            const DWORD end = SetFilePointer(file, 0, nullptr, FILE_END);
            if (endPosition != nullptr)
                *endPosition = end;
            return file;
        }
        if (GetLastError() != ERROR_SHARING_VIOLATION)
            return INVALID_HANDLE_VALUE;
        Sleep(OpenRetryPauseMs);
        // Elapsed time rather than a deadline, so the retry survives the tick count's wrap.
        if (GetTickCount() - start >= OpenRetryWindowMs)
            return INVALID_HANDLE_VALUE;
    }
}

std::uint32_t CLogModule::FlushQueuedLines(HANDLE file)
{
    if (QueuedLines.empty() || file == INVALID_HANDLE_VALUE)
        return 0;
    QueuedLines.emplace_back(QueueEndMarker);
    std::uint32_t written = 0;
    while (!QueuedLines.empty())
    {
        written += WriteText(file, QueuedLines.front());
        QueuedLines.pop_front();
    }
    return written;
}

void CLogModule::WriteLine(CLogSettings* settings, const wchar_t* prefix, const wchar_t* text)
{
    if (settings == nullptr)
        return;
    const std::wstring path = settings->GetLogFileName();
    if (path.empty())
        return;
    CLogFile* logFile = settings->LogFile;
    const std::uint32_t limit = SizeLimit(*settings);
    if (limit != 0 && logFile != nullptr && logFile->BytesWritten >= limit)
        return;

    // Measured before the file is opened: a bad text then faults before any handle exists.
    const wchar_t* const linePrefix = prefix != nullptr ? prefix : L"";
    const wchar_t* const lineText = text != nullptr ? text : L"";
    const std::size_t prefixLength = std::wcslen(linePrefix);
    const std::size_t textLength = std::wcslen(lineText);
    static const std::wstring noIndentation;
    const std::wstring* indentationText = LineIndentation();
    const std::wstring& indentation = indentationText != nullptr ? *indentationText : noIndentation;

    DWORD size = 0;
    OVUtils::CUniqueHandle file(OpenLogFile(path.c_str(), &size));
    if (!file.IsValid())
    {
        const DWORD openError = GetLastError();
        QueueLine(std::wstring(linePrefix, prefixLength) + indentation +
                  std::wstring(lineText, textLength) + LineBreak);
        ReportOpenFailure(path, openError);
        return;
    }
    if (limit != 0 && size >= limit)
        return;

    size += FlushQueuedLines(file.Get());
    if (prefixLength != 0)
        size += WriteText(file.Get(), linePrefix, prefixLength);
    if (!indentation.empty())
        size += WriteText(file.Get(), indentation);
    if (textLength != 0)
    {
        size += WriteText(file.Get(), lineText, textLength);
        size += WriteText(file.Get(), LineBreak, 2);
    }
    if (limit != 0 && size >= limit)
    {
        size += WriteText(file.Get(), L"*** FILE SIZE LIMIT REACHED, LOGGING DISABLED FOR " + Name +
                                          L" MODULE ***");
        if ((settings->LogOptions & Option::RollOver) == Option::RollOver && logFile != nullptr)
        {
            logFile->NeedsOpen = true;
            size = 0;
        }
    }
    if (logFile != nullptr)
        logFile->BytesWritten = size;
}

void CLogModule::QueueLine(std::wstring&& entry)
{
    if (QueuedLines.empty())
        QueuedLines.emplace_back(QueueStartMarker);
    QueuedLines.push_back(std::move(entry));
}

void CLogModule::ReportOpenFailure(const std::wstring& path, DWORD openError)
{
    std::wstring errorText;
    // The failed open left its own error as the thread's last one: there is no other to name.
    if (openError != 0)
        FormatErrorText(openError, nullptr, openError, errorText);
    OutputDebugStringW(L"Unable to open log file:\r\n<");
    OutputDebugStringW(path.c_str());
    OutputDebugStringW(L">\r\n");
    OutputDebugStringW(errorText.c_str());
    OutputDebugStringW(LineBreak);
}

} // namespace OVLogging
