#include "LogFileText.h"

#include "Owners.h"

#include <windows.h>

namespace ZvLoggingTest
{

std::wstring ReadLogFile(const std::wstring& path)
{
    OVUtils::CUniqueHandle file(CreateFileW(path.c_str(), GENERIC_READ,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                            nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file.IsValid())
        return {};
    const DWORD size = GetFileSize(file.Get(), nullptr);
    std::wstring text(size / sizeof(wchar_t), L'\0');
    DWORD read = 0;
    if (size != 0 && !ReadFile(file.Get(), &text[0], size, &read, nullptr))
        return {};
    text.resize(read / sizeof(wchar_t));
    return text;
}

std::vector<std::wstring> Lines(const std::wstring& log)
{
    std::vector<std::wstring> lines;
    for (std::size_t start = 0; start < log.size();)
    {
        std::size_t end = log.find(L"\r\n", start);
        if (end == std::wstring::npos)
            end = log.size();
        lines.push_back(log.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

long long FileSize(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return -1;
    return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

} // namespace ZvLoggingTest
