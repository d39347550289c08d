// The connection-check worker inside the test program: WinINet's checks and Sleep are replaced
// in the program's import table, so every test, pause and forced check is seen in its order.
#include "ConnectionCheckWorker.h"

#include "ConnectionFakes.h"
#include "PrivateMessages.h"
#include "RegistrationSite.h"
#include "ReportWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using ZvTest::ConnectionFakes;
using ZvTest::ConnectionScript;
using Calls = std::vector<std::wstring>;

const std::wstring kForced = std::wstring(L"forced ") + RegistrationSite::kHomePageUrl + L" 1 0";

DialogEndedMark NewMark()
{
    return std::make_shared<std::atomic<bool>>(false);
}

struct WorkerRun
{
    Calls calls;
    std::vector<UINT> messages;
};

// Starts one worker against a window of this thread and handles its report until it ends.
WorkerRun RunWorker(const ConnectionScript& script, bool retry)
{
    ConnectionFakes fakes(GetModuleHandleW(nullptr), script);
    EXPECT_TRUE(fakes.Applied());
    ZvTest::ReportWindow window;
    EXPECT_TRUE(CConnectionCheckWorker::Start(window.Handle(), retry, NewMark()));
    HANDLE worker = fakes.WaitForWorker();
    EXPECT_NE(worker, nullptr);
    EXPECT_TRUE(ZvTest::PumpUntilThreadEnds(worker));
    EXPECT_NE(fakes.WorkerThreadId(), GetCurrentThreadId());
    return WorkerRun{fakes.CallsOf(fakes.WorkerThreadId()), window.Messages()};
}

TEST(ConnectionCheckWorker, WithoutAConnectionReportsAfterThreeTestsEachFollowedByItsPause)
{
    for (bool retry : {false, true})
    {
        SCOPED_TRACE(retry ? "after a retry" : "first phase");
        const WorkerRun run = RunWorker(ConnectionScript{}, retry);
        EXPECT_EQ(run.calls,
                  (Calls{L"test", L"pause 2048", L"test", L"pause 2048", L"test", L"pause 2048"}));
        EXPECT_EQ(run.messages, std::vector<UINT>{WMU_NO_CONNECTION});
    }
}

TEST(ConnectionCheckWorker, ASuccessfulTestLeadsToTheForcedCheckWithItsPauseOnlyAfterARetry)
{
    struct Case
    {
        const char* name;
        int connectedFromTest;
        bool retry;
        BOOL forced;
        Calls calls;
        UINT message;
    };
    const Case cases[] = {
        {"first test, first phase", 1, false, TRUE, {L"test", kForced}, WMU_CONNECTED},
        {"first test, retry", 1, true, TRUE, {L"test", L"pause 4608", kForced}, WMU_CONNECTED},
        {"second test, first phase",
         2,
         false,
         TRUE,
         {L"test", L"pause 2048", L"test", kForced},
         WMU_CONNECTED},
        {"third test, retry",
         3,
         true,
         TRUE,
         {L"test", L"pause 2048", L"test", L"pause 2048", L"test", L"pause 4608", kForced},
         WMU_CONNECTED},
        {"forced check fails", 1, false, FALSE, {L"test", kForced}, WMU_NO_CONNECTION},
        {"forced check fails after a retry",
         2,
         true,
         FALSE,
         {L"test", L"pause 2048", L"test", L"pause 4608", kForced},
         WMU_NO_CONNECTION},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ConnectionScript script;
        script.connectedFromTest = c.connectedFromTest;
        script.forcedCheckResult = c.forced;
        const WorkerRun run = RunWorker(script, c.retry);
        EXPECT_EQ(run.calls, c.calls);
        EXPECT_EQ(run.messages, std::vector<UINT>{c.message});
    }
}

TEST(ConnectionCheckWorker, DropsItsResultOnceTheDialogHasEnded)
{
    ConnectionScript script;
    script.connectedFromTest = 1;
    script.holdInPause = 1;
    ConnectionFakes fakes(GetModuleHandleW(nullptr), script);
    ZvTest::ReportWindow window;
    DialogEndedMark mark = NewMark();
    ASSERT_TRUE(CConnectionCheckWorker::Start(window.Handle(), true, mark));
    ASSERT_TRUE(fakes.WaitUntilPauseHeld());
    mark->store(true);
    // The dialog lets go of its mark; the worker's share keeps it alive.
    mark.reset();
    fakes.ReleaseHeldPause();
    ASSERT_TRUE(ZvTest::PumpUntilThreadEnds(fakes.WaitForWorker()));
    EXPECT_EQ(fakes.CallsOf(fakes.WorkerThreadId()), (Calls{L"test", L"pause 4608", kForced}));
    EXPECT_TRUE(window.Messages().empty());
}

TEST(ConnectionCheckWorker, OnTheCallingThreadTestsOnceWithoutAnyPause)
{
    struct Case
    {
        const char* name;
        int connectedFromTest;
        BOOL forced;
        bool result;
        Calls calls;
    };
    const Case cases[] = {
        {"no connection", 0, TRUE, false, {L"test"}},
        {"connected, site reachable", 1, TRUE, true, {L"test", kForced}},
        {"connected, site unreachable", 1, FALSE, false, {L"test", kForced}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ConnectionScript script;
        script.connectedFromTest = c.connectedFromTest;
        script.forcedCheckResult = c.forced;
        ConnectionFakes fakes(GetModuleHandleW(nullptr), script);
        EXPECT_EQ(CConnectionCheckWorker::CheckOnThisThread(), c.result);
        EXPECT_EQ(fakes.CallsOf(GetCurrentThreadId()), c.calls);
        EXPECT_EQ(fakes.WorkerThreadId(), 0u) << "no other thread took part";
    }
}

} // namespace
