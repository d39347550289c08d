#include "AsciiCase.h"

namespace
{

constexpr wchar_t kCaseDistance = L'a' - L'A';

} // namespace

std::wstring ToLowerAscii(std::wstring text)
{
    for (wchar_t& character : text)
    {
        if (character >= L'A' && character <= L'Z')
            character += kCaseDistance;
    }
    return text;
}

std::wstring ToUpperAscii(std::wstring text)
{
    for (wchar_t& character : text)
    {
        if (character >= L'a' && character <= L'z')
            character -= kCaseDistance;
    }
    return text;
}
