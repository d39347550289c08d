#include "QueryValue.h"

namespace
{

constexpr wchar_t kHexDigits[] = L"0123456789ABCDEF";
constexpr wchar_t kDelete = 0x7F;

bool NeedsEscape(wchar_t character)
{
    return character == L'%' || character == L'&' || character == L'#' || character == L'+' ||
           character < L' ' || character == kDelete;
}

} // namespace

std::wstring EscapeQueryValue(const std::wstring& value)
{
    std::wstring escaped;
    escaped.reserve(value.size());
    for (wchar_t character : value)
    {
        if (!NeedsEscape(character))
        {
            escaped += character;
            continue;
        }
        escaped += L'%';
        escaped += kHexDigits[(character >> 4) & 0xF];
        escaped += kHexDigits[character & 0xF];
    }
    return escaped;
}
