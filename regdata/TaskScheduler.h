#pragma once

#include "Owners.h"

#include <string>

namespace TaskCreate
{

// The reminder task in the Task Scheduler 1.0. Built on the stack around one action: COM is
// initialised on the calling thread for the object's lifetime, so it must be destroyed on the
// thread that built it.
//
// Integer results: 0 done, 1 a failure of the wrapper's own, otherwise the failing COM result.
// A task name that starts with "zvquorel_" must be followed by a usable serial number, and any
// other name must itself be one; a refused name answers 1 and touches no task.
class CTaskScheduler
{
public:
    CTaskScheduler() = default;
    virtual ~CTaskScheduler() = default;
    CTaskScheduler(const CTaskScheduler&) = delete;
    CTaskScheduler& operator=(const CTaskScheduler&) = delete;

    void MakeTaskName(std::wstring prefix, std::wstring id, std::wstring& out);

    // Replaces the task by a new one without trigger that runs the application with the
    // parameters.
    int CreateTask(const wchar_t* taskName, const wchar_t* application, const wchar_t* parameters);

    // Adds a trigger that fires every day from the given day at the given time, without end.
    int AddDailyTrigger(const wchar_t* taskName, unsigned short day, unsigned short month,
                        unsigned short year, unsigned short hour, unsigned short minute);

    // Deletes the task; a missing task or a refused deletion still answers 0.
    int DeleteTask(const wchar_t* taskName);

    // Deletes every task whose name contains the name text (with case) and whose parameters
    // contain the parameter text (without case).
    int DeleteMatchingTasks(std::wstring nameText, std::wstring parameterText);

    // Grants the account that runs the task full control over the task file.
    bool SetTaskFileAccess(const wchar_t* path);

private:
    OVUtils::CComApartment m_apartment;
};

} // namespace TaskCreate
