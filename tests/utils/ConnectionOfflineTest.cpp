// Runs only inside a network namespace of its own (run-without-network.sh), where WinINet
// sees no network at all.
#include "ConnectionUtils.h"

#include <gtest/gtest.h>

#include <wininet.h>

TEST(ConnectionUtilsOffline, ReportsNoConnectionWithoutANetwork)
{
    DWORD state = 0xFFFF;
    EXPECT_FALSE(OVUtils::CConnectionUtils::IsConnectionLive(state));
    EXPECT_EQ(state & INTERNET_CONNECTION_LAN, 0u) << std::hex << state;
}
