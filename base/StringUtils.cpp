#include "StringUtils.h"

namespace OVUtils
{
namespace
{

// Built at load with the library's other file-scope objects; none of these helpers reads it.
const std::wstring WhiteSpace = L" \t\r\n";

} // namespace

bool CStringUtils::EndsWith(const std::wstring& s, const std::wstring& suffix)
{
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool CStringUtils::StartsWith(const std::wstring& s, const std::wstring& prefix)
{
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

std::wstring CStringUtils::ReplaceAll(const std::wstring& source, const std::wstring& find,
                                      const std::wstring& replacement)
{
    if (find.empty())
        return source;
    std::wstring result;
    std::wstring::size_type start = 0;
    for (auto found = source.find(find); found != std::wstring::npos;
         found = source.find(find, start))
    {
        result.append(source, start, found - start).append(replacement);
        start = found + find.size();
    }
    return result.append(source, start, std::wstring::npos);
}

} // namespace OVUtils
