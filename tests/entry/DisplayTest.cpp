// DisplayV through the real exports, in a host process of its own for each case: the dialog
// reads the process command line, so each case starts the probe host with its switches.
#include "Owners.h"
#include "TaskFolder.h"
#include "TestSupport.h"

#include <windows.h>
#include <mstask.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>

namespace
{

constexpr DWORD kProbeTimeoutMs = 60000;

std::wstring DontRemindFile(const std::wstring& model)
{
    wchar_t folder[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder);
    return std::wstring(folder) + L"\\ZV\\zvquorel\\" + model + L".ini";
}

// The record that a "don't remind me" choice leaves for a serial number.
void WriteDontRemind(const std::wstring& model, const std::wstring& serialNumber)
{
    wchar_t folder[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder);
    CreateDirectoryW((std::wstring(folder) + L"\\ZV").c_str(), nullptr);
    CreateDirectoryW((std::wstring(folder) + L"\\ZV\\zvquorel").c_str(), nullptr);
    WritePrivateProfileStringW(L"Serial Number", serialNumber.c_str(), L"no",
                               DontRemindFile(model).c_str());
}

bool FileExists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

ZvTest::ProcessResult RunProbe(const std::wstring& arguments)
{
    const std::wstring probe = ZvTest::BesideProgram(L"entry_display_probe.exe");
    return ZvTest::RunProcess(probe, L"\"" + probe + L"\" " + arguments, kProbeTimeoutMs);
}

bool Says(const ZvTest::ProcessResult& run, const std::wstring& line)
{
    return run.output.find(line + L"\n") != std::wstring::npos ||
           run.output.find(line + L"\r\n") != std::wstring::npos;
}

TEST(EntryDisplay, EveryWayTheDialogEndsGivesZero)
{
    DeleteFileW(DontRemindFile(L"EntryChoice").c_str());
    WriteDontRemind(L"EntrySafeLaunch", L"EntrySN2");
    const struct
    {
        const char* name;
        const wchar_t* arguments;
        bool shown;
    } cases[] = {
        {"ends at once for rem", L"display -rem -model EntryRem -serialno EntrySN1", false},
        {"ends at once for safelaunch with a record",
         L"display -safelaunch -model EntrySafeLaunch -serialno EntrySN2", false},
        {"the user closes it", L"close -reminder no -model EntryClose -serialno EntrySN3", true},
        {"a reminder choice ends it", L"choice -model EntryChoice -serialno EntrySN4", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ZvTest::ProcessResult run = RunProbe(c.arguments);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0u) << ZvTest::ToUtf8(run.output);
        EXPECT_TRUE(Says(run, L"DisplayV 0")) << ZvTest::ToUtf8(run.output);
        EXPECT_EQ(Says(run, L"shown 0"), !c.shown) << ZvTest::ToUtf8(run.output);
    }
    EXPECT_TRUE(FileExists(DontRemindFile(L"EntryChoice"))) << "the choice was the real one";
    DeleteFileW(DontRemindFile(L"EntrySafeLaunch").c_str());
    DeleteFileW(DontRemindFile(L"EntryChoice").c_str());
}

// A reminder task as the dialog saves one, made without any of the library's code.
bool CreateReminderTask(const std::wstring& name, const std::wstring& parameters)
{
    OVUtils::CUniqueComPtr<ITaskScheduler> scheduler;
    OVUtils::CUniqueComPtr<ITask> task;
    OVUtils::CUniqueComPtr<IPersistFile> file;
    return SUCCEEDED(CoCreateInstance(CLSID_CTaskScheduler, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_ITaskScheduler, scheduler.PutVoid())) &&
           SUCCEEDED(scheduler->NewWorkItem(name.c_str(), CLSID_CTask, IID_ITask,
                                            reinterpret_cast<IUnknown**>(task.Put()))) &&
           SUCCEEDED(task->SetApplicationName(L"C:\\host.exe")) &&
           SUCCEEDED(task->SetParameters(parameters.c_str())) &&
           SUCCEEDED(task->QueryInterface(IID_IPersistFile, file.PutVoid())) &&
           SUCCEEDED(file->Save(nullptr, TRUE));
}

// The clean-up needs no browser control, so no apartment stops it.
TEST(EntryDisplay, RemCleansUpOnAThreadInTheMultithreadedApartment)
{
    const std::wstring task = L"zvquorel_EntrySN7";
    {
        OVUtils::CComApartment apartment;
        ASSERT_TRUE(CreateReminderTask(task, L"-model EntryMta -serialno EntrySN7 -safelaunch"));
        ZvTest::WaitUntilTaskFileIsFree(task);
    }
    WriteDontRemind(L"EntryMta", L"EntrySN7");
    const ZvTest::ProcessResult run = RunProbe(L"mta -rem -model EntryMta -serialno EntrySN7");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0u) << ZvTest::ToUtf8(run.output);
    EXPECT_TRUE(Says(run, L"DisplayV 0")) << ZvTest::ToUtf8(run.output);
    EXPECT_TRUE(Says(run, L"shown 0")) << ZvTest::ToUtf8(run.output);
    EXPECT_TRUE(ZvTest::TaskFileGoneSoon(task));
    EXPECT_FALSE(FileExists(DontRemindFile(L"EntryMta")));
    DeleteFileW((ZvTest::TaskFolder() + task + L".job").c_str());
    DeleteFileW(DontRemindFile(L"EntryMta").c_str());
}

TEST(EntryDisplay, HostUnloadsTheLibraryWhileTheConnectionCheckStillWaits)
{
    const ZvTest::ProcessResult run =
        RunProbe(L"worker -invitation no -reminder no -model EntryWorker -serialno EntrySN5");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0u) << ZvTest::ToUtf8(run.output);
    EXPECT_TRUE(Says(run, L"DisplayV 0")) << ZvTest::ToUtf8(run.output);
    EXPECT_TRUE(Says(run, L"loaded after unload 1")) << "the worker holds the library";
    EXPECT_TRUE(Says(run, L"unloaded later 1")) << "the worker lets go when it ends";
}

// The suite's own host program, run to its end: with "rem" its dialog ends at once.
TEST(EntryHost, RunsEveryStepInOrderAndSaysSoWithItsExitCode)
{
    const std::wstring host = ZvTest::BesideProgram(L"zvquorel.exe");
    const ZvTest::ProcessResult run = ZvTest::RunProcess(
        host, L"\"" + host + L"\" -rem -model EntryHost -serialno EntrySN6", kProbeTimeoutMs);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0u) << ZvTest::ToUtf8(run.output);
    size_t at = 0;
    for (const wchar_t* step : {L"first progress window", L"second progress window",
                                L"registration dialog", L"dialog ended"})
    {
        SCOPED_TRACE(ZvTest::ToUtf8(step));
        at = run.output.find(std::wstring(L"zvquorel: ") + step, at);
        ASSERT_NE(at, std::wstring::npos) << ZvTest::ToUtf8(run.output);
    }
}

} // namespace
