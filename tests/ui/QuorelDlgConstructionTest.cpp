// What the command line makes of the registration dialog before any page is shown: the caption,
// the "safelaunch" and "rem" rules with the real don't-remind record and Task Scheduler, and
// whether it starts with the invitation or connects at once.
#include "QuorelDlgFixture.h"

#include "ConnectionFakes.h"
#include "ReportWindow.h"
#include "TaskFolder.h"
#include "TaskScheduler.h"
#include "TestSupport.h"

#include <shlobj.h>

namespace
{

using namespace ZvTest;

// The record is one file per model: the serial number is no part of the path, so DlgRem's record
// ends in \ZV\zvquorel\DlgRem.ini whichever serial number was written. The path is put together
// here by hand and has to agree with where SetDontRemind writes; otherwise the checks for a record
// that is there or gone would look at the wrong file.
std::wstring DontRemindFile(const std::wstring& model)
{
    wchar_t folder[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder);
    return std::wstring(folder) + L"\\ZV\\zvquorel\\" + model + L".ini";
}

// An error while reading the attributes counts as "not there", and a folder of that name would
// count as there.
bool FileExists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The assertion leaves this helper alone, not the calling test, which goes on with the failure
// already recorded.
void WriteDontRemind(const std::wstring& model, const std::wstring& serialNumber)
{
    CRegistrationData record;
    ASSERT_TRUE(record.SetDontRemind(model, serialNumber));
}

// The result is ignored on purpose: callers also clear the record before the first write, when
// there may be none.
void RemoveDontRemind(const std::wstring& model)
{
    DeleteFileW(DontRemindFile(model).c_str());
}

// Ends the run from its first step, after reading what the test asks for.
DialogSteps::Step ReadThenEnd(CQuorelDlg& dialog, std::function<void()> read)
{
    // The read runs before EndDialog, while the windows and their texts still exist. The step
    // keeps a reference to the dialog, so the dialog has to outlive the run. When the modal loop
    // is not entered, neither part runs and whatever the read would have set keeps its initial
    // value.
    return Do(
        [&dialog, read]()
        {
            read();
            dialog.EndDialog(IDCANCEL);
        });
}

using QuorelDlgConstruction = QuorelDlgTest;

TEST_F(QuorelDlgConstruction, CaptionIsThePrefixFollowedByTheModelUnlessNoneWasGiven)
{
    struct Case
    {
        const wchar_t* switches;
        const wchar_t* caption;
    };
    // The default model name gives the same bare prefix as no switch at all, and a mixed-case
    // model keeps its case.
    for (const Case& c : {Case{L"", L"Register this Product - "},
                          Case{L"-model \"ZX 100 Pro\"", L"Register this Product - ZX 100 Pro"},
                          Case{L"-model zx-Mixed", L"Register this Product - zx-Mixed"},
                          Case{L"-model Default-Model-Name", L"Register this Product - "}})
    {
        SCOPED_TRACE(::testing::Message() << "switches: " << ToUtf8(c.switches));
        // The patch comes before the dialog, which reads the command line as it is built.
        CommandLinePatch commandLine(HostCommandLine(c.switches));
        ASSERT_TRUE(commandLine.Applied());
        CQuorelDlg dialog;
        std::wstring caption;
        const DialogRun run =
            RunDialog(dialog, {ReadThenEnd(dialog, [&] { caption = TextOf(dialog.m_hWnd); })});
        EXPECT_EQ(run.result, IDCANCEL);
        EXPECT_EQ(caption, c.caption);
    }
}

TEST_F(QuorelDlgConstruction, SafeLaunchShowsNothingOnceTheUserChoseNotToBeReminded)
{
    const std::wstring model = L"DlgSafeLaunch";
    struct Case
    {
        const char* name;
        const wchar_t* switches;
        // Written to the model's record before the dialog is built; the switches may name another
        // one.
        const wchar_t* recordedSerialNumber;
        bool shown;
    };
    // The dialog stays hidden when -safelaunch is given and the recorded serial number is the one
    // the command line leads to. With SN1 recorded, SN1 hides it and SN2 shows it; a missing or
    // empty serial number leads to xxxxxxxxxx, so a record under that name hides it too.
    const Case cases[] = {
        {"record for model and serial number", L"-safelaunch -model DlgSafeLaunch -serialno SN1",
         L"SN1", false},
        {"record for another serial number", L"-safelaunch -model DlgSafeLaunch -serialno SN2",
         L"SN1", true},
        {"record without the switch", L"-model DlgSafeLaunch -serialno SN1", L"SN1", true},
        {"no serial number switch: the default names the record",
         L"-safelaunch -model DlgSafeLaunch", L"xxxxxxxxxx", false},
        {"empty serial number: the same name as the reminder choice uses",
         L"-safelaunch -model DlgSafeLaunch -serialno", L"xxxxxxxxxx", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // All cases share one file because they share the model, so SN1 from an earlier case must
        // not linger when a later one records xxxxxxxxxx.
        RemoveDontRemind(model);
        WriteDontRemind(model, c.recordedSerialNumber);
        CommandLinePatch commandLine(HostCommandLine(c.switches));
        CQuorelDlg dialog;
        // Stays false if the step is not reached, which is what the hidden cases expect.
        bool pageDialogCreated = false;
        const DialogRun run = RunDialog(
            dialog,
            {ReadThenEnd(dialog, [&] { pageDialogCreated = IsWindow(dialog.m_pageDialog); })});
        // Shown or hidden, the result is the same, so it cannot tell the cases apart; the count of
        // completed steps below does.
        EXPECT_EQ(run.result, IDCANCEL);
        EXPECT_EQ(dialog.m_showUi, c.shown);
        EXPECT_EQ(run.stepsCompleted, c.shown ? 1u : 0u) << "the modal loop ran";
        EXPECT_EQ(pageDialogCreated, c.shown);
        EXPECT_TRUE(FileExists(DontRemindFile(model))) << "the record stays";
    }
    RemoveDontRemind(model);
}

struct TaskSpec
{
    const wchar_t* name;
    const wchar_t* parameters;
};

// Stops at the first task that cannot be created, so the later ones are then missing, while the
// calling test carries on.
void CreateTasks(const std::vector<TaskSpec>& tasks)
{
    TaskCreate::CTaskScheduler scheduler;
    for (const TaskSpec& task : tasks)
        ASSERT_EQ(scheduler.CreateTask(task.name, L"C:\\host.exe", task.parameters), 0);
}

// Results are ignored because the dialog under test has normally deleted one of these tasks
// already.
void DeleteTasks(const std::vector<TaskSpec>& tasks)
{
    TaskCreate::CTaskScheduler scheduler;
    for (const TaskSpec& task : tasks)
        scheduler.DeleteTask(task.name);
}

TEST_F(QuorelDlgConstruction, RemDeletesTheModelsTasksAndRecordAndShowsNothing)
{
    // Just the first task has both the reminder prefix and the model DlgRem. The second misses the
    // model and the third the prefix, so each guards one half of the match.
    const std::vector<TaskSpec> tasks = {
        {L"zvquorel_RemSN1", L"-model DlgRem -serialno RemSN1 -safelaunch"},
        {L"zvquorel_RemSN2", L"-model DlgOtherModel -serialno RemSN2 -safelaunch"},
        {L"otherproduct_RemSN3", L"-model DlgRem -serialno RemSN3"},
    };
    struct Case
    {
        const char* name;
        const wchar_t* switches;
    };
    // The first case names no serial number, yet RemSN1's task must go: the match is by model. In
    // the second the matching record would hide the dialog under -safelaunch anyway, but the
    // clean-up still has to happen.
    for (const Case& c :
         {Case{"rem", L"-rem -model DlgRem"},
          Case{"rem and safelaunch", L"-rem -safelaunch -model DlgRem -serialno RemSN1"}})
    {
        SCOPED_TRACE(c.name);
        // Set up anew for each case, since the run deletes part of it.
        CreateTasks(tasks);
        WriteDontRemind(L"DlgRem", L"RemSN1");
        WriteDontRemind(L"DlgOtherModel", L"RemSN2");
        CommandLinePatch commandLine(HostCommandLine(c.switches));
        CQuorelDlg dialog;
        // The step is not expected to run; it is there so that a dialog shown by mistake ends
        // instead of waiting for a user.
        const DialogRun run = RunDialog(dialog, {ReadThenEnd(dialog, [] {})});
        EXPECT_EQ(run.result, IDCANCEL);
        EXPECT_EQ(run.stepsCompleted, 0u) << "nothing was shown";
        EXPECT_FALSE(dialog.m_showUi);
        EXPECT_FALSE(ReadTask(L"zvquorel_RemSN1").exists);
        EXPECT_TRUE(ReadTask(L"zvquorel_RemSN2").exists) << "another model's task";
        EXPECT_TRUE(ReadTask(L"otherproduct_RemSN3").exists) << "not a reminder task";
        EXPECT_FALSE(FileExists(DontRemindFile(L"DlgRem")));
        EXPECT_TRUE(FileExists(DontRemindFile(L"DlgOtherModel")));
        DeleteTasks(tasks);
        RemoveDontRemind(L"DlgRem");
        RemoveDontRemind(L"DlgOtherModel");
    }
}

TEST_F(QuorelDlgConstruction, InvitationNoInAnyCaseConnectsAtOnce)
{
    struct Case
    {
        const wchar_t* switches;
        bool connectsAtOnce;
    };
    for (const Case& c : {Case{L"-invitation no", true}, Case{L"-invitation NO", true},
                          Case{L"-invitation nO", true}, Case{L"-invitation yes", false},
                          Case{L"-invitation", false}, Case{L"", false}})
    {
        SCOPED_TRACE(::testing::Message() << "switches: " << ToUtf8(c.switches));
        ConnectionScript script;
        // Keeps the connection check in its pause, so no result can change the window while the
        // step reads it.
        script.holdInPause = 1;
        ConnectionFakes fakes(GetModuleHandleW(nullptr), script);
        CommandLinePatch commandLine(HostCommandLine(c.switches));
        CQuorelDlg dialog;
        bool invitationShown = false, statusShown = false, progressShown = false,
             pageDialogShown = false;
        std::wstring status;
        std::vector<DialogSteps::Step> steps;
        // The other cases start no check, so waiting for a held pause there would not come to an
        // end.
        if (c.connectsAtOnce)
            steps.push_back([&] { return fakes.WaitUntilPauseHeld(0); });
        steps.push_back(ReadThenEnd(dialog,
                                    [&]
                                    {
                                        invitationShown = dialog.m_invitationShown;
                                        statusShown = IsShown(dialog.m_statusText);
                                        progressShown = IsShown(dialog.m_progressBar);
                                        pageDialogShown = IsShown(dialog.m_pageDialog);
                                        status = TextOf(dialog.m_statusText);
                                    }));
        const DialogRun run = RunDialog(dialog, steps);
        EXPECT_EQ(run.result, IDCANCEL);
        EXPECT_EQ(invitationShown, !c.connectsAtOnce);
        EXPECT_EQ(statusShown, c.connectsAtOnce);
        EXPECT_EQ(progressShown, c.connectsAtOnce);
        EXPECT_TRUE(pageDialogShown);
        EXPECT_EQ(status, c.connectsAtOnce ? L"Trying to connect to website..." : L"");
        // The dialog has ended but its worker is still held. It has to be let go and run out here,
        // before the dialog and the fakes are destroyed at the end of this pass.
        fakes.ReleaseHeldPause();
        if (c.connectsAtOnce)
            EXPECT_TRUE(PumpUntilThreadEnds(fakes.WaitForWorker()));
        else
            EXPECT_EQ(fakes.WorkerThreadId(), 0u) << "no connection check";
    }
}

} // namespace
