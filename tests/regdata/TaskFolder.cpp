#include "TaskFolder.h"

#include "Owners.h"

namespace ZvTest
{
namespace
{

using OVUtils::CUniqueComPtr;
using OVUtils::CUniqueCoTaskMem;
using CoTaskMemString = CUniqueCoTaskMem<wchar_t>;

bool CreateScheduler(CUniqueComPtr<ITaskScheduler>& scheduler)
{
    return SUCCEEDED(CoCreateInstance(CLSID_CTaskScheduler, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_ITaskScheduler, scheduler.PutVoid()));
}

std::vector<TASK_TRIGGER> ReadTriggers(ITask* task)
{
    std::vector<TASK_TRIGGER> triggers;
    WORD count = 0;
    task->GetTriggerCount(&count);
    for (WORD index = 0; index < count; ++index)
    {
        CUniqueComPtr<ITaskTrigger> trigger;
        TASK_TRIGGER record = {};
        record.cbTriggerSize = sizeof record;
        if (SUCCEEDED(task->GetTrigger(index, trigger.Put())) &&
            SUCCEEDED(trigger->GetTrigger(&record)))
            triggers.push_back(record);
    }
    return triggers;
}

} // namespace

std::wstring TaskFolder()
{
    wchar_t windows[MAX_PATH] = {};
    GetWindowsDirectoryW(windows, MAX_PATH);
    return std::wstring(windows) + L"\\Tasks\\";
}

void WaitUntilTaskFileIsFree(const std::wstring& name)
{
    const int attempts = 500;
    const DWORD pauseMs = 20;
    std::wstring file = TaskFolder() + name + L".job";
    for (int attempt = 0; attempt < attempts; ++attempt)
    {
        HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
        if (handle != INVALID_HANDLE_VALUE)
        {
            CloseHandle(handle);
            return;
        }
        if (GetLastError() != ERROR_SHARING_VIOLATION)
            return;
        Sleep(pauseMs);
    }
}

void ClearTaskFolder()
{
    std::wstring folder = TaskFolder();
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do
    {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        std::wstring path = folder + found.cFileName;
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

TaskView ReadTask(const std::wstring& name)
{
    TaskView view;
    CUniqueComPtr<ITaskScheduler> scheduler;
    CUniqueComPtr<ITask> task;
    if (!CreateScheduler(scheduler) ||
        FAILED(
            scheduler->Activate(name.c_str(), IID_ITask, reinterpret_cast<IUnknown**>(task.Put()))))
        return view;
    view.exists = true;
    CoTaskMemString application, parameters;
    if (SUCCEEDED(task->GetApplicationName(application.Put())) && application.Get() != nullptr)
        view.application = application.Get();
    if (SUCCEEDED(task->GetParameters(parameters.Put())) && parameters.Get() != nullptr)
        view.parameters = parameters.Get();
    task->GetFlags(&view.flags);
    view.triggers = ReadTriggers(task.Get());
    return view;
}

std::vector<std::wstring> EnumeratedTaskNames()
{
    std::vector<std::wstring> names;
    CUniqueComPtr<ITaskScheduler> scheduler;
    CUniqueComPtr<IEnumWorkItems> items;
    if (!CreateScheduler(scheduler) || FAILED(scheduler->Enum(items.Put())))
        return names;
    for (;;)
    {
        CUniqueCoTaskMem<LPWSTR> fetchedNames;
        ULONG fetched = 0;
        if (items->Next(1, fetchedNames.Put(), &fetched) != S_OK || fetched == 0)
            break;
        CoTaskMemString name(fetchedNames.Get()[0]);
        names.push_back(name.Get());
    }
    return names;
}

} // namespace ZvTest
