#include "TaskScheduler.h"

#include "AsciiCase.h"
#include "NameValidation.h"

#include <windows.h>
#include <aclapi.h>
#include <lm.h>
#include <mstask.h>

#include <cstdio>
#include <cwchar>
#include <vector>

namespace TaskCreate
{
namespace
{

using OVUtils::CUniqueComPtr;
using OVUtils::CUniqueCoTaskMem;
using CoTaskMemString = CUniqueCoTaskMem<wchar_t>;
using NetApiBuffer = OVUtils::CUniqueMemory<BYTE, NetApiBufferFree>;

constexpr int kOwnFailure = 1;
constexpr DWORD kReminderTaskFlags =
    TASK_FLAG_INTERACTIVE | TASK_FLAG_DELETE_WHEN_DONE | TASK_FLAG_RUN_ONLY_IF_LOGGED_ON;
constexpr wchar_t kReminderNamePrefix[] = L"zvquorel_";
constexpr wchar_t kTaskFileExtension[] = L".job";
// The scheduler's names and accounts fit in MAX_PATH; longer texts are cut there.
constexpr size_t kTextBufferLength = MAX_PATH;

static_assert(sizeof(TASK_TRIGGER) == 48, "the scheduler expects the 48-byte trigger record");

template <class Interface> IUnknown** UnknownOut(CUniqueComPtr<Interface>& pointer)
{
    return reinterpret_cast<IUnknown**>(pointer.Put());
}

HRESULT CreateScheduler(CUniqueComPtr<ITaskScheduler>& scheduler)
{
    return CoCreateInstance(CLSID_CTaskScheduler, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskScheduler,
                            scheduler.PutVoid());
}

bool IsNotFound(HRESULT result)
{
    return HRESULT_CODE(result) == ERROR_FILE_NOT_FOUND;
}

// The reminder task's name is made from a serial number, which must not leave the task folder;
// any other name is held to the same rule as a whole.
bool IsUsableTaskName(const wchar_t* taskName)
{
    if (taskName == nullptr)
        return false;
    std::wstring id = taskName;
    if (id.compare(0, std::wcslen(kReminderNamePrefix), kReminderNamePrefix) == 0)
        id.erase(0, std::wcslen(kReminderNamePrefix));
    return IsUsableSerialNumber(id);
}

// For the operations on one named task: 0 when the name may be used and the scheduler is there,
// otherwise what the operation answers.
int OpenSchedulerFor(const wchar_t* taskName, CUniqueComPtr<ITaskScheduler>& scheduler)
{
    if (!IsUsableTaskName(taskName))
        return kOwnFailure;
    HRESULT result = CreateScheduler(scheduler);
    return FAILED(result) ? result : 0;
}

// The scheduler writes the task file; the caller keeps the file interface for its path.
HRESULT SaveWorkItem(ITask* task, CUniqueComPtr<IPersistFile>& file)
{
    HRESULT result = task->QueryInterface(IID_IPersistFile, file.PutVoid());
    if (FAILED(result))
        return result;
    return file->Save(nullptr, TRUE);
}

std::wstring CopyTaskName(const wchar_t* enumeratedName)
{
    wchar_t buffer[kTextBufferLength] = {};
    _snwprintf_s(buffer, kTextBufferLength, _TRUNCATE, L"%s", enumeratedName);
    return buffer;
}

// The enumeration names task files, but Activate and Delete want the bare task name.
void StripTaskFileExtension(std::wstring& name)
{
    size_t length = std::wcslen(kTaskFileExtension);
    if (name.size() >= length &&
        _wcsicmp(name.c_str() + name.size() - length, kTaskFileExtension) == 0)
        name.resize(name.size() - length);
}

bool ParametersContain(ITask* task, const std::wstring& lowerText)
{
    CoTaskMemString parameters;
    if (FAILED(task->GetParameters(parameters.Put())) || parameters.Get() == nullptr)
        return false;
    return ToLowerAscii(parameters.Get()).find(lowerText) != std::wstring::npos;
}

// The user of the calling process's token: the account in whose name the task runs.
bool GetProcessUser(std::vector<BYTE>& tokenUser)
{
    HANDLE tokenHandle = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &tokenHandle))
        return false;
    OVUtils::CUniqueHandle token(tokenHandle);
    DWORD size = 0;
    GetTokenInformation(token.Get(), TokenUser, nullptr, 0, &size);
    if (size == 0)
        return false;
    tokenUser.resize(size);
    return GetTokenInformation(token.Get(), TokenUser, tokenUser.data(), size, &size) != FALSE;
}

} // namespace

void CTaskScheduler::MakeTaskName(std::wstring prefix, std::wstring id, std::wstring& out)
{
    out = prefix + L"_" + id;
}

