// Runs a base dialog as a host program of the suite would and reports what the shutdown
// message looked like to it: "<registered id> <calls of the dialog's handler>". It sends the
// registered id and WM_NULL to the running dialog; with no id registered (0), neither may
// reach the handler.
#include "MfcUiTestSupport.h"
#include "ShutdownHelper.h"
#include "SxSConfig.h"
#include "TestSupport.h"
#include "resource.h"

#include <string>

int wmain()
{
    const UINT message =
        OVUtils::CShutdownHelper::GetWmShutdownMessage(OVUtils::CSxSConfig::GetModelName());
    MfcUiTest::CTestDialog dialog(IDD_PROGRESS);
    dialog.whenShown = [&](MfcUiTest::CTestDialog& running)
    {
        if (message != 0)
            SendMessageW(running.m_hWnd, message, 0, 0);
        SendMessageW(running.m_hWnd, WM_NULL, 0, 0);
    };
    if (dialog.DoModal() != IDOK)
        return 1;
    ZvTest::WriteOutput(std::to_wstring(message) + L" " + std::to_wstring(dialog.shutdownCalls));
    return 0;
}
