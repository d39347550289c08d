#include "CommandLine.h"

#include "Owners.h"
#include "WinApiObjects.h"

#include <shellapi.h>

namespace OVUtils
{
namespace
{

// Only A to Z fold, so the order of switch names never depends on the locale.
wchar_t FoldAsciiUpper(wchar_t unit)
{
    return unit >= L'A' && unit <= L'Z' ? static_cast<wchar_t>(unit - L'A' + L'a') : unit;
}

bool IsSwitch(const wchar_t* argument)
{
    return argument[0] == L'/' || argument[0] == L'-';
}

} // namespace

int nocase_char_traits::compare(const wchar_t* first, const wchar_t* second, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        int difference = static_cast<int>(FoldAsciiUpper(first[i])) -
                         static_cast<int>(FoldAsciiUpper(second[i]));
        if (difference != 0)
            return difference;
        if (first[i] == L'\0')
            return 0;
    }
    return 0;
}

CCommandLine::CCommandLine()
{
    int count = 0;
    CUniqueLocal<LPWSTR> arguments(
        ::CommandLineToArgvW(OVWinApi::g_KernelApi.GetCommandLineW(), &count));
    if (arguments.Get() == nullptr)
        return;
    if (count > 1)
        m_firstArgument = arguments.Get()[1];

    wstring_nocase pending;
    for (int i = 1; i < count; ++i)
    {
        const wchar_t* argument = arguments.Get()[i];
        if (IsSwitch(argument))
        {
            // A bare "/" or "-" names nothing and leaves a pending switch waiting for its value.
            if (argument[1] == L'\0')
                continue;
            pending = argument + 1;
            m_switches[pending].clear();
        }
        else if (!pending.empty())
        {
            m_switches[pending] = argument;
            pending.clear();
        }
    }
}

CCommandLine::~CCommandLine()
{
}

bool CCommandLine::GetSwitchValue(const wstring_nocase& name, std::wstring& value) const
{
    auto found = m_switches.find(name);
    if (found == m_switches.end())
        return false;
    value = found->second;
    return true;
}

bool CCommandLine::HasSwitch(const wstring_nocase& name) const
{
    return m_switches.find(name) != m_switches.end();
}

const CCommandLine::SwitchMap& CCommandLine::GetSwitches() const
{
    return m_switches;
}

const std::wstring& CCommandLine::GetFirstArgument() const
{
    return m_firstArgument;
}

CCommandLine& CCommandLine::operator=(const CCommandLine& other)
{
    if (this != &other)
        m_switches = other.m_switches;
    m_firstArgument = other.m_firstArgument;
    return *this;
}

} // namespace OVUtils
