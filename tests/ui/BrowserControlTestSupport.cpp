#include "BrowserControlTestSupport.h"

#include "Application.h"
#include "FrameworkString.h"

#include <commctrl.h>

namespace ZvTest
{

namespace
{

// The tests run on one thread, and one recorder at a time.
std::vector<UINT>& RecordedBeeps()
{
    static std::vector<UINT> beeps;
    return beeps;
}

BOOL WINAPI RecordingMessageBeep(UINT type)
{
    RecordedBeeps().push_back(type);
    return TRUE;
}

} // namespace

void BrowserControlTest::SetUp()
{
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
    INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&classes);
    AfxEnableControlContainer();
}

void BrowserControlTest::TearDown()
{
    CoUninitialize();
}

BeepRecorder::BeepRecorder()
    : m_patch(GetModuleHandleW(nullptr), "user32.dll", "MessageBeep",
              reinterpret_cast<void*>(&RecordingMessageBeep))
{
    RecordedBeeps().clear();
}

const std::vector<UINT>& BeepRecorder::Beeps() const
{
    return RecordedBeeps();
}

std::wstring TextOf(const CWnd& window)
{
    CString text;
    window.GetWindowText(text);
    return text.GetString();
}

} // namespace ZvTest
