#pragma once
// What every test of the registration dialog needs: COM on the thread, control hosting for the
// browser control, and a run of the dialog under a command line of the test's choosing.
#include "Application.h"
#include "CommandLinePatch.h"
#include "DialogSteps.h"
#include "QuorelDlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ZvTest
{

// The host program as the command line names it.
constexpr wchar_t kHostProgram[] = L"\"C:\\Program Files\\ZV\\host.exe\"";

// The host program followed by the switches.
inline std::wstring HostCommandLine(const std::wstring& switches)
{
    return std::wstring(kHostProgram) + L" " + switches;
}

class QuorelDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_comInitialised = SUCCEEDED(CoInitialize(nullptr));
        AfxEnableControlContainer();
    }
    void TearDown() override
    {
        if (m_comInitialised)
            CoUninitialize();
    }

private:
    bool m_comInitialised = false;
};

// One modal run of the dialog under a command line, driven by steps.
struct DialogRun
{
    INT_PTR result = 0;
    size_t stepsCompleted = 0;
};

template <class Dialog = CQuorelDlg>
DialogRun RunDialog(Dialog& dialog, std::vector<DialogSteps::Step> steps)
{
    DialogSteps driver(dialog, std::move(steps));
    DialogRun run;
    run.result = dialog.DoModal();
    run.stepsCompleted = driver.Completed();
    return run;
}

} // namespace ZvTest
