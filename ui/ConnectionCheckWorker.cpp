#include "ConnectionCheckWorker.h"

#include "ConnectionUtils.h"
#include "PrivateMessages.h"
#include "RegistrationSite.h"

#include <wininet.h>

#include <process.h>

#include <new>

namespace
{

// What the worker receives when it starts; it never reads the dialog object.
struct WorkerStart
{
    HWND dialog = nullptr;
    bool retry = false;
    DialogEndedMark dialogEnded;
    HMODULE module = nullptr;
};

bool IsSystemConnected()
{
    DWORD state = 0;
    return OVUtils::CConnectionUtils::IsConnectionLive(state);
}

bool IsHomePageReachable()
{
    return InternetCheckConnectionW(RegistrationSite::kHomePageUrl, FLAG_ICC_FORCE_CONNECTION, 0) !=
           FALSE;
}

bool IsConnectedAfterTries(bool retry)
{
    for (int attempt = 0; attempt < CConnectionCheckWorker::kTries; ++attempt)
    {
        if (IsSystemConnected())
        {
            if (retry)
                Sleep(CConnectionCheckWorker::kPauseAfterRetrySuccessMs);
            return true;
        }
        Sleep(CConnectionCheckWorker::kPauseAfterFailedTryMs);
    }
    return false;
}

UINT CheckResultMessage(bool retry)
{
    // An exception leaving the thread would end the host's process.
    try
    {
        return IsConnectedAfterTries(retry) && IsHomePageReachable() ? WMU_CONNECTED
                                                                     : WMU_NO_CONNECTION;
    }
    catch (...)
    {
        return WMU_NO_CONNECTION;
    }
}

void RunConnectionCheck(const WorkerStart& start)
{
    const UINT message = CheckResultMessage(start.retry);
    if (start.dialogEnded->load() || !IsWindow(start.dialog))
        return;
    SendMessageW(start.dialog, message, 0, 0);
}

// A counted reference on the module that holds this code: it stays loaded until the worker
// lets go, even when the host unloads the library meanwhile.
HMODULE ReferenceOwnModule()
{
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                            reinterpret_cast<LPCWSTR>(&ReferenceOwnModule), &module))
        return nullptr;
    return module;
}

} // namespace

bool CConnectionCheckWorker::Start(HWND dialog, bool retry, const DialogEndedMark& dialogEnded)
{
    const HMODULE module = ReferenceOwnModule();
    if (module == nullptr)
        return false;
    std::unique_ptr<WorkerStart> start(new (std::nothrow)
                                           WorkerStart{dialog, retry, dialogEnded, module});
    const uintptr_t thread =
        start ? _beginthreadex(nullptr, 0, &CConnectionCheckWorker::ConnectionCheckThreadProc,
                               start.get(), 0, nullptr)
              : 0;
    if (thread == 0)
    {
        FreeLibrary(module);
        return false;
    }
    // The thread owns the start values now. Detached: nobody waits for the worker.
    start.release();
    CloseHandle(reinterpret_cast<HANDLE>(thread));
    return true;
}

bool CConnectionCheckWorker::CheckOnThisThread()
{
    return IsSystemConnected() && IsHomePageReachable();
}

unsigned __stdcall CConnectionCheckWorker::ConnectionCheckThreadProc(void* parameter)
{
    auto start = static_cast<WorkerStart*>(parameter);
    const HMODULE module = start->module;
    RunConnectionCheck(*start);
    delete start;
    // The module may go with its last reference: the thread must not return into it. msvcrt's
    // thread start takes no reference of its own, so ours is the only one to let go of; under a
    // runtime whose thread start holds one until the procedure returns, leaving here would skip
    // that release and pin the library.
    FreeLibraryAndExitThread(module, 0);
}
