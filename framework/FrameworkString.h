#pragma once
// The framework string: a small value class over std::wstring. Formatting uses the system's
// (Microsoft) formats, so "%s" takes a wide string.
//
// Pass strings to Format as const wchar_t* (GetString() or a cast), never as CString: the
// arguments go through a C argument list, and Format refuses class types at compile time.
#include <windows.h>

#include <cstdarg>
#include <string>
#include <type_traits>

class CString
{
public:
    CString() = default;
    CString(const wchar_t* text); // null gives an empty string
    CString(const wchar_t* text, int length);
    CString(const std::wstring& text) : m_text(text) {}
    CString(std::wstring&& text) : m_text(std::move(text)) {}
    CString(wchar_t character, int repeat);

    operator const wchar_t*() const { return m_text.c_str(); }
    const wchar_t* GetString() const { return m_text.c_str(); }
    const std::wstring& Str() const { return m_text; }

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    wchar_t GetAt(int index) const { return m_text.at(static_cast<size_t>(index)); }
    wchar_t operator[](int index) const { return GetAt(index); }

    template <class... Arguments> void Format(const wchar_t* format, Arguments... arguments)
    {
        static_assert((std::is_trivially_copyable_v<Arguments> && ...),
                      "pass strings to Format as const wchar_t*");
        FormatList(format, arguments...);
    }
    // The format is the string resource of that id; a missing one raises CResourceException.
    template <class... Arguments> void Format(UINT formatId, Arguments... arguments)
    {
        static_assert((std::is_trivially_copyable_v<Arguments> && ...),
                      "pass strings to Format as const wchar_t*");
        CString format;
        if (!format.LoadString(formatId))
        {
            ThrowMissingResource();
        }
        FormatList(format.GetString(), arguments...);
    }
    void FormatV(const wchar_t* format, va_list arguments);

    // From the current module state's resource module, in the thread's UI language. False (and
    // the string unchanged) when there is no such string or it is empty.
    BOOL LoadString(UINT id);

    // A writable buffer of at least minLength characters plus the terminator; ReleaseBuffer
    // sets the length (to the first terminator with -1).
    wchar_t* GetBuffer(int minLength);
    wchar_t* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    CString& operator=(const wchar_t* text);
    CString& operator+=(const wchar_t* text);
    CString& operator+=(const CString& text);
    CString& operator+=(wchar_t character);

    int Compare(const wchar_t* text) const;
    int CompareNoCase(const wchar_t* text) const;
    int Find(const wchar_t* text, int start = 0) const;
    int Find(wchar_t character, int start = 0) const;
    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;
    void MakeUpper();
    void MakeLower();

private:
    void FormatList(const wchar_t* format, ...);
    [[noreturn]] static void ThrowMissingResource();

    std::wstring m_text;
};

CString operator+(const CString& left, const CString& right);
CString operator+(const CString& left, const wchar_t* right);
CString operator+(const wchar_t* left, const CString& right);
bool operator==(const CString& left, const CString& right);
bool operator==(const CString& left, const wchar_t* right);
bool operator==(const wchar_t* left, const CString& right);
bool operator!=(const CString& left, const CString& right);
bool operator!=(const CString& left, const wchar_t* right);
bool operator!=(const wchar_t* left, const CString& right);
