// The entry point of a library that links the framework. The runtime calls it after the
// file-scope objects are built (attach) and before they are destroyed (detach), so the
// application object is complete for InitInstance and still alive for ExitInstance.
#include "Application.h"
#include "ThreadState.h"

namespace
{

// Only an application whose InitInstance succeeded gets ExitInstance at detach; a failed one
// had it at once.
bool g_instanceRunning = false;

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    switch (reason)
    {
    case DLL_PROCESS_ATTACH:
        if (CWinApp* app = AfxGetApp())
        {
            if (!app->InitInstance())
            {
                app->ExitInstance();
                return FALSE;
            }
            g_instanceRunning = true;
        }
        return TRUE;
    case DLL_PROCESS_DETACH:
        if (CWinApp* app = AfxGetApp(); app != nullptr && g_instanceRunning)
        {
            g_instanceRunning = false;
            app->ExitInstance();
        }
        ReleaseThreadStateSlot();
        return TRUE;
    case DLL_THREAD_DETACH:
        FreeCurrentThreadState();
        return TRUE;
    default:
        return TRUE;
    }
}
