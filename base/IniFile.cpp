#include "IniFile.h"

#include <windows.h>

#include <cstdlib>
#include <memory>
#include <new>

namespace OVUtils
{
namespace
{

// The read buffer starts at this many characters and grows by as many while a value may
// have been cut.
constexpr DWORD kReadBufferStep = 512;
// Room for any 32-bit number in decimal.
constexpr size_t kIntTextSize = 32;

const wchar_t kTrueText[] = L"true";
const wchar_t kFalseText[] = L"false";

} // namespace

bool CIniFile::SetPath(const std::wstring& path)
{
    if (path.empty())
        return false;
    m_path = path;
    return true;
}

std::wstring CIniFile::GetPath() const
{
    return m_path;
}

bool CIniFile::GetString(const std::wstring& section, const std::wstring& key,
                         std::wstring& value) const
{
    for (DWORD size = kReadBufferStep;; size += kReadBufferStep)
    {
        std::unique_ptr<wchar_t[]> buffer(new (std::nothrow) wchar_t[size]);
        if (!buffer)
            return false;
        buffer[0] = L'\0';
        DWORD count = GetPrivateProfileStringW(section.c_str(), key.c_str(), L"", buffer.get(),
                                               size, m_path.c_str());
        // The platform answers size - 1 for a value it had to cut.
        if (count >= size - 1)
            continue;
        value = buffer.get();
        return count > 0;
    }
}

bool CIniFile::WriteString(const std::wstring& section, const std::wstring& key,
                           const std::wstring& value)
{
    return WritePrivateProfileStringW(section.c_str(), key.c_str(), value.c_str(), m_path.c_str()) >
           0;
}

bool CIniFile::GetStringNoCase(const std::wstring& section, const std::wstring& key,
                               wstring_nocase& value) const
{
    std::wstring text;
    if (!GetString(section, key, text))
        return false;
    value.assign(text.data(), text.size());
    return true;
}

bool CIniFile::WriteStringNoCase(const std::wstring& section, const std::wstring& key,
                                 const wstring_nocase& value)
{
    return WriteString(section, key, std::wstring(value.c_str()));
}

bool CIniFile::GetInt(const std::wstring& section, const std::wstring& key, int& value) const
{
    std::wstring text;
    if (!GetString(section, key, text))
        return false;
    // long is 32 bits here, so wcstol clamps to the range of int.
    value = static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
    return value != 0 || text == L"0";
}

bool CIniFile::WriteInt(const std::wstring& section, const std::wstring& key, int value)
{
    wchar_t text[kIntTextSize];
    if (_snwprintf(text, kIntTextSize, L"%d", value) < 0)
        return false;
    return WriteString(section, key, text);
}

bool CIniFile::GetBool(const std::wstring& section, const std::wstring& key, bool& value) const
{
    std::wstring text;
    if (!GetString(section, key, text))
        return false;
    value = wstring_nocase(text.c_str()) == kTrueText;
    return true;
}

bool CIniFile::WriteBool(const std::wstring& section, const std::wstring& key, bool value)
{
    return WriteString(section, key, value ? kTrueText : kFalseText);
}

CIniFile::~CIniFile()
{
}

} // namespace OVUtils
