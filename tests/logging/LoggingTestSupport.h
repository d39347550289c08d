#pragma once
// Helpers of the logging tests: registry values, the test monitor's registration and calls.
#include "Owners.h"

#include <windows.h>

#include <cstdint>
#include <string>

namespace ZvLoggingTest
{

// A registry key under HKEY_CURRENT_USER, created on construction and removed with everything
// below it on destruction.
class ScopedKey
{
public:
    explicit ScopedKey(const std::wstring& path);
    ~ScopedKey();
    ScopedKey(const ScopedKey&) = delete;
    ScopedKey& operator=(const ScopedKey&) = delete;

    HKEY Get() const { return m_key.Get(); }
    const std::wstring& Path() const { return m_path; }

private:
    std::wstring m_path;
    OVUtils::CUniqueRegKey m_key;
};

void SetDword(const std::wstring& keyPath, const wchar_t* name, std::uint32_t value);
void SetText(const std::wstring& keyPath, const wchar_t* name, const std::wstring& text);
void DeleteValue(const std::wstring& keyPath, const wchar_t* name);
bool KeyExists(const std::wstring& keyPath);

std::wstring ClsidText(const CLSID& clsid);

// Serves the class from the test monitor library beside the program (in the 64-bit classes of
// HKEY_LOCAL_MACHINE, the only ones Wine reads); loads the library so its calls can be read.
void RegisterTestMonitor(const CLSID& clsid);
void UnregisterTestMonitor(const CLSID& clsid);

// The monitor calls since the last time, one a line.
std::wstring TakeMonitorCalls();

} // namespace ZvLoggingTest
