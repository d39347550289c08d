// Runs every scheduler operation once and prints the results, for the cases that need a process
// of their own (a scheduler library disabled at start).
#include "TaskScheduler.h"

#include "TestSupport.h"

#include <string>

int wmain()
{
    TaskCreate::CTaskScheduler scheduler;
    int created =
        scheduler.CreateTask(L"zvquorel_ABC123", L"C:\\host.exe", L"host.exe -safelaunch");
    int triggered = scheduler.AddDailyTrigger(L"zvquorel_ABC123", 31, 12, 2009, 14, 5);
    int deleted = scheduler.DeleteTask(L"zvquorel_ABC123");
    int swept = scheduler.DeleteMatchingTasks(L"zvquorel", L"Model K7");
    ZvTest::WriteOutput(L"create=" + std::to_wstring(created) + L" trigger=" +
                        std::to_wstring(triggered) + L" delete=" + std::to_wstring(deleted) +
                        L" sweep=" + std::to_wstring(swept) + L"\n");
    return 0;
}
