#include "FrameworkString.h"

#include "FrameworkExceptions.h"
#include "ModuleState.h"

#include <algorithm>
#include <cwchar>
#include <stdio.h>

CString::CString(const wchar_t* text)
{
    if (text != nullptr)
    {
        m_text = text;
    }
}

CString::CString(const wchar_t* text, int length)
{
    if (text != nullptr && length > 0)
    {
        m_text.assign(text, static_cast<size_t>(length));
    }
}

CString::CString(wchar_t character, int repeat)
{
    if (repeat > 0)
    {
        m_text.assign(static_cast<size_t>(repeat), character);
    }
}

void CString::FormatList(const wchar_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    FormatV(format, arguments);
    va_end(arguments);
}

void CString::FormatV(const wchar_t* format, va_list arguments)
{
    if (format == nullptr)
    {
        m_text.clear();
        return;
    }
    // The underscore functions keep the system's meaning of the format under mingw.
    va_list counting;
    va_copy(counting, arguments);
    const int length = _vscwprintf(format, counting);
    va_end(counting);
    if (length < 0)
    {
        m_text.clear();
        return;
    }
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int written = _vsnwprintf(text.data(), text.size(), format, arguments);
    text.resize(written < 0 ? 0 : static_cast<size_t>(written));
    m_text = std::move(text);
}

void CString::ThrowMissingResource()
{
    AfxThrowResourceException();
}

BOOL CString::LoadString(UINT id)
{
    // With a zero buffer size the system hands out a pointer into the resource itself.
    const wchar_t* resource = nullptr;
    const int length =
        ::LoadStringW(AfxGetResourceHandle(), id, reinterpret_cast<LPWSTR>(&resource), 0);
    if (length <= 0 || resource == nullptr)
    {
        return FALSE;
    }
    m_text.assign(resource, static_cast<size_t>(length));
    return TRUE;
}

wchar_t* CString::GetBuffer(int minLength)
{
    const size_t wanted = static_cast<size_t>(std::max(minLength, 0));
    if (m_text.size() < wanted)
    {
        m_text.resize(wanted);
    }
    return m_text.data();
}

wchar_t* CString::GetBufferSetLength(int length)
{
    m_text.resize(static_cast<size_t>(std::max(length, 0)));
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0)
    {
        m_text.resize(wcslen(m_text.c_str()));
    }
    else
    {
        m_text.resize(std::min(static_cast<size_t>(newLength), m_text.size()));
    }
}

CString& CString::operator=(const wchar_t* text)
{
    if (text == nullptr)
    {
        m_text.clear();
    }
    else
    {
        m_text = text;
    }
    return *this;
}

CString& CString::operator+=(const wchar_t* text)
{
    if (text != nullptr)
    {
        m_text += text;
    }
    return *this;
}

CString& CString::operator+=(const CString& text)
{
    m_text += text.m_text;
    return *this;
}

CString& CString::operator+=(wchar_t character)
{
    m_text += character;
    return *this;
}

int CString::Compare(const wchar_t* text) const
{
    return wcscmp(m_text.c_str(), text != nullptr ? text : L"");
}

int CString::CompareNoCase(const wchar_t* text) const
{
    return _wcsicmp(m_text.c_str(), text != nullptr ? text : L"");
}

int CString::Find(const wchar_t* text, int start) const
{
    if (text == nullptr || start < 0 || static_cast<size_t>(start) > m_text.size())
    {
        return -1;
    }
    const size_t found = m_text.find(text, static_cast<size_t>(start));
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

int CString::Find(wchar_t character, int start) const
{
    if (start < 0 || static_cast<size_t>(start) > m_text.size())
    {
        return -1;
    }
    const size_t found = m_text.find(character, static_cast<size_t>(start));
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

CString CString::Left(int count) const
{
    return CString(m_text.substr(0, static_cast<size_t>(std::max(count, 0))));
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    const size_t start = std::min(static_cast<size_t>(std::max(first, 0)), m_text.size());
    return CString(m_text.substr(start, static_cast<size_t>(std::max(count, 0))));
}

CString CString::Right(int count) const
{
    const size_t wanted = std::min(static_cast<size_t>(std::max(count, 0)), m_text.size());
    return CString(m_text.substr(m_text.size() - wanted));
}

void CString::MakeUpper()
{
    if (!m_text.empty())
    {
        ::CharUpperBuffW(m_text.data(), static_cast<DWORD>(m_text.size()));
    }
}

void CString::MakeLower()
{
    if (!m_text.empty())
    {
        ::CharLowerBuffW(m_text.data(), static_cast<DWORD>(m_text.size()));
    }
}

CString operator+(const CString& left, const CString& right)
{
    return CString(left.Str() + right.Str());
}

CString operator+(const CString& left, const wchar_t* right)
{
    CString result(left);
    result += right;
    return result;
}

CString operator+(const wchar_t* left, const CString& right)
{
    CString result(left);
    result += right;
    return result;
}

bool operator==(const CString& left, const CString& right)
{
    return left.Str() == right.Str();
}

bool operator==(const CString& left, const wchar_t* right)
{
    return left.Compare(right) == 0;
}

bool operator==(const wchar_t* left, const CString& right)
{
    return right.Compare(left) == 0;
}

bool operator!=(const CString& left, const CString& right)
{
    return !(left == right);
}

bool operator!=(const CString& left, const wchar_t* right)
{
    return !(left == right);
}

bool operator!=(const wchar_t* left, const CString& right)
{
    return !(left == right);
}
