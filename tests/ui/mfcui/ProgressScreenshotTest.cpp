// Pictures of a running progress window, for a person to look at: run on a display of its own,
// in the user language of LC_ALL, saved where ZV_SCREENSHOT_FILE says.
#include "MfcUiTestSupport.h"
#include "Screenshot.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{

using MfcUiTest::CTestProgressDlg;

std::wstring Setting(const wchar_t* name)
{
    const wchar_t* value = _wgetenv(name);
    return value != nullptr ? value : L"";
}

TEST(ProgressScreenshot, RunningWindowInTheUserLanguage)
{
    const std::wstring path = Setting(L"ZV_SCREENSHOT_FILE");
    ASSERT_FALSE(path.empty()) << "ZV_SCREENSHOT_FILE names the picture";
    MfcUiTest::CUITestingSwitches::Remove();
    CTestProgressDlg dialog;
    dialog.Start(nullptr, 1);
    HWND window = MfcUiTest::WaitUntilShown(dialog);
    ASSERT_NE(window, nullptr);
    CString line;
    dialog.LoadDialogString(IDS_STATUS_TRANSFERRING, line);
    dialog.Update(42.0, 1, line.GetString());
    dialog.Update(42.0, 0);
    if (Setting(L"ZV_SCREENSHOT_CANCELLED") == L"1")
        SendMessageW(GetDlgItem(window, IDC_PROGRESS_DLG_CANCEL), BM_CLICK, 0, 0);
    // The desktop window shows what the window drew a moment later.
    Sleep(500);
    EXPECT_TRUE(MfcUiTest::SaveWindowPicture(window, path));
    dialog.Stop();
}

} // namespace
