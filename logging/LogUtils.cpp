#include "LogUtils.h"

#include <shlwapi.h>

#include <algorithm>
#include <new>
#include <vector>

namespace OVLogging
{
namespace
{

wchar_t LowerLetter(wchar_t character)
{
    return character >= L'A' && character <= L'Z' ? static_cast<wchar_t>(character - L'A' + L'a')
                                                  : character;
}

using GetModuleHandleExFunction = BOOL(WINAPI*)(DWORD, LPCWSTR, HMODULE*);

// The module that contains this code; GetModuleHandleExW is looked up at run time because
// older systems lack it.
HMODULE FindOwnModule()
{
    HMODULE own = nullptr;
    HMODULE kernel = LoadLibraryW(L"Kernel32.dll");
    if (kernel == nullptr)
        return nullptr;
    auto getModuleHandleEx = reinterpret_cast<GetModuleHandleExFunction>(
        reinterpret_cast<void*>(GetProcAddress(kernel, "GetModuleHandleExW")));
    if (getModuleHandleEx != nullptr)
        getModuleHandleEx(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                              GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCWSTR>(&FindOwnModule), &own);
    FreeLibrary(kernel);
    return own;
}

} // namespace

void MakeLower(wchar_t* text)
{
    if (text == nullptr)
        return;
    for (; *text != L'\0'; ++text)
        *text = LowerLetter(*text);
}

void MakeLower(std::wstring& text)
{
    for (wchar_t& character : text)
        character = LowerLetter(character);
}

bool ReadRegDword(HKEY key, const wchar_t* valueName, std::uint32_t* out)
{
    if (key == nullptr || out == nullptr)
        return false;
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegQueryValueExW(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD)
        return false;
    *out = value;
    return true;
}

bool ReadRegString(HKEY key, const wchar_t* valueName, std::wstring& out)
{
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key, valueName, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        return false;
    std::vector<wchar_t> buffer;
    try
    {
        buffer.assign(size / sizeof(wchar_t) + 1, L'\0');
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
    DWORD read = size;
    if (RegQueryValueExW(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                         &read) != ERROR_SUCCESS)
        return false;
    buffer[std::min<std::size_t>(read / sizeof(wchar_t), buffer.size() - 1)] = L'\0';
    out = buffer.data();
    return true;
}

void GetOwnModuleBaseName(std::wstring& out)
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(FindOwnModule(), path, MAX_PATH);
    *PathFindExtensionW(path) = L'\0';
    out = PathFindFileNameW(path);
}

} // namespace OVLogging
