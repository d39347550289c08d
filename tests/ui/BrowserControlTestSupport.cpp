#include "BrowserControlTestSupport.h"

#include "FrameworkString.h"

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
