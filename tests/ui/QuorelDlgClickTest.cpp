// The registration dialog driven as the user drives it: clicks on the library's own pages in the
// scripted browser control (links that the pages' scripts follow are played as page
// navigations), with the real Task Scheduler and don't-remind record behind the choices.
#include "QuorelDlgFlow.h"

#include "PrivateMessages.h"
#include "TaskFolder.h"
#include "TestSupport.h"

#include <shlobj.h>

namespace
{

using namespace ZvTest;
using Pages = std::vector<std::wstring>;

// The controls of pages 131 and 133 that the pages' scripts enable once a choice is made.
const std::vector<std::wstring> kChoiceControls = {L"checkBox_Tom", L"checkBox_Week",
                                                   L"checkBox_Month", L"ButtonOK"};

std::wstring MakerFolder()
{
    wchar_t folder[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder);
    return std::wstring(folder) + L"\\ZV";
}

class QuorelDlgClicks : public QuorelDlgTest
{
protected:
    void SetUp() override
    {
        QuorelDlgTest::SetUp();
        ClearTaskFolder();
        DeleteFolderTree(MakerFolder());
    }
    void TearDown() override
    {
        ClearTaskFolder();
        DeleteFolderTree(MakerFolder());
        QuorelDlgTest::TearDown();
    }
};

TEST_F(QuorelDlgClicks, RegisterRetryAndAReminderChosenOnClosingEndWithTheTask)
{
    // The first check finds no connection; the retry's first test succeeds.
    ConnectionScript script;
    script.connectedFromTest = 4;
    Flow flow(L"-model \"Model K7\" -serialno K7SN1", script);
    const DialogRun run = flow.Run({
        flow.WaitForPage(L"175"),
        flow.NavigateFromPage(L"app:ok"),
        flow.WaitForPage(L"133"),
        flow.Check([&] { flow.EnableOnPage(kChoiceControls); }),
        flow.Click(L"onRetry"),
        flow.Click(L"ButtonOK"),
        [&] { return IsShown(flow.dialog.m_browser); },
        flow.Check(
            [&]
            {
                EXPECT_FALSE(IsShown(flow.dialog.m_pageDialog));
                EXPECT_EQ(GetWindowLongW(flow.dialog.m_hWnd, GWL_STYLE) & WS_MAXIMIZEBOX,
                          WS_MAXIMIZEBOX);
            }),
        flow.Close(),
        flow.WaitForPage(L"131"),
        flow.Check([&] { flow.EnableOnPage(kChoiceControls); }),
        flow.Click(L"onCheckWeek"),
        flow.Click(L"ButtonOK"),
    });
    EXPECT_EQ(run.result, IDCANCEL);
    EXPECT_EQ(flow.Pages(), (Pages{L"185", L"175", L"104", L"133", L"104", L"131"}));
    const TaskView task = ReadTask(L"zvquorel_K7SN1");
    ASSERT_TRUE(task.exists);
    EXPECT_NE(task.parameters.find(L"-safelaunch"), std::wstring::npos) << ToUtf8(task.parameters);
    EXPECT_EQ(flow.WebNavigations().size(), 1u);
}

TEST_F(QuorelDlgClicks, ProductInformationAndBackReturnToTheInvitation)
{
    Flow flow(L"");
    const DialogRun run = flow.Run({
        flow.WaitForPage(L"175"),
        flow.NavigateFromPage(L"app:product"),
        flow.WaitForPage(L"178"),
        flow.Click(L"BackOK"),
        flow.WaitForPage(L"175"),
        flow.Check([&] { EXPECT_TRUE(flow.dialog.m_invitationShown); }),
        flow.Send(WMU_CLOSE),
    });
    EXPECT_EQ(run.result, IDCANCEL);
    EXPECT_EQ(flow.Pages(), (Pages{L"185", L"175", L"178", L"175"}));
}

TEST_F(QuorelDlgClicks, TheRetryOnlyPagesButtonTestsAgainAndClosingThereEnds)
{
    Flow flow(L"-reminder no -invitation no");
    const DialogRun run = flow.Run({
        flow.WaitForPage(L"177"),
        flow.Click(L"RetryOK"),
        [&] { return flow.fakes.WorkerCount() == 2; },
        flow.WaitForPage(L"177"),
        flow.Close(),
    });
    EXPECT_EQ(run.result, IDCANCEL);
    EXPECT_EQ(flow.Pages(), (Pages{L"185", L"104", L"177", L"104", L"177"}));
}

TEST_F(QuorelDlgClicks, DontRemindWithAnEmptySerialNumberSilencesTheNextSafeLaunch)
{
    {
        Flow flow(L"-model DlgQuiet -serialno");
        const DialogRun run = flow.Run({
            flow.WaitForPage(L"175"),
            flow.Close(),
            flow.WaitForPage(L"131"),
            flow.Check([&] { flow.EnableOnPage(kChoiceControls); }),
            flow.Click(L"onCheckDont"),
            flow.Click(L"ButtonOK"),
        });
        EXPECT_EQ(run.result, IDCANCEL);
    }
    CRegistrationData record;
    EXPECT_TRUE(record.IsDontRemind(L"DlgQuiet", L"xxxxxxxxxx"));
    // What the reminder task would start.
    Flow reminded(L"-safelaunch -model DlgQuiet -serialno");
    const DialogRun run = reminded.Run({Do([] {})});
    EXPECT_EQ(run.result, IDCANCEL);
    EXPECT_EQ(run.stepsCompleted, 0u) << "nothing was shown";
}

} // namespace
