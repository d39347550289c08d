// Runs only inside a network namespace of its own (run-without-network.sh): Wine's own WinINet
// answers and finds no network.
#include "ConnectionCheckWorker.h"

#include "ConnectionFakes.h"
#include "PrivateMessages.h"
#include "QuorelDlgFlow.h"
#include "ReportWindow.h"

#include <gtest/gtest.h>

#include <iostream>

namespace
{

using Calls = std::vector<std::wstring>;

DialogEndedMark NewMark()
{
    return std::make_shared<std::atomic<bool>>(false);
}

TEST(ConnectionCheckWorkerOffline, ReportsNoConnectionAfterThreeTestsAndTheirPauses)
{
    ZvTest::ConnectionFakes pauses(GetModuleHandleW(nullptr), ZvTest::ConnectionScript{}, false);
    ASSERT_TRUE(pauses.Applied());
    ZvTest::ReportWindow window;
    ASSERT_TRUE(CConnectionCheckWorker::Start(window.Handle(), false, NewMark()));
    ASSERT_TRUE(ZvTest::PumpUntilThreadEnds(pauses.WaitForWorker()));
    EXPECT_EQ(pauses.CallsOf(pauses.WorkerThreadId()),
              (Calls{L"pause 2048", L"pause 2048", L"pause 2048"}));
    EXPECT_EQ(window.Messages(), std::vector<UINT>{WMU_NO_CONNECTION});
    EXPECT_FALSE(CConnectionCheckWorker::CheckOnThisThread());
}

// The real pauses, measured and reported; nothing is asserted about the time.
TEST(ConnectionCheckWorkerOffline, MeasuresTheTimeToItsReport)
{
    ZvTest::ReportWindow window;
    LARGE_INTEGER frequency, begin, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&begin);
    ASSERT_TRUE(CConnectionCheckWorker::Start(window.Handle(), false, NewMark()));
    ASSERT_TRUE(ZvTest::PumpUntilReported(window));
    QueryPerformanceCounter(&end);
    const double milliseconds =
        1000.0 * static_cast<double>(end.QuadPart - begin.QuadPart) / frequency.QuadPart;
    EXPECT_EQ(window.Messages(), std::vector<UINT>{WMU_NO_CONNECTION});
    std::cout << "measured: no-connection report after " << milliseconds
              << " ms (three pauses of 2048 ms)\n";
    RecordProperty("ReportMs", static_cast<int>(milliseconds));
}

} // namespace

namespace
{

// The whole dialog with Wine's WinINet finding no network: after its three tests the worker's
// report brings the no-connection page.
using QuorelDlgOffline = ZvTest::QuorelDlgTest;

TEST_F(QuorelDlgOffline, ConnectingEndsOnTheNoConnectionPage)
{
    ZvTest::Flow flow(L"-invitation no", ZvTest::ConnectionScript{}, false);
    const ZvTest::DialogRun run = flow.Run({
        flow.WaitForPage(L"133"),
        flow.Send(WMU_CLOSE),
    });
    EXPECT_EQ(run.result, IDCANCEL);
    EXPECT_EQ(flow.fakes.CallsOf(flow.fakes.WorkerThreadId()),
              (Calls{L"pause 2048", L"pause 2048", L"pause 2048"}));
}

} // namespace
