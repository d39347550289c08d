#pragma once

// windows.h renames LoadString to LoadStringW: every user must see the member under that name.
#include <windows.h>

#include <string>

namespace StringRes
{

// Copies a string of the library's own string table, in the language that the platform's
// resource loader picks for the thread and the user.
class CLoadStringUtils
{
public:
    virtual ~CLoadStringUtils() {}

    // False, with text untouched, when the string is missing or empty. Cut at an embedded NUL.
    bool LoadString(UINT id, std::wstring& text) const;
};

} // namespace StringRes
