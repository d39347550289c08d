#include "RegistryApi.h"

namespace OVWinApi
{

LONG CRegistryApi::RegOpenKeyExW(HKEY key, LPCWSTR subKey, REGSAM desiredAccess, PHKEY openedKey)
{
    return ::RegOpenKeyExW(key, subKey, 0, desiredAccess, openedKey);
}

LONG CRegistryApi::RegCloseKey(HKEY key)
{
    return ::RegCloseKey(key);
}

LONG CRegistryApi::RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM desiredAccess,
                                   PHKEY createdKey, LPDWORD disposition)
{
    return ::RegCreateKeyExW(key, subKey, 0, nullptr, options, desiredAccess, nullptr, createdKey,
                             disposition);
}

LONG CRegistryApi::RegDeleteKeyW(HKEY key, LPCWSTR subKey)
{
    return ::RegDeleteKeyW(key, subKey);
}

LONG CRegistryApi::RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD type, LPBYTE data,
                                    LPDWORD dataSize)
{
    return ::RegQueryValueExW(key, valueName, nullptr, type, data, dataSize);
}

LONG CRegistryApi::RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD type, const BYTE* data,
                                  DWORD dataSize)
{
    return ::RegSetValueExW(key, valueName, 0, type, data, dataSize);
}

LONG CRegistryApi::RegDeleteValueW(HKEY key, LPCWSTR valueName)
{
    return ::RegDeleteValueW(key, valueName);
}

LONG CRegistryApi::RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameLength)
{
    return ::RegEnumKeyExW(key, index, name, nameLength, nullptr, nullptr, nullptr, nullptr);
}

LONG CRegistryApi::RegEnumValueW(HKEY key, DWORD index, LPWSTR valueName, LPDWORD valueNameLength,
                                 LPDWORD type, LPBYTE data, LPDWORD dataSize)
{
    return ::RegEnumValueW(key, index, valueName, valueNameLength, nullptr, type, data, dataSize);
}

LONG CRegistryApi::RegQueryInfoKeyW(HKEY key, LPDWORD subKeyCount, LPDWORD maxSubKeyLength,
                                    LPDWORD valueCount, LPDWORD maxValueNameLength,
                                    LPDWORD maxValueSize)
{
    return ::RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, subKeyCount, maxSubKeyLength, nullptr,
                              valueCount, maxValueNameLength, maxValueSize, nullptr, nullptr);
}

} // namespace OVWinApi
