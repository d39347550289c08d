#pragma once

#include <windows.h>

#include <string>

namespace OVUtils
{

class CConnectionUtils
{
public:
    // Whether WinINet reports an internet connection. state gets WinINet's connection flags, or
    // keeps 0 when WinINet writes none.
    static bool IsConnectionLive(DWORD& state);
};

// The names of the WinINet connection flags set in state, in a fixed order that is not the
// order of their bits, each followed by one blank; other bits have no name.
std::wstring ConnectionStateText(DWORD state);

} // namespace OVUtils
