#include "ConnectionUtils.h"

#include <wininet.h>

namespace OVUtils
{
namespace
{

struct ConnectionFlagName
{
    DWORD flag;
    const wchar_t* name;
};

const ConnectionFlagName ConnectionFlagNames[] = {
    {INTERNET_CONNECTION_CONFIGURED, L"INTERNET_CONNECTION_CONFIGURED "},
    {INTERNET_CONNECTION_LAN, L"INTERNET_CONNECTION_LAN "},
    {INTERNET_CONNECTION_MODEM, L"INTERNET_CONNECTION_MODEM "},
    {INTERNET_CONNECTION_MODEM_BUSY, L"INTERNET_CONNECTION_MODEM_BUSY "},
    {INTERNET_RAS_INSTALLED, L"INTERNET_RAS_INSTALLED "},
    {INTERNET_CONNECTION_OFFLINE, L"INTERNET_CONNECTION_OFFLINE "},
    {INTERNET_CONNECTION_PROXY, L"INTERNET_CONNECTION_PROXY "},
};

} // namespace

std::wstring ConnectionStateText(DWORD state)
{
    std::wstring text;
    for (const ConnectionFlagName& flag : ConnectionFlagNames)
    {
        if (state & flag.flag)
            text += flag.name;
    }
    return text;
}

bool CConnectionUtils::IsConnectionLive(DWORD& state)
{
    // Function-scope log object: g_UtilsLogModule, g_ConnectionUtilsLogSourceFile,
    // "OVUtils::CConnectionUtils::IsConnectionLive", line 59.
    state = 0;
    const bool connected = InternetGetConnectedState(&state, 0) != FALSE;
    // Message line when not connected, with GetLastError() read before any other call:
    // category 0x80, line 70, "IsConnectionLive - Internet does NOT look connected,
    // ConnectionState = 0x%x, last error = %d" with state and that error.
    // Message line when connected: category 0x10, line 75,
    // "IsConnectionLive - Internet looks connected, ConnectionState = 0x%x" with state.
    // Then in both cases: category 0x10, line 109, "IsConnectionLive - ConnectionState is: %s"
    // with ConnectionStateText(state).
    return connected;
}

} // namespace OVUtils
