#include "RegValues.h"

#include "LogBits.h"
#include "LogUtils.h"
#include "Owners.h"

#include <cwchar>
#include <new>

namespace OVLogging
{
namespace
{

// Log-file names are expanded into a path-sized buffer.
constexpr DWORD LogFileNameLength = MAX_PATH;
// A source-file key's name, as long as RegEnumKeyExW is asked for.
constexpr DWORD SourceFileKeyLength = MAX_PATH;

CSharedMemBlockBase* CreateRegValues()
{
    return new (std::nothrow) CRegValues;
}

void DestroyRegValues(CSharedMemBlockBase* contents)
{
    delete static_cast<CRegValues*>(contents);
}

// Paths differ only in the case of A to Z between the configured name and the resolved path.
bool SamePath(const std::wstring& path, const wchar_t* lowerPath)
{
    std::wstring lower = path;
    MakeLower(lower);
    return lower == lowerPath;
}

std::uint64_t TimeValue(const FILETIME& time)
{
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// False when the name, expanded or not, does not fit a path: a cut name would name
// another file.
bool ExpandLogFileName(const wchar_t* name, wchar_t (&buffer)[LogFileNameLength])
{
    const DWORD expanded = ExpandEnvironmentStringsW(name, buffer, LogFileNameLength);
    if (expanded > LogFileNameLength)
        return false;
    if (expanded != 0)
        return true;
    if (std::wcslen(name) >= LogFileNameLength)
        return false;
    std::wcscpy(buffer, name);
    return true;
}

} // namespace

const CSharedContentsKind CRegValues::Kind = {CreateRegValues, DestroyRegValues};

CRegValues::~CRegValues()
{
    // Settings records first: they point at the log-file records.
    SourceFileSettings.clear();
    LogFiles.clear();
}

void CRegValues::GetSettings(const wchar_t* sourceFileName, CLogSettings* moduleRecord,
                             CLogSettings** out) const
{
    *out = moduleRecord;
    if (sourceFileName == nullptr)
        return;
    const auto found = SourceFileSettings.find(sourceFileName);
    if (found != SourceFileSettings.end())
        *out = found->second.get();
}

void CRegValues::ReadSettings(HKEY key, const CLogSettings* base, CLogSettings* target)
{
    if (key == nullptr || target == nullptr)
        return;
    ReadRegDword(key, L"LogInfoDetailLevel", &target->LogInfoDetailLevel);
    ReadRegDword(key, L"LogCategories", &target->LogCategories);
    // The level bits are always let through, so any line with a level passes the mask.
    target->LogCategories |= Category::InfoLevelMask;
    ReadRegDword(key, L"LogOptions", &target->LogOptions);

    std::wstring name = target->GetLogFileName();
    ReadRegString(key, L"LogFileName", name);
    target->LogFile = GetLogFile(name.c_str());
    if (target->LogFile == nullptr)
        target->LogFile = base != nullptr ? base->LogFile : nullptr;
}

void CRegValues::ReadSourceFileSettings(const std::wstring& moduleKeyPath, HKEY moduleKey,
                                        const CLogSettings& moduleRecord)
{
    wchar_t name[SourceFileKeyLength + 1] = {};
    for (DWORD index = 0;; ++index)
    {
        DWORD length = SourceFileKeyLength;
        FILETIME written = {};
        if (RegEnumKeyExW(moduleKey, index, name, &length, nullptr, nullptr, nullptr, &written) !=
            ERROR_SUCCESS)
            break;
        MakeLower(name);

        // A new record starts from the module record as this refresh has made it.
        std::unique_ptr<CLogSettings> created;
        CLogSettings* record = nullptr;
        const auto found = SourceFileSettings.find(name);
        if (found == SourceFileSettings.end())
        {
            created.reset(new (std::nothrow) CLogSettings(moduleRecord));
            record = created.get();
            if (record == nullptr)
                continue;
        }
        else
        {
            record = found->second.get();
            if (TimeValue(written) <= record->LastWriteTime)
                continue;
        }

        OVUtils::CUniqueRegKey key;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, (moduleKeyPath + L"\\" + name).c_str(), 0, KEY_READ,
                          key.Put()) != ERROR_SUCCESS)
            continue;
        ReadSettings(key.Get(), &moduleRecord, record);
        record->LastWriteTime = TimeValue(written);
        if (created)
            SourceFileSettings[name] = std::move(created);
    }
}

CLogFile* CRegValues::GetLogFile(const wchar_t* name)
{
    if (name == nullptr || *name == L'\0')
        return nullptr;
    wchar_t path[LogFileNameLength] = {};
    if (!ExpandLogFileName(name, path))
        return nullptr;
    MakeLower(path);
    if (CLogFile* found = FindLogFile(path))
        return found;

    auto file = std::make_unique<CLogFile>();
    file->Path = path;
    file->ConfiguredName = path;
    LogFiles.push_back(std::move(file));
    return LogFiles.back().get();
}

CLogFile* CRegValues::FindLogFile(const wchar_t* lowerPath) const
{
    for (const auto& file : LogFiles)
        if (file->ConfiguredName == lowerPath || SamePath(file->Path, lowerPath))
            return file.get();
    return nullptr;
}

} // namespace OVLogging
