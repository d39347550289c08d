#include "RegistrationData.h"

#include "NameValidation.h"

#include <windows.h>
#include <shlobj.h>

namespace
{

constexpr wchar_t kSection[] = L"Serial Number";
constexpr wchar_t kDontRemindValue[] = L"no";
constexpr wchar_t kMakerFolder[] = L"ZV";
constexpr wchar_t kProductFolder[] = L"zvquorel";
constexpr wchar_t kFileExtension[] = L".ini";
constexpr DWORD kValueBufferLength = MAX_PATH;

bool GetCommonAppDataFolder(std::wstring& folder)
{
    wchar_t buffer[MAX_PATH] = {};
    if (FAILED(
            SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, buffer)))
        return false;
    folder = buffer;
    return true;
}

std::wstring ProductFolder(const std::wstring& commonAppData)
{
    return commonAppData + L"\\" + kMakerFolder + L"\\" + kProductFolder;
}

std::wstring DontRemindFile(const std::wstring& productFolder, const std::wstring& model)
{
    return productFolder + L"\\" + model + kFileExtension;
}

// The path of the model's file, when the model can name a file of its own there.
bool FindDontRemindFile(const std::wstring& model, std::wstring& path)
{
    std::wstring commonAppData;
    if (!IsUsableModelName(model) || !GetCommonAppDataFolder(commonAppData))
        return false;
    path = DontRemindFile(ProductFolder(commonAppData), model);
    return true;
}

} // namespace

bool CRegistrationData::SetDontRemind(std::wstring model, std::wstring serialNumber)
{
    std::wstring commonAppData;
    if (!IsUsableModelName(model) || !IsUsableSerialNumber(serialNumber) ||
        !GetCommonAppDataFolder(commonAppData))
        return false;
    // Folders that exist already are fine; a folder that cannot be made fails the write.
    CreateDirectoryW((commonAppData + L"\\" + kMakerFolder).c_str(), nullptr);
    std::wstring productFolder = ProductFolder(commonAppData);
    CreateDirectoryW(productFolder.c_str(), nullptr);
    return WritePrivateProfileStringW(kSection, serialNumber.c_str(), kDontRemindValue,
                                      DontRemindFile(productFolder, model).c_str()) != FALSE;
}

bool CRegistrationData::IsDontRemind(std::wstring model, std::wstring serialNumber)
{
    std::wstring path;
    if (!IsUsableSerialNumber(serialNumber) || !FindDontRemindFile(model, path))
        return false;
    wchar_t value[kValueBufferLength] = {};
    // Any non-empty value counts, whatever it says.
    return GetPrivateProfileStringW(kSection, serialNumber.c_str(), L"", value, kValueBufferLength,
                                    path.c_str()) > 0;
}

bool CRegistrationData::DeleteDontRemindFile(std::wstring model)
{
    std::wstring path;
    return FindDontRemindFile(model, path) && DeleteFileW(path.c_str()) != FALSE;
}
