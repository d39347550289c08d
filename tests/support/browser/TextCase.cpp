/*
 * Changes case one character at a time in a by-value copy, using towlower and towupper, so the
 * length stays the same and the mapping follows the C locale.
 */
#include "TextCase.h"

#include <algorithm>
#include <cwctype>

namespace ZvScriptedBrowser
{

std::wstring Lower(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t character)
                   { return static_cast<wchar_t>(std::towlower(character)); });
    return text;
}

std::wstring Upper(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t character)
                   { return static_cast<wchar_t>(std::towupper(character)); });
    return text;
}

} // namespace ZvScriptedBrowser