int CTaskScheduler::CreateTask(const wchar_t* taskName, const wchar_t* application,
                               const wchar_t* parameters)
{
    CUniqueComPtr<ITaskScheduler> scheduler;
    if (int refused = OpenSchedulerFor(taskName, scheduler))
        return refused;
    // Made afresh; a task that cannot be deleted stays as it was.
    HRESULT result = scheduler->Delete(taskName);
    if (FAILED(result) && !IsNotFound(result))
        return result;

    CUniqueComPtr<ITask> task;
    result = scheduler->NewWorkItem(taskName, CLSID_CTask, IID_ITask, UnknownOut(task));
    if (FAILED(result))
        return result;
    if (FAILED(result = task->SetApplicationName(application)) ||
        FAILED(result = task->SetParameters(parameters)) ||
        FAILED(result = task->SetFlags(kReminderTaskFlags)))
        return result;

    wchar_t account[kTextBufferLength] = {};
    {
        NetApiBuffer buffer;
        NetWkstaUserGetInfo(nullptr, 1, buffer.Put());
        if (buffer.Get() == nullptr)
            return kOwnFailure;
        const auto* user = reinterpret_cast<const WKSTA_USER_INFO_1*>(buffer.Get());
        _snwprintf_s(account, kTextBufferLength, _TRUNCATE, L"%s\\%s", user->wkui1_logon_domain,
                     user->wkui1_username);
    }
    result = task->SetAccountInformation(account, nullptr);
    // A scheduler that keeps no accounts still runs the task.
    if (FAILED(result) && result != SCHED_E_NO_SECURITY_SERVICES)
        return result;

    CUniqueComPtr<IPersistFile> file;
    if (FAILED(result = SaveWorkItem(task.Get(), file)))
        return result;
    CoTaskMemString taskFile;
    if (SUCCEEDED(file->GetCurFile(taskFile.Put())) && taskFile.Get() != nullptr)
        SetTaskFileAccess(taskFile.Get());
    return 0;
}

int CTaskScheduler::AddDailyTrigger(const wchar_t* taskName, unsigned short day,
                                    unsigned short month, unsigned short year, unsigned short hour,
                                    unsigned short minute)
{
    CUniqueComPtr<ITaskScheduler> scheduler;
    if (int refused = OpenSchedulerFor(taskName, scheduler))
        return refused;
    CUniqueComPtr<ITask> task;
    HRESULT result;
    if (FAILED(result = scheduler->Activate(taskName, IID_ITask, UnknownOut(task))))
        return result;
    WORD triggerIndex = 0;
    CUniqueComPtr<ITaskTrigger> trigger;
    if (FAILED(result = task->CreateTrigger(&triggerIndex, trigger.Put())))
        return result;

    TASK_TRIGGER daily = {};
    daily.cbTriggerSize = sizeof daily;
    daily.wBeginYear = year;
    daily.wBeginMonth = month;
    daily.wBeginDay = day;
    daily.wStartHour = hour;
    daily.wStartMinute = minute;
    daily.TriggerType = TASK_TIME_TRIGGER_DAILY;
    daily.Type.Daily.DaysInterval = 1;
    if (FAILED(result = trigger->SetTrigger(&daily)))
        return result;
    CUniqueComPtr<IPersistFile> file;
    if (FAILED(result = SaveWorkItem(task.Get(), file)))
        return result;
    // A success code other than S_OK would read as a failure of the wrapper's own.
    return 0;
}

int CTaskScheduler::DeleteTask(const wchar_t* taskName)
{
    CUniqueComPtr<ITaskScheduler> scheduler;
    if (OpenSchedulerFor(taskName, scheduler) != 0)
        return kOwnFailure;
    scheduler->Delete(taskName);
    return 0;
}

int CTaskScheduler::DeleteMatchingTasks(std::wstring nameText, std::wstring parameterText)
{
    CUniqueComPtr<ITaskScheduler> scheduler;
    if (FAILED(CreateScheduler(scheduler)))
        return kOwnFailure;
    CUniqueComPtr<IEnumWorkItems> workItems;
    if (FAILED(scheduler->Enum(workItems.Put())))
        return kOwnFailure;
    parameterText = ToLowerAscii(parameterText);

    for (;;)
    {
        CUniqueCoTaskMem<LPWSTR> names;
        ULONG fetched = 0;
        if (FAILED(workItems->Next(1, names.Put(), &fetched)) || fetched == 0 ||
            names.Get() == nullptr)
            break;
        CoTaskMemString enumeratedName(names.Get()[0]);
        std::wstring name = CopyTaskName(enumeratedName.Get());
        StripTaskFileExtension(name);
        if (name.find(nameText) == std::wstring::npos)
            continue;
        CUniqueComPtr<ITask> task;
        if (FAILED(scheduler->Activate(name.c_str(), IID_ITask, UnknownOut(task))))
            return kOwnFailure;
        if (ParametersContain(task.Get(), parameterText))
            scheduler->Delete(name.c_str());
    }
    return 0;
}

bool CTaskScheduler::SetTaskFileAccess(const wchar_t* path)
{
    std::vector<BYTE> tokenUser;
    if (path == nullptr || !GetProcessUser(tokenUser))
        return false;
    PSID user = reinterpret_cast<const TOKEN_USER*>(tokenUser.data())->User.Sid;

    PACL oldList = nullptr;
    OVUtils::CUniqueLocal<void> descriptor;
    if (GetNamedSecurityInfoW(path, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                              &oldList, nullptr, descriptor.Put()) != ERROR_SUCCESS)
        return false;

    EXPLICIT_ACCESSW fullControl = {};
    fullControl.grfAccessPermissions = GENERIC_ALL;
    fullControl.grfAccessMode = SET_ACCESS;
    fullControl.grfInheritance = NO_INHERITANCE;
    fullControl.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    fullControl.Trustee.TrusteeType = TRUSTEE_IS_USER;
    fullControl.Trustee.ptstrName = static_cast<LPWSTR>(user);
    OVUtils::CUniqueLocal<ACL> newList;
    if (SetEntriesInAclW(1, &fullControl, oldList, newList.Put()) != ERROR_SUCCESS)
        return false;

    std::wstring writablePath = path;
    return SetNamedSecurityInfoW(writablePath.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                 nullptr, nullptr, newList.Get(), nullptr) == ERROR_SUCCESS;
}

} // namespace TaskCreate
