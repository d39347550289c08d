#include "TaskScheduler.h"

#include "TaskFileAccess.h"
#include "TaskFolder.h"
#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <thread>

namespace
{

using TaskCreate::CTaskScheduler;
using testing::Contains;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;
using ZvTest::EnabledTriggers;
using ZvTest::ReadTask;
using ZvTest::TaskFileExists;
using ZvTest::TaskFileGoneSoon;
using ZvTest::TaskView;

constexpr wchar_t kHost[] = L"C:\\Program Files\\ZV\\zvquorel.exe";
constexpr wchar_t kParameters[] =
    L"\"C:\\Program Files\\ZV\\zvquorel.exe\" -model \"Model K7\" -serialno ABC123 -safelaunch";

// Task names as the files in the task folder give them, without extension.
std::vector<std::wstring> TaskFileNames()
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((ZvTest::TaskFolder() + L"*.job").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        names.push_back(std::wstring(found.cFileName).substr(0, wcslen(found.cFileName) - 4));
    while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

// Every case starts from an empty task folder and leaves one behind.
class TaskSchedulerTest : public testing::Test
{
protected:
    void SetUp() override { ZvTest::ClearTaskFolder(); }
    void TearDown() override { ZvTest::ClearTaskFolder(); }

    void CreateTriggeredTask(const wchar_t* name, const wchar_t* parameters)
    {
        ASSERT_EQ(0, m_scheduler.CreateTask(name, kHost, parameters));
        ASSERT_EQ(0, m_scheduler.AddDailyTrigger(name, 31, 12, 2009, 14, 5));
        ZvTest::WaitUntilTaskFileIsFree(name);
    }

    OVUtils::CComApartment m_apartment;
    CTaskScheduler m_scheduler;
};

TEST_F(TaskSchedulerTest, MakeTaskNameJoinsPrefixAndIdWithAnUnderscore)
{
    std::wstring name = L"left over";
    m_scheduler.MakeTaskName(L"zvquorel", L"xxxxxxxxxx", name);
    EXPECT_EQ(L"zvquorel_xxxxxxxxxx", name);
    m_scheduler.MakeTaskName(L"zvquorel", L"ABC123", name);
    EXPECT_EQ(L"zvquorel_ABC123", name);
}

TEST_F(TaskSchedulerTest, CreatedTaskWithDailyTriggerReadsBackThroughTheScheduler)
{
    CreateTriggeredTask(L"zvquorel_ABC123", kParameters);

    TaskView task = ReadTask(L"zvquorel_ABC123");
    ASSERT_TRUE(task.exists);
    EXPECT_EQ(kHost, task.application);
    EXPECT_EQ(kParameters, task.parameters);
    EXPECT_EQ(0x2003u, task.flags);
    std::vector<TASK_TRIGGER> enabled = EnabledTriggers(task);
    ASSERT_EQ(1u, enabled.size());
    const TASK_TRIGGER& daily = enabled.front();
    EXPECT_EQ(TASK_TIME_TRIGGER_DAILY, daily.TriggerType);
    EXPECT_EQ(1, daily.Type.Daily.DaysInterval);
    EXPECT_EQ(2009, daily.wBeginYear);
    EXPECT_EQ(12, daily.wBeginMonth);
    EXPECT_EQ(31, daily.wBeginDay);
    EXPECT_EQ(14, daily.wStartHour);
    EXPECT_EQ(5, daily.wStartMinute);
    EXPECT_FALSE(daily.rgFlags & TASK_TRIGGER_FLAG_HAS_END_DATE);
    EXPECT_EQ(0u, daily.MinutesDuration);
    EXPECT_EQ(0u, daily.MinutesInterval);
}

TEST_F(TaskSchedulerTest, RecreatingReplacesTheOldTaskAndItsTrigger)
{
    CreateTriggeredTask(L"zvquorel_ABC123", kParameters);

    ASSERT_EQ(0, m_scheduler.CreateTask(L"zvquorel_ABC123", kHost, L"host.exe -safelaunch"));

    TaskView task = ReadTask(L"zvquorel_ABC123");
    ASSERT_TRUE(task.exists);
    EXPECT_EQ(L"host.exe -safelaunch", task.parameters);
    EXPECT_TRUE(EnabledTriggers(task).empty());
}

TEST_F(TaskSchedulerTest, TaskThatCannotBeDeletedFailsCreateTaskAndStaysAsItWas)
{
    CreateTriggeredTask(L"zvquorel_ABC123", kParameters);
    std::wstring file = ZvTest::TaskFolder() + L"zvquorel_ABC123.job";
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));

