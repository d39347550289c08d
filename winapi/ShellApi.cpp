#include "ShellApi.h"

#include <shlobj.h>

namespace OVWinApi
{

BOOL CShellApi::ShellExecuteExW(SHELLEXECUTEINFOW* executeInfo)
{
    return ::ShellExecuteExW(executeInfo);
}

HINSTANCE CShellApi::ShellExecuteW(HWND window, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters,
                                   LPCWSTR directory, INT showCommand)
{
    return ::ShellExecuteW(window, operation, file, parameters, directory, showCommand);
}

HRESULT CShellApi::SHGetFolderPathW(HWND window, int folder, HANDLE token, DWORD flags, LPWSTR path)
{
    return ::SHGetFolderPathW(window, folder, token, flags, path);
}

BOOL CShellApi::SHGetSpecialFolderPathW(HWND window, LPWSTR path, int folder, BOOL create)
{
    return ::SHGetSpecialFolderPathW(window, path, folder, create);
}

HICON CShellApi::ExtractIconW(HINSTANCE instance, LPCWSTR exeFileName, UINT iconIndex)
{
    return ::ExtractIconW(instance, exeFileName, iconIndex);
}

} // namespace OVWinApi
