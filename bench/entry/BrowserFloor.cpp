#include "BrowserFloor.h"

#include "BenchTiming.h"
#include "EmbeddedBrowser.h"
#include "MinimalSite.h"
#include "resource.h"

namespace
{

constexpr int kBrowserCount = 2;

struct FloorRun
{
    HMODULE resourceModule = nullptr;
    LARGE_INTEGER start = {};
    LARGE_INTEGER done = {};
    bool failed = false;
    MinimalSite* site = nullptr;
    EmbeddedBrowser browsers[kBrowserCount];
};

INT_PTR CALLBACK FloorDialogProc(HWND window, UINT message, WPARAM, LPARAM lParam)
{
    auto* run = reinterpret_cast<FloorRun*>(GetWindowLongPtrW(window, DWLP_USER));
    switch (message)
    {
    case WM_INITDIALOG:
    {
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        run = reinterpret_cast<FloorRun*>(lParam);
        run->site = new MinimalSite(window);
        for (EmbeddedBrowser& browser : run->browsers)
            run->failed |= !browser.Embed(window, *run->site, nullptr);
        run->browsers[0].Navigate(run->resourceModule, IDR_HTML_INVITATION);
        PostMessageW(window, kSetUpDoneMessage, 0, 0);
        return TRUE;
    }
    case kSetUpDoneMessage:
        QueryPerformanceCounter(&run->done);
        for (EmbeddedBrowser& browser : run->browsers)
            browser.Unembed();
        EndDialog(window, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

double RunBrowserFloor(HMODULE resourceModule)
{
    FloorRun run;
    run.resourceModule = resourceModule;
    QueryPerformanceCounter(&run.start);
    const INT_PTR result =
        DialogBoxParamW(resourceModule, MAKEINTRESOURCEW(IDD_QUOREL_DIALOG), nullptr,
                        &FloorDialogProc, reinterpret_cast<LPARAM>(&run));
    delete run.site;
    if (result == -1 || run.failed)
        return -1.0;
    return Microseconds(run.start, run.done);
}
