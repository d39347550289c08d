#include "NameValidation.h"

#include "AsciiCase.h"

#include <algorithm>
#include <cwchar>
#include <iterator>

namespace
{

constexpr wchar_t kPathAndWildcardCharacters[] = L"\\/:*?\"<>|";

// The control characters of Unicode: C0, DEL and C1.
bool IsControlCharacter(wchar_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool IsForbiddenCharacter(wchar_t c)
{
    return IsControlCharacter(c) || std::wcschr(kPathAndWildcardCharacters, c) != nullptr;
}

bool HoldsForbiddenCharacter(const std::wstring& text)
{
    return std::any_of(text.begin(), text.end(), IsForbiddenCharacter);
}

// Windows numbers its ports with the digits 1 to 9 and also with the superscripts one to three.
bool IsPortDigit(wchar_t c)
{
    return (c >= L'1' && c <= L'9') || c == L'\u00b9' || c == L'\u00b2' || c == L'\u00b3';
}

// Windows opens the device for such a base name whatever extension follows, and ignores blanks
// before the extension.
bool IsDeviceName(const std::wstring& name)
{
    std::wstring base = name.substr(0, name.find(L'.'));
    base.erase(base.find_last_not_of(L' ') + 1);
    base = ToUpperAscii(base);

    static const wchar_t* const kDevices[] = {L"CON", L"PRN", L"AUX", L"NUL"};
    if (std::find_if(std::begin(kDevices), std::end(kDevices),
                     [&base](const wchar_t* device)
                     { return base == device; }) != std::end(kDevices))
        return true;
    bool numberedPort =
        base.size() == 4 && (base.compare(0, 3, L"COM") == 0 || base.compare(0, 3, L"LPT") == 0);
    return numberedPort && IsPortDigit(base[3]);
}

} // namespace

bool IsUsableModelName(const std::wstring& model)
{
    if (model.empty() || model == L"." || model == L".." || HoldsForbiddenCharacter(model))
        return false;
    if (model.back() == L' ' || model.back() == L'.')
        return false;
    return !IsDeviceName(model);
}

bool IsUsableSerialNumber(const std::wstring& serialNumber)
{
    if (HoldsForbiddenCharacter(serialNumber) || serialNumber.find(L'=') != std::wstring::npos)
        return false;
    if (serialNumber.empty())
        return true;
    if (serialNumber.front() == L'[' || serialNumber.front() == L';')
        return false;
    return serialNumber.front() != L' ' && serialNumber.back() != L' ';
}
