#include "LoggingTestSupport.h"

#include "TestMonitor.h"
#include "TestSupport.h"

namespace ZvLoggingTest
{

ScopedKey::ScopedKey(const std::wstring& path) : m_path(path)
{
    RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                    m_key.Put(), nullptr);
}

ScopedKey::~ScopedKey()
{
    m_key.Reset();
    ZvTest::DeleteRegistryTree(HKEY_CURRENT_USER, m_path);
}

namespace
{

void SetValue(HKEY root, const std::wstring& keyPath, const wchar_t* name, DWORD type,
              const void* data, DWORD size)
{
    OVUtils::CUniqueRegKey key;
    if (RegCreateKeyExW(root, keyPath.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key.Put(),
                        nullptr) == ERROR_SUCCESS)
        RegSetValueExW(key.Get(), name, 0, type, static_cast<const BYTE*>(data), size);
}

std::wstring ClassKeyPath(const CLSID& clsid)
{
    return L"Software\\Classes\\CLSID\\" + ClsidText(clsid);
}

} // namespace

void SetDword(const std::wstring& keyPath, const wchar_t* name, std::uint32_t value)
{
    DWORD data = value;
    SetValue(HKEY_CURRENT_USER, keyPath, name, REG_DWORD, &data, sizeof data);
}

void SetText(const std::wstring& keyPath, const wchar_t* name, const std::wstring& text)
{
    SetValue(HKEY_CURRENT_USER, keyPath, name, REG_SZ, text.c_str(),
             static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

void DeleteValue(const std::wstring& keyPath, const wchar_t* name)
{
    OVUtils::CUniqueRegKey key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_SET_VALUE, key.Put()) ==
        ERROR_SUCCESS)
        RegDeleteValueW(key.Get(), name);
}

bool KeyExists(const std::wstring& keyPath)
{
    OVUtils::CUniqueRegKey key;
    return RegOpenKeyExW(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_READ, key.Put()) ==
           ERROR_SUCCESS;
}

std::wstring ClsidText(const CLSID& clsid)
{
    wchar_t text[40] = {};
    StringFromGUID2(clsid, text, 40);
    return text;
}

void RegisterTestMonitor(const CLSID& clsid)
{
    const std::wstring library = ZvTest::BesideProgram(ZvTestMonitor::LibraryName);
    LoadLibraryW(library.c_str());
    const std::wstring server = ClassKeyPath(clsid) + L"\\InprocServer32";
    const std::wstring model = L"Both";
    SetValue(HKEY_LOCAL_MACHINE, server, nullptr, REG_SZ, library.c_str(),
             static_cast<DWORD>((library.size() + 1) * sizeof(wchar_t)));
    SetValue(HKEY_LOCAL_MACHINE, server, L"ThreadingModel", REG_SZ, model.c_str(),
             static_cast<DWORD>((model.size() + 1) * sizeof(wchar_t)));
}

void UnregisterTestMonitor(const CLSID& clsid)
{
    ZvTest::DeleteRegistryTree(HKEY_LOCAL_MACHINE, ClassKeyPath(clsid));
}

std::wstring TakeMonitorCalls()
{
    HMODULE library = GetModuleHandleW(ZvTestMonitor::LibraryName);
    if (library == nullptr)
        return L"(monitor library not loaded)";
    auto take = reinterpret_cast<ZvTestMonitor::TakeCallsFunction>(
        reinterpret_cast<void*>(GetProcAddress(library, ZvTestMonitor::TakeCallsExport)));
    return take != nullptr ? take() : L"(no export)";
}

} // namespace ZvLoggingTest
