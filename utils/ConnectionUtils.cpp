#include "ConnectionUtils.h"

#include "LibraryLogObjects.h"
#include "LogBits.h"
#include "LogFunction.h"

#include <wininet.h>

static OVLogging::CLogSourceFile& s_LogSourceFile = g_ConnectionUtilsLogSourceFile;

namespace OVUtils
{
namespace
{

constexpr int ScopeLine = 59;
constexpr int NotConnectedLine = 70;
constexpr int ConnectedLine = 75;
constexpr int StateLine = 109;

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
    OVLogging::CLogFunction log(&g_UtilsLogModule, &s_LogSourceFile,
                                L"OVUtils::CConnectionUtils::IsConnectionLive", ScopeLine, 0,
                                false);
    state = 0;
    const bool connected = InternetGetConnectedState(&state, 0) != FALSE;
    if (!connected)
    {
        // Read before anything else can touch it.
        const DWORD lastError = GetLastError();
        log.LogFormattedString(OVLogging::Category::Error, NotConnectedLine,
                               L"IsConnectionLive - Internet does NOT look connected, "
                               L"ConnectionState = 0x%x, last error = %d",
                               state, lastError);
    }
    else
    {
        log.LogFormattedString(
            OVLogging::Category::Information, ConnectedLine,
            L"IsConnectionLive - Internet looks connected, ConnectionState = 0x%x", state);
    }
    log.LogFormattedString(OVLogging::Category::Information, StateLine,
                           L"IsConnectionLive - ConnectionState is: %s",
                           ConnectionStateText(state).c_str());
    return connected;
}

} // namespace OVUtils