    int result = m_scheduler.CreateTask(L"zvquorel_ABC123", kHost, L"host.exe -safelaunch");

    EXPECT_EQ(static_cast<int>(HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED)), result);
    TaskView task = ReadTask(L"zvquorel_ABC123");
    ASSERT_TRUE(task.exists);
    EXPECT_EQ(kParameters, task.parameters);
    EXPECT_EQ(1u, EnabledTriggers(task).size());
}

TEST_F(TaskSchedulerTest, TriggerForAMissingTaskReturnsTheSchedulersFailureAndCreatesNothing)
{
    int result = m_scheduler.AddDailyTrigger(L"zvquorel_ABC123", 31, 12, 2009, 14, 5);

    EXPECT_LT(result, 0);
    EXPECT_NE(1, result);
    EXPECT_TRUE(TaskFileNames().empty());
}

TEST_F(TaskSchedulerTest, DeleteTaskRemovesTheTaskAndAnswersZeroAlsoWhenThereIsNone)
{
    CreateTriggeredTask(L"zvquorel_ABC123", kParameters);
    CreateTriggeredTask(L"zvquorel_XYZ789", kParameters);

    EXPECT_EQ(0, m_scheduler.DeleteTask(L"zvquorel_ABC123"));
    EXPECT_EQ(0, m_scheduler.DeleteTask(L"zvquorel_ABC123"));
    EXPECT_EQ(0, m_scheduler.DeleteTask(L"zvquorel_none"));

    EXPECT_FALSE(ReadTask(L"zvquorel_ABC123").exists);
    EXPECT_TRUE(ReadTask(L"zvquorel_XYZ789").exists);
}

TEST_F(TaskSchedulerTest, SetTaskFileAccessNeedsAnExistingFile)
{
    ASSERT_EQ(0, m_scheduler.CreateTask(L"zvquorel_ABC123", kHost, kParameters));

    EXPECT_TRUE(
        m_scheduler.SetTaskFileAccess((ZvTest::TaskFolder() + L"zvquorel_ABC123.job").c_str()));
    EXPECT_FALSE(
        m_scheduler.SetTaskFileAccess((ZvTest::TaskFolder() + L"zvquorel_none.job").c_str()));
}

// Wine keeps a file's access list only as its Unix mode and adds the folder's inherited entries
// to every list written by name, so the list read back shows that the user gained full control
// but not which rights the step asked for: the recorder catches the list the step writes.
TEST_F(TaskSchedulerTest, SetTaskFileAccessAddsFullControlForTheUserToTheOldList)
{
    ASSERT_EQ(0, m_scheduler.CreateTask(L"zvquorel_ABC123", kHost, kParameters));
    const std::wstring file = ZvTest::TaskFolder() + L"zvquorel_ABC123.job";
    const std::wstring user = ZvTest::ProcessUserSid();
    const ZvTest::AccessEntry system = {L"S-1-5-18", ACCESS_ALLOWED_ACE_TYPE, 0, FILE_ALL_ACCESS};
    ASSERT_TRUE(ZvTest::SetAccessList(file, L"D:(A;;FA;;;SY)"));
    ASSERT_EQ(ZvTest::ReadAccessList(file), std::vector<ZvTest::AccessEntry>{system});

    ZvTest::AccessListRecorder recorder;
    ASSERT_TRUE(recorder.Applied());
    EXPECT_TRUE(m_scheduler.SetTaskFileAccess(file.c_str()));

    ASSERT_EQ(recorder.Calls().size(), 1u);
    const ZvTest::AccessListRecorder::Call& call = recorder.Calls().front();
    EXPECT_EQ(call.path, file);
    EXPECT_EQ(call.what, static_cast<SECURITY_INFORMATION>(DACL_SECURITY_INFORMATION));
    EXPECT_THAT(call.list,
                UnorderedElementsAre(
                    system, ZvTest::AccessEntry{user, ACCESS_ALLOWED_ACE_TYPE, 0, GENERIC_ALL}));
    EXPECT_EQ(ZvTest::AllowedTo(ZvTest::ReadAccessList(file), user),
              std::optional<ACCESS_MASK>(FILE_ALL_ACCESS));
}

