#include "ConnectionUtils.h"

#include "ImportPatch.h"

#include <gtest/gtest.h>

namespace
{

using OVUtils::CConnectionUtils;
using OVUtils::ConnectionStateText;

TEST(ConnectionUtils, StateTextNamesTheFlagsInTheirFixedOrder)
{
    struct Case
    {
        DWORD state;
        const wchar_t* text;
    };
    for (const Case& c :
         {Case{0x06, L"INTERNET_CONNECTION_LAN INTERNET_CONNECTION_PROXY "},
          Case{0x12, L"INTERNET_CONNECTION_LAN INTERNET_RAS_INSTALLED "},
          Case{0x60, L"INTERNET_CONNECTION_CONFIGURED INTERNET_CONNECTION_OFFLINE "},
          Case{0x09, L"INTERNET_CONNECTION_MODEM INTERNET_CONNECTION_MODEM_BUSY "}, Case{0x00, L""},
          Case{0xFFFFFF80, L""},
          Case{0xFFFFFFFF, L"INTERNET_CONNECTION_CONFIGURED INTERNET_CONNECTION_LAN "
                           L"INTERNET_CONNECTION_MODEM INTERNET_CONNECTION_MODEM_BUSY "
                           L"INTERNET_RAS_INSTALLED INTERNET_CONNECTION_OFFLINE "
                           L"INTERNET_CONNECTION_PROXY "}})
    {
        SCOPED_TRACE(::testing::Message() << std::hex << c.state);
        EXPECT_EQ(ConnectionStateText(c.state), c.text);
    }
}

// What the stand-in for WinINet answers, and what it was called with.
struct FakeConnectedState
{
    BOOL result = FALSE;
    bool writesFlags = false;
    DWORD flags = 0;
    DWORD flagsOnEntry = 0xDEAD;
    DWORD reserved = 0xDEAD;
    int calls = 0;
};

FakeConnectedState g_fake;

BOOL WINAPI FakeInternetGetConnectedState(LPDWORD flags, DWORD reserved)
{
    ++g_fake.calls;
    g_fake.flagsOnEntry = *flags;
    g_fake.reserved = reserved;
    if (g_fake.writesFlags)
        *flags = g_fake.flags;
    return g_fake.result;
}

TEST(ConnectionUtils, AnswersWhatWinInetReportsAndKeepsItsFlags)
{
    ZvTest::ImportPatch patch(GetModuleHandleW(nullptr), "wininet.dll", "InternetGetConnectedState",
                              reinterpret_cast<void*>(&FakeInternetGetConnectedState));
    ASSERT_TRUE(patch.Applied());
    struct Case
    {
        const char* name;
        BOOL result;
        bool writesFlags;
        DWORD flags;
        bool live;
        DWORD state;
    };
    for (const Case& c : {Case{"LAN with proxy", TRUE, true, 0x06, true, 0x06},
                          Case{"LAN and RAS", TRUE, true, 0x12, true, 0x12},
                          Case{"configured but offline", FALSE, true, 0x60, false, 0x60},
                          Case{"no flags written", FALSE, false, 0, false, 0},
                          Case{"connected without flags", TRUE, false, 0, true, 0}})
    {
        SCOPED_TRACE(c.name);
        g_fake = FakeConnectedState{};
        g_fake.result = c.result;
        g_fake.writesFlags = c.writesFlags;
        g_fake.flags = c.flags;
        DWORD state = 0xFFFF;
        EXPECT_EQ(CConnectionUtils::IsConnectionLive(state), c.live);
        EXPECT_EQ(state, c.state);
        EXPECT_EQ(g_fake.calls, 1);
        EXPECT_EQ(g_fake.flagsOnEntry, 0u) << "the state is cleared before the call";
        EXPECT_EQ(g_fake.reserved, 0u);
    }
}

} // namespace
