#pragma once
// The registration dialog's connection check: on the dialog's own thread, or on a detached
// worker thread that reports to the dialog's window.
#include <windows.h>

#include <atomic>
#include <memory>

// Set when the dialog has ended; a worker then drops its result. Shared, so that it stays alive
// until the dialog and every worker have let go of it.
using DialogEndedMark = std::shared_ptr<std::atomic<bool>>;

class CConnectionCheckWorker
{
public:
    static constexpr int kTries = 3;
    static constexpr DWORD kPauseAfterFailedTryMs = 2048;
    // Gives a connection that has just come back time to settle before the forced check.
    static constexpr DWORD kPauseAfterRetrySuccessMs = 4608;

    // Starts a detached worker with the dialog's window, the retry flag's value and the mark; it
    // sends WMU_CONNECTED or WMU_NO_CONNECTION to the window. False when no worker could start.
    static bool Start(HWND dialog, bool retry, const DialogEndedMark& dialogEnded);

    // One test and the forced check, on the calling thread, without any pause.
    static bool CheckOnThisThread();

private:
    static unsigned __stdcall ConnectionCheckThreadProc(void* parameter);
};
