#pragma once

#include <windows.h>

namespace OVWinApi
{

// Registry keys and values. Unlike the other wrappers, each operation takes only what callers
// set; the reserved and rarely used parameters are supplied by the wrapper.
class IRegistryApi
{
public:
    virtual LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, REGSAM desiredAccess, PHKEY openedKey) = 0;
    virtual LONG RegCloseKey(HKEY key) = 0;
    virtual LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM desiredAccess,
                                 PHKEY createdKey, LPDWORD disposition) = 0;
    virtual LONG RegDeleteKeyW(HKEY key, LPCWSTR subKey) = 0;
    virtual LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD type, LPBYTE data,
                                  LPDWORD dataSize) = 0;
    virtual LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD type, const BYTE* data,
                                DWORD dataSize) = 0;
    virtual LONG RegDeleteValueW(HKEY key, LPCWSTR valueName) = 0;
    virtual LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameLength) = 0;
    virtual LONG RegEnumValueW(HKEY key, DWORD index, LPWSTR valueName, LPDWORD valueNameLength,
                               LPDWORD type, LPBYTE data, LPDWORD dataSize) = 0;
    virtual LONG RegQueryInfoKeyW(HKEY key, LPDWORD subKeyCount, LPDWORD maxSubKeyLength,
                                  LPDWORD valueCount, LPDWORD maxValueNameLength,
                                  LPDWORD maxValueSize) = 0;
    virtual ~IRegistryApi() {}
};

// Keys are created without a class and with default security; classes, security-descriptor
// sizes and last-write times are never reported.
class CRegistryApi : public IRegistryApi
{
public:
    LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, REGSAM desiredAccess, PHKEY openedKey) override;
    LONG RegCloseKey(HKEY key) override;
    LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM desiredAccess,
                         PHKEY createdKey, LPDWORD disposition) override;
    LONG RegDeleteKeyW(HKEY key, LPCWSTR subKey) override;
    LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD type, LPBYTE data,
                          LPDWORD dataSize) override;
    LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD type, const BYTE* data,
                        DWORD dataSize) override;
    LONG RegDeleteValueW(HKEY key, LPCWSTR valueName) override;
    LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameLength) override;
    LONG RegEnumValueW(HKEY key, DWORD index, LPWSTR valueName, LPDWORD valueNameLength,
                       LPDWORD type, LPBYTE data, LPDWORD dataSize) override;
    LONG RegQueryInfoKeyW(HKEY key, LPDWORD subKeyCount, LPDWORD maxSubKeyLength,
                          LPDWORD valueCount, LPDWORD maxValueNameLength,
                          LPDWORD maxValueSize) override;
    ~CRegistryApi() override {}
};

} // namespace OVWinApi
