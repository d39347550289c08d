// How a module object decides whether a line is written: the registry refresh and the lookup
// of the settings that apply to the line's source file.
#include "LogModule.h"

#include "LogUtils.h"
#include "Owners.h"

#include <shlwapi.h>

namespace OVLogging
{
namespace
{

constexpr wchar_t RootKeyPath[] = L"Software\\ZV\\OV\\Logging";
// "LogCategories" of the root key: create the executable and module keys when missing.
constexpr std::uint32_t CreateKeysCategory = 0x1000000;

} // namespace

bool CLogModule::IsEnabled(const wchar_t* sourceFileName, std::uint32_t category,
                           CLogSettings** settings)
{
    CLogSettings* found = nullptr;
    bool enabled = false;
    // A module that could not build its own record writes no lines at all.
    if (Settings)
    {
        if (auto* contents = static_cast<CRegValues*>(RegValuesBlock.Lock()))
        {
            RefreshSettings(*contents);
            contents->GetSettings(sourceFileName, Settings.get(), &found);
            enabled = found != nullptr && (category & found->LogCategories) != 0;
        }
    }
    if (settings != nullptr)
        *settings = found;
    return enabled;
}

void CLogModule::RefreshSettings(CRegValues& contents)
{
    const DWORD now = GetTickCount();
    if (!Settings)
        return;
    const bool needsOpen =
        Settings->LogFile != nullptr ? Settings->LogFile->NeedsOpen : Settings->NeedsOpen;
    if (!needsOpen && now - contents.LastPollTick <= PollInterval)
        return;
    contents.LastPollTick = now;
    ResetSettings();

    OVUtils::CUniqueRegKey root;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, RootKeyPath, 0, KEY_READ, root.Put()) == ERROR_SUCCESS)
        ReadKeys(contents, root.Get());
    contents.LastPollTick = GetTickCount();
}

// Each key changes only the values it holds: the executable key overrides the root, the
// module key both.
void CLogModule::ReadKeys(CRegValues& contents, HKEY root)
{
    std::uint32_t pollSeconds = PollInterval / 1000;
    ReadRegDword(root, L"LogParmsPollTime", &pollSeconds);
    PollInterval = (pollSeconds != 0 ? pollSeconds : DefaultPollSeconds) * 1000;
    contents.ReadSettings(root, nullptr, Settings.get());

    const std::wstring executablePath = ExecutableKeyPath();
    const std::wstring modulePath = ModuleKeyPath();
    OVUtils::CUniqueRegKey moduleKey;
    // Only the root's value counts here: the executable and module keys are not read yet.
    if (Settings->LogCategories & CreateKeysCategory)
        RegCreateKeyExW(HKEY_CURRENT_USER, modulePath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_READ, nullptr, moduleKey.Put(), nullptr);
    else
        RegOpenKeyExW(HKEY_CURRENT_USER, modulePath.c_str(), 0, KEY_READ, moduleKey.Put());

    OVUtils::CUniqueRegKey executableKey;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, executablePath.c_str(), 0, KEY_READ,
                      executableKey.Put()) != ERROR_SUCCESS)
        return;
    contents.ReadSettings(executableKey.Get(), nullptr, Settings.get());
    if (CExtMonitorSettings* monitor = ExtMonitor())
        monitor->ReadRegistry(executableKey.Get(), ExeFileName.c_str());
    if (moduleKey.Get() != nullptr)
    {
        contents.ReadSettings(moduleKey.Get(), nullptr, Settings.get());
        contents.ReadSourceFileSettings(modulePath, moduleKey.Get(), *Settings);
    }
}

std::wstring CLogModule::ExecutableKeyPath() const
{
    return std::wstring(RootKeyPath) + L"\\" + ExeFileName;
}

std::wstring CLogModule::ModuleKeyPath() const
{
    const wchar_t* name = ExeFileName.c_str();
    const std::wstring executableName(name, PathFindExtensionW(name) - name);
    if (Name == executableName)
        return ExecutableKeyPath();
    return ExecutableKeyPath() + L"\\" + Name;
}

} // namespace OVLogging
