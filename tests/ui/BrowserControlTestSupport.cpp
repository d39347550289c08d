#include "BrowserControlTestSupport.h"

#include "Application.h"
#include "FrameworkString.h"
#include "Window.h"

#include <commctrl.h>

namespace ZvTest
{

namespace
{

std::vector<UINT> g_beeps;

BOOL WINAPI RecordingMessageBeep(UINT type)
{
    g_beeps.push_back(type);
    return TRUE;
}

} // namespace

HRESULT PrepareBrowserControlThread()
{
    const HRESULT result = CoInitialize(nullptr);
    INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&classes);
    AfxEnableControlContainer();
    return result;
}

BeepRecorder::BeepRecorder()
    : m_patch(GetModuleHandleW(nullptr), "user32.dll", "MessageBeep",
              reinterpret_cast<void*>(&RecordingMessageBeep))
{
    g_beeps.clear();
}

std::vector<UINT> BeepRecorder::Beeps() const
{
    return g_beeps;
}

std::wstring TextOf(const CWnd& window)
{
    CString text;
    window.GetWindowText(text);
    return text.GetString();
}

} // namespace ZvTest