TEST_F(TaskSchedulerTest, CreateTaskGivesTheUserFullControlOfTheSavedTaskFile)
{
    ZvTest::AccessListRecorder recorder;
    ASSERT_TRUE(recorder.Applied());
    ASSERT_EQ(0, m_scheduler.CreateTask(L"zvquorel_ABC123", kHost, kParameters));

    ASSERT_EQ(recorder.Calls().size(), 1u);
    const ZvTest::AccessListRecorder::Call& call = recorder.Calls().front();
    EXPECT_EQ(lstrcmpiW(call.path.c_str(), (ZvTest::TaskFolder() + L"zvquorel_ABC123.job").c_str()),
              0)
        << ZvTest::ToUtf8(call.path);
    EXPECT_THAT(call.list, Contains(ZvTest::AccessEntry{ZvTest::ProcessUserSid(),
                                                        ACCESS_ALLOWED_ACE_TYPE, 0, GENERIC_ALL}));
}

// A serial number that would leave the task folder or is no plain name touches no task.
TEST_F(TaskSchedulerTest, RefusedTaskNamesAnswerOneAndTouchNoTask)
{
    CreateTriggeredTask(L"zvquorel_ABC123", kParameters);
    const wchar_t* const refused[] = {L"zvquorel_ABC123\\..\\zvquorel_ABC123",
                                      L"zvquorel_..\\x",
                                      L"zvquorel_a/b",
                                      L"zvquorel_a=b",
                                      L"zvquorel_[x]",
                                      L"zvquorel_ ABC123",
                                      L"zvquorel_ABC123 ",
                                      L"zvquorel_a:b",
                                      L"..\\outside",
                                      L"zvquorel_a\tb"};
    for (const wchar_t* name : refused)
    {
        SCOPED_TRACE(ZvTest::ToUtf8(name));
        EXPECT_EQ(1, m_scheduler.CreateTask(name, kHost, kParameters));
        EXPECT_EQ(1, m_scheduler.AddDailyTrigger(name, 31, 12, 2009, 14, 5));
        EXPECT_EQ(1, m_scheduler.DeleteTask(name));
    }
    EXPECT_EQ(1, m_scheduler.DeleteTask(nullptr));

    EXPECT_THAT(TaskFileNames(), UnorderedElementsAreArray({L"zvquorel_ABC123"}));
    EXPECT_EQ(1u, EnabledTriggers(ReadTask(L"zvquorel_ABC123")).size());
    wchar_t windows[MAX_PATH] = {};
    GetWindowsDirectoryW(windows, MAX_PATH);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES,
              GetFileAttributesW((std::wstring(windows) + L"\\outside.job").c_str()));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES,
              GetFileAttributesW((std::wstring(windows) + L"\\x.job").c_str()));
}

TEST_F(TaskSchedulerTest, OrdinaryNamesPass)
{
    const wchar_t* const accepted[] = {L"zvquorel_xxxxxxxxxx", L"zvquorel_ABC-123", L"zvquorel_CON",
                                       L"ZVQUOREL_2", L"other task"};
    for (const wchar_t* name : accepted)
    {
        SCOPED_TRACE(ZvTest::ToUtf8(name));
        EXPECT_EQ(0, m_scheduler.CreateTask(name, kHost, kParameters));
        EXPECT_EQ(0, m_scheduler.AddDailyTrigger(name, 31, 12, 2009, 14, 5));
        EXPECT_TRUE(TaskFileExists(name));
        EXPECT_EQ(0, m_scheduler.DeleteTask(name));
        EXPECT_TRUE(TaskFileGoneSoon(name));
    }
}

// What CoInitializeEx for the multithreaded apartment answers on a thread after the scheduler
// object has come and gone there: S_OK when the thread had no COM left.
HRESULT ApartmentLeftBehind(bool callerInitialised)
{
    HRESULT result = E_FAIL;
    std::thread thread(
        [&]
        {
            if (callerInitialised && FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)))
                return;
            {
                CTaskScheduler scheduler;
            }
            result = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
            if (SUCCEEDED(result))
                CoUninitialize();
            if (callerInitialised)
                CoUninitialize();
        });
    thread.join();
    return result;
}

// The scheduler object takes away only the apartment it made itself.
TEST(TaskSchedulerApartmentTest, UninitialisesComOnlyWhenItInitialisedIt)
{
    EXPECT_EQ(S_OK, ApartmentLeftBehind(false));
    EXPECT_EQ(S_FALSE, ApartmentLeftBehind(true));
}

// The scheduler service reads a task file just after it was saved and holds it meanwhile.
bool RenameWhenFree(const std::wstring& from, const std::wstring& to)
{
    const int attempts = 100;
    const DWORD pauseMs = 20;
    for (int attempt = 0; attempt < attempts; ++attempt)
    {
        if (MoveFileW(from.c_str(), to.c_str()))
            return true;
        Sleep(pauseMs);
    }
    return false;
}

