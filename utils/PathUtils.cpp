#include "PathUtils.h"

#include "LibraryLogObjects.h"
#include "LogBits.h"
#include "LogFunction.h"
#include "StringUtils.h"

#include <windows.h>

static OVLogging::CLogSourceFile& s_LogSourceFile = g_PathUtilsLogSourceFile;

namespace OVUtils
{
namespace
{

const wchar_t Separator = L'\\';
const wchar_t SeparatorText[] = L"\\";
const wchar_t DriveMark = L':';
const std::wstring::size_type DriveLength = 2;
const std::wstring::size_type RootLength = 3;
// The runtime's path splitter gives up on a directory, name or extension longer than this.
const std::wstring::size_type LongestPathPart = 255;
const DWORD ModulePathBufferLength = 260;

const int StripFilenameScopeLine = 163;
const int GetPathOfExecutableScopeLine = 263;
const int ExecutableFolderLine = 281;
const std::uint32_t DetailLevel7Information = OVLogging::Category::Information | 7;

// A drive counts only when the rest of the path splits into directory, name and extension
// parts that the runtime's path splitter accepts.
bool HasDrive(const std::wstring& path)
{
    if (path.size() < DriveLength || path[1] != DriveMark)
        return false;
    const std::wstring rest = path.substr(DriveLength);
    const auto lastSeparator = rest.find_last_of(L"\\/");
    const auto nameStart = lastSeparator == std::wstring::npos ? 0 : lastSeparator + 1;
    const auto dot = rest.find_last_of(L'.');
    const auto extensionStart = dot == std::wstring::npos || dot < nameStart ? rest.size() : dot;
    return nameStart <= LongestPathPart && extensionStart - nameStart <= LongestPathPart &&
           rest.size() - extensionStart <= LongestPathPart;
}

std::wstring::size_type KeptLength(const std::wstring& path)
{
    const bool drive = HasDrive(path);
    const auto lastSeparator = path.rfind(Separator);
    if (lastSeparator == std::wstring::npos)
        return drive ? DriveLength : 0;
    if (lastSeparator == 0)
        return 1;
    if (drive && lastSeparator == RootLength - 1)
        return RootLength;
    return lastSeparator;
}

} // namespace

std::wstring CPathUtils::Combine(const std::wstring& first, const std::wstring& second)
{
    if (first.empty())
        return second;
    if (second.empty())
        return first;
    const auto firstLength =
        CStringUtils::EndsWith(first, SeparatorText) ? first.size() - 1 : first.size();
    const auto secondStart = CStringUtils::StartsWith(second, SeparatorText) ? 1 : 0;
    return first.substr(0, firstLength) + Separator + second.substr(secondStart);
}

std::wstring CPathUtils::StripFilename(const std::wstring& path)
{
    OVLogging::CLogFunction log(&g_UtilsLogModule, &s_LogSourceFile,
                                L"OVUtils::CPathUtils::StripFilename", StripFilenameScopeLine, 0,
                                false);
    if (path.empty())
        return std::wstring();
    return path.substr(0, KeptLength(path));
}

std::wstring CPathUtils::GetPathOfExecutable()
{
    OVLogging::CLogFunction log(&g_UtilsLogModule, &s_LogSourceFile,
                                L"OVUtils::CPathUtils::GetPathOfExecutable",
                                GetPathOfExecutableScopeLine, 0, false);
    // One unit more than the buffer: a path cut at the buffer's end is still terminated.
    wchar_t path[ModulePathBufferLength + 1] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, ModulePathBufferLength);
    std::wstring result = StripFilename(length == 0 ? std::wstring() : std::wstring(path));
    log.LogFormattedString(DetailLevel7Information, ExecutableFolderLine,
                           L"GetPathOfExecutable: wstrResult = %s", result.c_str());
    return result;
}

} // namespace OVUtils
