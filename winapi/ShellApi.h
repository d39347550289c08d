#pragma once

#include <windows.h>
#include <shellapi.h>

namespace OVWinApi
{

// Shell execution, special folders and icons of files.
class IShellApi
{
public:
    virtual BOOL ShellExecuteExW(SHELLEXECUTEINFOW* executeInfo) = 0;
    virtual HINSTANCE ShellExecuteW(HWND window, LPCWSTR operation, LPCWSTR file,
                                    LPCWSTR parameters, LPCWSTR directory, INT showCommand) = 0;
    virtual HRESULT SHGetFolderPathW(HWND window, int folder, HANDLE token, DWORD flags,
                                     LPWSTR path) = 0;
    virtual BOOL SHGetSpecialFolderPathW(HWND window, LPWSTR path, int folder, BOOL create) = 0;
    virtual HICON ExtractIconW(HINSTANCE instance, LPCWSTR exeFileName, UINT iconIndex) = 0;
    virtual ~IShellApi() {}
};

class CShellApi : public IShellApi
{
public:
    BOOL ShellExecuteExW(SHELLEXECUTEINFOW* executeInfo) override;
    HINSTANCE ShellExecuteW(HWND window, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters,
                            LPCWSTR directory, INT showCommand) override;
    HRESULT SHGetFolderPathW(HWND window, int folder, HANDLE token, DWORD flags,
                             LPWSTR path) override;
    BOOL SHGetSpecialFolderPathW(HWND window, LPWSTR path, int folder, BOOL create) override;
    HICON ExtractIconW(HINSTANCE instance, LPCWSTR exeFileName, UINT iconIndex) override;
    ~CShellApi() override {}
};

} // namespace OVWinApi
