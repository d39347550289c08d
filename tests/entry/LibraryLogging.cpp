#include "LibraryLogging.h"

#include <windows.h>

namespace ZvEntryTest
{

namespace
{

constexpr wchar_t kLoggingRoot[] = L"Software\\ZV\\OV\\Logging";
constexpr DWORD kFunctionEntry = 0x400;
constexpr DWORD kFunctionExit = 0x800;
constexpr DWORD kInformation = 0x10;
constexpr DWORD kWarning = 0x40;
constexpr DWORD kError = 0x80;
constexpr DWORD kEveryDetail = 15;
// No date, time or counter columns: the lines hold only what the scopes wrote.
constexpr DWORD kNoColumns = 0;

} // namespace

LibraryLogging::LibraryLogging() : m_path(m_folder.Path() + L"library.log")
{
    ZvTest::DeleteRegistryTree(HKEY_CURRENT_USER, kLoggingRoot);
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kLoggingRoot, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return;
    ZvTest::SetRegistryNumber(key, L"LogCategories",
                              kFunctionEntry | kFunctionExit | kInformation | kWarning | kError |
                                  kEveryDetail);
    ZvTest::SetRegistryNumber(key, L"LogInfoDetailLevel", kEveryDetail);
    ZvTest::SetRegistryNumber(key, L"LogOptions", kNoColumns);
    RegSetValueExW(key, L"LogFileName", 0, REG_SZ, reinterpret_cast<const BYTE*>(m_path.c_str()),
                   static_cast<DWORD>((m_path.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
}

LibraryLogging::~LibraryLogging()
{
    ZvTest::DeleteRegistryTree(HKEY_CURRENT_USER, kLoggingRoot);
}

std::vector<std::wstring> LibraryLogging::Lines() const
{
    std::wstring text;
    HANDLE file = CreateFileW(m_path.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE)
    {
        text.resize(GetFileSize(file, nullptr) / sizeof(wchar_t));
        DWORD read = 0;
        ReadFile(file, &text[0], static_cast<DWORD>(text.size() * sizeof(wchar_t)), &read, nullptr);
        text.resize(read / sizeof(wchar_t));
        CloseHandle(file);
    }
    std::vector<std::wstring> lines;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find(L"\r\n", start);
        if (end == std::wstring::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

int FindLine(const std::vector<std::wstring>& lines, const std::wstring& first,
             const std::wstring& second, int from)
{
    for (int index = from; index < static_cast<int>(lines.size()); ++index)
        if (lines[index].find(first) != std::wstring::npos &&
            lines[index].find(second) != std::wstring::npos)
            return index;
    return -1;
}

} // namespace ZvEntryTest
