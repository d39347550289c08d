#pragma once

#include <string>

namespace OVUtils
{

// Case-sensitive helpers on wide strings, unit by unit.
class CStringUtils
{
public:
    static bool EndsWith(const std::wstring& s, const std::wstring& suffix);
    static bool StartsWith(const std::wstring& s, const std::wstring& prefix);
    // Occurrences are taken from left to right and do not overlap; an empty find copies source.
    static std::wstring ReplaceAll(const std::wstring& source, const std::wstring& find,
                                   const std::wstring& replacement);
};

} // namespace OVUtils