struct SweepCase
{
    const char* name;
    const wchar_t* parameterText;
    std::vector<std::wstring> remaining;
};

void PrintTo(const SweepCase& sweep, std::ostream* out)
{
    *out << sweep.name;
}

class DeleteMatchingTasksTest : public TaskSchedulerTest,
                                public testing::WithParamInterface<SweepCase>
{
};

TEST_P(DeleteMatchingTasksTest, DeletesOnlyTheModelsReminderTasks)
{
    CreateTriggeredTask(L"zvquorel_ABC123", L"host.exe -model \"MODEL K7\" -safelaunch");
    CreateTriggeredTask(L"zvquorel_XYZ789", L"host.exe -model model k7 -safelaunch");
    CreateTriggeredTask(L"zvquorel_1", L"host.exe -model \"Model K9\" -safelaunch");
    CreateTriggeredTask(L"ZVQUOREL_2", L"host.exe -model \"Model K7\" -safelaunch");
    CreateTriggeredTask(L"other_3", L"host.exe -model \"Model K7\" -safelaunch");
    // Without parameters: only the empty parameter text is contained in them.
    CreateTriggeredTask(L"zvquorel_none", L"");
    // The enumeration gives the file's own letter case of the extension.
    std::wstring folder = ZvTest::TaskFolder();
    ASSERT_TRUE(RenameWhenFree(folder + L"zvquorel_XYZ789.job", folder + L"zvquorel_XYZ789.JOB"));

    EXPECT_EQ(0, m_scheduler.DeleteMatchingTasks(L"zvquorel", GetParam().parameterText));

    // A deleted file stays listed while the service still holds it.
    for (const wchar_t* name :
         {L"zvquorel_ABC123", L"zvquorel_XYZ789", L"zvquorel_1", L"zvquorel_none"})
    {
        const std::vector<std::wstring>& remaining = GetParam().remaining;
        if (std::find(remaining.begin(), remaining.end(), name) == remaining.end())
            TaskFileGoneSoon(name);
    }
    EXPECT_THAT(TaskFileNames(), UnorderedElementsAreArray(GetParam().remaining));
}

INSTANTIATE_TEST_SUITE_P(
    Sweeps, DeleteMatchingTasksTest,
    testing::Values(
        SweepCase{
            "Model", L"Model K7", {L"zvquorel_1", L"ZVQUOREL_2", L"other_3", L"zvquorel_none"}},
        SweepCase{"EmptyParameterText", L"", {L"ZVQUOREL_2", L"other_3"}},
        SweepCase{"PartOfAModelName", L"Model K", {L"ZVQUOREL_2", L"other_3", L"zvquorel_none"}},
        SweepCase{"OtherModel",
                  L"Model K8",
                  {L"zvquorel_ABC123", L"zvquorel_XYZ789", L"zvquorel_1", L"ZVQUOREL_2", L"other_3",
                   L"zvquorel_none"}}),
    [](const testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

TEST_F(TaskSchedulerTest, SweepOnAnEmptySchedulerAnswersZero)
{
    EXPECT_EQ(0, m_scheduler.DeleteMatchingTasks(L"zvquorel", L"Model K7"));
}

// The sweep stops at a matching task it cannot open: what the enumeration had not reached stays.
TEST_F(TaskSchedulerTest, MatchingTaskThatCannotBeOpenedEndsTheSweepWithOne)
{
    const wchar_t* const tasks[] = {L"zvquorel_A", L"zvquorel_B", L"zvquorel_C", L"zvquorel_D"};
    for (const wchar_t* name : tasks)
        CreateTriggeredTask(name, L"host.exe -model K7");
    {
        std::ofstream broken((ZvTest::TaskFolder() + L"zvquorel_broken.job").c_str(),
                             std::ios::binary);
        broken << "not a task file";
    }
    ASSERT_FALSE(ReadTask(L"zvquorel_broken").exists);
    std::vector<std::wstring> order = ZvTest::EnumeratedTaskNames();
    auto broken = std::find(order.begin(), order.end(), L"zvquorel_broken.job");
    ASSERT_NE(order.end(), broken);
    // Wine enumerates in name order, so the sweep meets two tasks it deletes first.
    ASSERT_NE(order.begin(), broken);
    std::vector<std::wstring> notReached;
    for (auto name = broken; name != order.end(); ++name)
        notReached.push_back(name->substr(0, name->size() - 4));

    EXPECT_EQ(1, m_scheduler.DeleteMatchingTasks(L"zvquorel", L"K7"));

    EXPECT_THAT(TaskFileNames(), UnorderedElementsAreArray(notReached));
}

} // namespace
