#pragma once

#include <string>

namespace OVUtils
{

// Helpers on Windows paths held as wide strings. The only separator they know is the backslash;
// a forward slash is an ordinary character to them.
class CPathUtils
{
public:
    // first and second joined by one backslash, which replaces at most one trailing backslash of
    // first and one leading backslash of second; an empty part gives the other one.
    static std::wstring Combine(const std::wstring& first, const std::wstring& second);
    // The path without its last part: C:\dir\name gives C:\dir, C:\name gives C:\, \name gives \.
    static std::wstring StripFilename(const std::wstring& path);
    // The folder of the host process's executable, computed at every call; "" when unknown.
    static std::wstring GetPathOfExecutable();
};

} // namespace OVUtils
