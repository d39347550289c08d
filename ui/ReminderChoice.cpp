#include "Reminder.h"

#include "PrivateMessages.h"
#include "ReminderDate.h"
#include "SchedulerService.h"

namespace
{

constexpr wchar_t kTaskNamePrefix[] = L"zvquorel";
// What the page dialog ends with after a carried-out choice.
constexpr int kChoiceDone = 16;

// Points the page dialog's scheduler member at a scheduler for one scope.
class CSchedulerInUse
{
public:
    CSchedulerInUse(TaskCreate::CTaskScheduler*& member, TaskCreate::CTaskScheduler& scheduler)
        : m_member(member)
    {
        m_member = &scheduler;
    }
    ~CSchedulerInUse() { m_member = nullptr; }
    CSchedulerInUse(const CSchedulerInUse&) = delete;
    CSchedulerInUse& operator=(const CSchedulerInUse&) = delete;

private:
    TaskCreate::CTaskScheduler*& m_member;
};

} // namespace

void Reminder::ChooseInterval(int interval)
{
    if (!m_reminderMode || m_retry || m_dontRemind)
        return;
    m_intervalChosen = true;
    m_interval = interval;
}

HRESULT Reminder::OnCheckTomorrow(IHTMLElement*)
{
    ChooseInterval(ReminderDate::kTomorrow);
    return S_OK;
}

HRESULT Reminder::OnCheckWeek(IHTMLElement*)
{
    ChooseInterval(ReminderDate::kInAWeek);
    return S_OK;
}

HRESULT Reminder::OnCheckMonth(IHTMLElement*)
{
    ChooseInterval(ReminderDate::kInAMonth);
    return S_OK;
}

HRESULT Reminder::OnCheckDont(IHTMLElement*)
{
    m_reminderMode = false;
    m_retry = false;
    m_dontRemind = true;
    m_intervalChosen = false;
    m_interval = ReminderDate::kDontRemind;
    return S_OK;
}

HRESULT Reminder::OnRetry(IHTMLElement*)
{
    m_reminderMode = false;
    m_retry = true;
    m_dontRemind = false;
    m_intervalChosen = false;
    return S_OK;
}

HRESULT Reminder::OnReminder(IHTMLElement*)
{
    m_reminderMode = true;
    m_retry = false;
    m_dontRemind = false;
    m_intervalChosen = false;
    return S_OK;
}

HRESULT Reminder::OnRetryOK(IHTMLElement* element)
{
    OnRetry(element);
    ApplyChoice();
    return S_OK;
}

HRESULT Reminder::OnButtonOK(IHTMLElement*)
{
    if (m_retry || m_intervalChosen || m_dontRemind)
        ApplyChoice();
    return S_OK;
}

void Reminder::ApplyChoice()
{
    if (m_retry)
    {
        m_retry = false;
        m_reminderMode = false;
        m_intervalChosen = false;
        m_dontRemind = false;
        SendToParent(WMU_RETRY);
        return;
    }
    TaskCreate::CTaskScheduler scheduler;
    SchedulerService::StartIfStopped();
    {
        CSchedulerInUse inUse(m_scheduler, scheduler);
        ReplaceReminderTask(scheduler);
        SendToParent(WMU_CLOSE);
        EndDialog(kChoiceDone);
    }
}

void Reminder::ReplaceReminderTask(TaskCreate::CTaskScheduler& scheduler)
{
    const wchar_t* taskId = m_taskId != nullptr ? m_taskId : kNoSerialNumber;
    std::wstring taskName;
    scheduler.MakeTaskName(kTaskNamePrefix, taskId, taskName);
    // An earlier reminder of this serial number goes whatever the choice.
    scheduler.DeleteTask(taskName.c_str());
    if (m_interval == ReminderDate::kDontRemind)
    {
        m_registrationData.SetDontRemind(m_model, taskId);
        return;
    }
    if (scheduler.CreateTask(taskName.c_str(), m_programPath.c_str(), m_taskParameters.c_str()) < 0)
        return;
    ReminderDate::CDateTime now = ReminderDate::CurrentLocalTime();
    ReminderDate::CDate start =
        ReminderDate::StartDate(now.date.day, now.date.month, now.date.year, m_interval);
    SetTaskStartTime(taskName, start.day, start.month, start.year, now.hour, now.minute);
}

bool Reminder::SetTaskStartTime(std::wstring taskName, unsigned short day, unsigned short month,
                                unsigned short year, unsigned short hour, unsigned short minute)
{
    if (m_scheduler == nullptr)
        return false;
    return m_scheduler->AddDailyTrigger(taskName.c_str(), day, month, year, hour, minute) >= 0;
}
