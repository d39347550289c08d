#pragma once
// The plain records of the logging library: settings, log files, and the common base of the
// contents of the shared blocks.
#include <cstdint>
#include <string>

namespace OVLogging
{

// One log file, shared by every settings record of the library that names it.
class CLogFile
{
public:
    // Set while the file has still to be prepared (created or opened, header written).
    bool NeedsOpen = true;
    // The configured name, expanded and lower-cased, until the writer resolves the file; then
    // the resolved full path or the unique name.
    std::wstring Path;
    std::uint32_t BytesWritten = 0;
    std::wstring Indentation;
    // The expanded, lower-cased configured name; stays when Path is resolved, so that later
    // refreshes find the record again by the name they read.
    std::wstring ConfiguredName;
};

// The settings that apply to a line: a module's own record, or one source file's.
class CLogSettings
{
public:
    // Last-write time (a FILETIME) of the source-file key this record was last read from.
    std::uint64_t LastWriteTime = 0;
    std::uint32_t LogInfoDetailLevel = 0;
    std::uint32_t LogCategories = 0;
    std::uint32_t LogOptions = 0;
    // Not owned: log-file records belong to the shared block.
    CLogFile* LogFile = nullptr;
    // Stands in for the log file's flag while LogFile is null.
    bool NeedsOpen = true;

    // The log file's path, or an empty text without a log file.
    const wchar_t* GetLogFileName() const;
};

// Common base of the contents of the shared blocks.
class CSharedMemBlockBase
{
public:
    // The module objects attached to the block.
    std::int32_t AttachCount = 0;
};

} // namespace OVLogging
