#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace OVUtils
{

// Character traits whose comparison folds only the letters A to Z, so that a name compares the
// same whatever the process locale is.
struct nocase_char_traits : std::char_traits<wchar_t>
{
    static int compare(const wchar_t* first, const wchar_t* second, std::size_t count);
};

using wstring_nocase = std::basic_string<wchar_t, nocase_char_traits>;

// The process command line as switches ("/name" or "-name", each with an optional value) and
// the first argument.
class CCommandLine
{
public:
    using SwitchMap = std::map<wstring_nocase, std::wstring>;

    CCommandLine();
    virtual ~CCommandLine();

    virtual bool GetSwitchValue(const wstring_nocase& name, std::wstring& value) const;
    virtual bool HasSwitch(const wstring_nocase& name) const;
    virtual const SwitchMap& GetSwitches() const;
    virtual const std::wstring& GetFirstArgument() const;

    CCommandLine& operator=(const CCommandLine& other);

private:
    SwitchMap m_switches;
    std::wstring m_firstArgument;
};

} // namespace OVUtils
