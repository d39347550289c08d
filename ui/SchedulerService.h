#pragma once

// The Windows Task Scheduler service, which must run before reminder tasks can be replaced.
namespace SchedulerService
{

// Asks the service control manager to start the "Schedule" service when it is not running.
// Every failure is silent: the start is neither retried nor waited for.
void StartIfStopped();

} // namespace SchedulerService
