#pragma once
// The contents of the "RegValues" block: what the registry refresh builds and every line of
// every module of the library uses.
#include "LogRecords.h"
#include "SharedMemBlock.h"

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace OVLogging
{

class CRegValues : public CSharedMemBlockBase
{
public:
    // How the block's first module makes these contents and its last destroys them.
    static const CSharedContentsKind Kind;

    CRegValues() = default;
    ~CRegValues();
    CRegValues(const CRegValues&) = delete;
    CRegValues& operator=(const CRegValues&) = delete;

    // The source file's record when the map has the name, else the module record.
    void GetSettings(const wchar_t* sourceFileName, CLogSettings* moduleRecord,
                     CLogSettings** out) const;
    // Reads the four log values of one key into the target; a key without a log file of its
    // own falls back to the base's.
    void ReadSettings(HKEY key, const CLogSettings* base, CLogSettings* target);
    // Creates or re-reads the records of the module key's sub-keys, one per source file.
    void ReadSourceFileSettings(const std::wstring& moduleKeyPath, HKEY moduleKey,
                                const CLogSettings& moduleRecord);
    // The record of a configured log-file name, created when new; null for no name.
    CLogFile* GetLogFile(const wchar_t* name);
    // The record configured with this name or now writing to this path, or null.
    CLogFile* FindLogFile(const wchar_t* lowerPath) const;

    // Indentation of the lines of modules whose own settings have no log-file record.
    std::wstring DefaultIndentation;
    // GetTickCount of the last registry poll, shared by all modules of the block.
    DWORD LastPollTick = 0;
    // Keyed by the lower-case source-file name, compared exactly.
    std::map<std::wstring, std::unique_ptr<CLogSettings>> SourceFileSettings;
    // Every log-file record created in the process, in order of creation.
    std::vector<std::unique_ptr<CLogFile>> LogFiles;
};

} // namespace OVLogging
