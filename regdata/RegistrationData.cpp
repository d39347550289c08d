#include "RegistrationData.h"

#include "Owners.h"
#include "RegistrationSite.h"

#include <windows.h>

#include <cwchar>
#include <optional>

namespace
{

const wchar_t kComponentKey[] = L"SOFTWARE\\Zevrane\\Lumavest\\zvquorel";
const wchar_t kTestUrlValue[] = L"testurl";
// The value is read into 260 bytes: at most 129 characters and the terminator.
const DWORD kTestUrlBytes = 260;

const wchar_t kLibraryFileName[] = L"zvquorelUI.dll";
// The host program's file name is taken to be as long as "zvquorel.exe"; the path's last
// characters are replaced without looking at them.
const std::size_t kHostFileNameLength = 12;
const DWORD kHostPathCharacters = 260;

std::wstring JumpStationUrl(const wchar_t* host)
{
    return std::wstring(RegistrationSite::kJumpStationScheme) + host +
           RegistrationSite::kJumpStationPathAndQuery;
}

// The base URL that the component key's "testurl" value gives, in the 64-bit view only.
std::optional<std::wstring> ReadRegistryBaseUrl()
{
    OVUtils::CUniqueRegKey key;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, kComponentKey, 0, KEY_READ | KEY_WOW64_64KEY,
                        key.Put()) != ERROR_SUCCESS)
        return std::nullopt;
    wchar_t data[kTestUrlBytes / sizeof(wchar_t)] = {};
    DWORD size = kTestUrlBytes;
    if (::RegQueryValueExW(key.Get(), kTestUrlValue, nullptr, nullptr,
                           reinterpret_cast<BYTE*>(data), &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(data, wcsnlen(data, size / sizeof(wchar_t)));
}

std::wstring HostProgramPath()
{
    wchar_t path[kHostPathCharacters] = {};
    DWORD length = ::GetModuleFileNameW(nullptr, path, kHostPathCharacters);
    // A truncated path ends in a terminator that is no part of it.
    return std::wstring(path, wcsnlen(path, length));
}

std::wstring LibraryBesideHost(const std::wstring& hostProgramPath)
{
    std::wstring folder = hostProgramPath;
    if (folder.size() >= kHostFileNameLength)
        folder.erase(folder.size() - kHostFileNameLength);
    return folder + kLibraryFileName;
}

} // namespace

CRegistrationData::CRegistrationData()
{
}

CRegistrationData::CRegistrationData(const OVUtils::CCommandLine& commandLine)
{
    OVUtils::CCommandLine::operator=(commandLine);

    m_model = L"Default-Model-Name";
    m_serialNumber = L"xxxxxxxxxx";
    m_countryCode = L"US";
    m_countryCodeLower = L"us";
    m_language = L"en";
    m_osCode = L"995";
    m_valuesFromCommandLine = true;
    m_rem = false;
    m_is32Bit = true;
    m_safeLaunch = false;

    if (HasSwitch(L"testmode"))
        m_baseUrl = JumpStationUrl(RegistrationSite::kTestJumpStationHost);
    else
        m_baseUrl = ReadRegistryBaseUrl().value_or(
            JumpStationUrl(RegistrationSite::kProductionJumpStationHost));

    m_hostProgramPath = HostProgramPath();
    ReadSoftwareVersion();
}

CRegistrationData::~CRegistrationData()
{
}

CRegistrationData& CRegistrationData::operator=(const CRegistrationData& other)
{
    OVUtils::CCommandLine::operator=(other);
    m_url = other.m_url;
    m_baseUrl = other.m_baseUrl;
    m_model = other.m_model;
    m_connectionMode = other.m_connectionMode;
    m_serialNumber = other.m_serialNumber;
    m_invitationMode = other.m_invitationMode;
    m_reminderMode = other.m_reminderMode;
    m_countryCode = other.m_countryCode;
    m_countryCodeLower = other.m_countryCodeLower;
    m_language = other.m_language;
    m_plValue = other.m_plValue;
    m_softwareVersion = other.m_softwareVersion;
    m_serviceId = other.m_serviceId;
    m_modelId = other.m_modelId;
    m_osCode = other.m_osCode;
    m_osVersionId = other.m_osVersionId;
    m_hostProgramPath = other.m_hostProgramPath;
    m_valuesFromCommandLine = other.m_valuesFromCommandLine;
    m_rem = other.m_rem;
    m_is32Bit = other.m_is32Bit;
    m_safeLaunch = other.m_safeLaunch;
    return *this;
}

// The "FileVersion" text of the first translation of the library beside the host program.
void CRegistrationData::ReadSoftwareVersion()
{
    const std::wstring fileName = LibraryBesideHost(m_hostProgramPath);
    DWORD size = ::GetFileVersionInfoSizeW(fileName.c_str(), nullptr);
    if (size == 0)
        return;
    OVUtils::CUniqueGlobal<void> block(::GlobalAlloc(GMEM_ZEROINIT, size));
    if (block.Get() == nullptr)
        return;
    if (!::GetFileVersionInfoW(fileName.c_str(), 0, size, block.Get()))
        return;

    WORD* translation = nullptr;
    UINT translationBytes = 0;
    if (!::VerQueryValueW(block.Get(), L"\\VarFileInfo\\Translation",
                          reinterpret_cast<void**>(&translation), &translationBytes) ||
        translationBytes < 2 * sizeof(WORD))
        return;

    wchar_t subBlock[64] = {};
    ::wsprintfW(subBlock, L"\\StringFileInfo\\%04x%04x\\%s", translation[0], translation[1],
                L"FileVersion");
    wchar_t* text = nullptr;
    UINT textLength = 0;
    if (::VerQueryValueW(block.Get(), subBlock, reinterpret_cast<void**>(&text), &textLength) &&
        text != nullptr)
        m_softwareVersion.assign(text, wcsnlen(text, textLength));
}
