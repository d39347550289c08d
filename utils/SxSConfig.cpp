#include "SxSConfig.h"

#include "LibraryLogObjects.h"
#include "LogFunction.h"
#include "PathUtils.h"

static OVLogging::CLogSourceFile& s_LogSourceFile = g_SxSConfigLogSourceFile;

namespace OVUtils
{

// Built empty at load, in this order, and destroyed at unload.
std::wstring CSxSConfig::s_wstrRootPath;
CIniFile CSxSConfig::s_IniFile;
std::wstring CSxSConfig::s_wstrModelName;
std::wstring CSxSConfig::s_wstrIniFilePath;

namespace
{

const wchar_t kConfigFileName[] = L"config.ini";
const wchar_t kDeviceInfoSection[] = L"DeviceInfo";
const wchar_t kModelNameKey[] = L"ModelName";

constexpr int kGetIniFileScopeLine = 184;

} // namespace

const std::wstring& CSxSConfig::GetModelName()
{
    if (!s_wstrModelName.empty())
        return s_wstrModelName;
    if (!_GetIniFile().GetString(kDeviceInfoSection, kModelNameKey, s_wstrModelName))
        s_wstrModelName.clear();
    return s_wstrModelName;
}

IIniFile& CSxSConfig::_GetIniFile()
{
    OVLogging::CLogFunction log(&g_UtilsLogModule, &s_LogSourceFile,
                                L"OVUtils::CSxSConfig::_GetIniFile", kGetIniFileScopeLine, 0,
                                false);
    // Without a root this is the bare name, which the profile functions look for in the
    // Windows folder.
    if (s_wstrIniFilePath.empty())
        s_wstrIniFilePath = CPathUtils::Combine(_GetRootPath(), kConfigFileName);
    s_IniFile.m_path = s_wstrIniFilePath;
    return s_IniFile;
}

const std::wstring& CSxSConfig::_GetRootPath()
{
    if (!s_wstrRootPath.empty())
        return s_wstrRootPath;
    const std::wstring executableFolder = CPathUtils::GetPathOfExecutable();
    if (!executableFolder.empty())
        s_wstrRootPath = CPathUtils::StripFilename(executableFolder);
    return s_wstrRootPath;
}

} // namespace OVUtils
