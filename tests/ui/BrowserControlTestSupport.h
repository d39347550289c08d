#pragma once
// What the browser control's test programs share: the thread's set-up for the control, beeps
// recorded in place of MessageBeep, and a window's text.
#include "ImportPatch.h"

#include <windows.h>

#include <string>
#include <vector>

class CWnd;

namespace ZvTest
{

// COM, the progress bar's window class and control hosting; the result is CoInitialize's.
HRESULT PrepareBrowserControlThread();

// While it lives, the test program's MessageBeep only records the beep's type.
class BeepRecorder
{
public:
    BeepRecorder();
    bool Applied() const { return m_patch.Applied(); }
    std::vector<UINT> Beeps() const;

private:
    ImportPatch m_patch;
};

std::wstring TextOf(const CWnd& window);

} // namespace ZvTest
