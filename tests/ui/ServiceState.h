#pragma once
// The state of Wine's real "Schedule" service, read independently of the code under test.
#include <windows.h>

namespace ZvTest
{

// 0 when the service cannot be queried.
DWORD ScheduleServiceState();
// Waits up to ten seconds for the state.
bool ScheduleServiceReaches(DWORD state);

} // namespace ZvTest
