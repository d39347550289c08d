#pragma once
// The built library opened as data: its resources can be read, none of its code runs.
#include <windows.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace ZvResourceTest
{

class CResourceModule
{
public:
    explicit CResourceModule(const std::wstring& path);
    ~CResourceModule();
    CResourceModule(const CResourceModule&) = delete;
    CResourceModule& operator=(const CResourceModule&) = delete;

    HMODULE Handle() const { return m_module; }

    // The resource's bytes in exactly that language; empty when there is none.
    std::vector<BYTE> Find(const wchar_t* type, const wchar_t* name, LANGID language) const;

    // The resource's bytes in whatever language the system's own lookup picks.
    std::vector<BYTE> Find(const wchar_t* type, const wchar_t* name) const;

    std::set<LANGID> Languages(const wchar_t* type, const wchar_t* name) const;

private:
    HMODULE m_module = nullptr;
};

// The library beside the test program, opened once for all cases.
const CResourceModule& Library();

// A string of the module's string table in exactly that language, read from its block; false
// when the block or the string is missing or the string is empty.
bool FindString(const CResourceModule& module, UINT id, LANGID language, std::wstring& text);

} // namespace ZvResourceTest
