#pragma once
// The scheduler's own view of its tasks, read independently of the code under test.
#include <windows.h>
#include <mstask.h>

#include <string>
#include <vector>

namespace ZvTest
{

struct TaskView
{
    bool exists = false;
    std::wstring application;
    std::wstring parameters;
    DWORD flags = 0;
    std::vector<TASK_TRIGGER> triggers;
};

// The folder that holds the task files, with a trailing backslash.
std::wstring TaskFolder();

// Deletes every task file, read-only ones included.
void ClearTaskFolder();

TaskView ReadTask(const std::wstring& name);

// Waits (up to ten seconds) until the scheduler service, which reads a saved task's file on its
// own, has let go of it again; under load a save that follows at once can meet a sharing
// violation.
void WaitUntilTaskFileIsFree(const std::wstring& name);

// The names the scheduler's enumeration gives, in its order.
std::vector<std::wstring> EnumeratedTaskNames();

} // namespace ZvTest
