#pragma once
// A message-only window of the calling thread that stands in for the registration dialog and
// keeps every private message it receives.
#include <windows.h>

#include <vector>

namespace ZvTest
{

class ReportWindow
{
public:
    ReportWindow();
    ~ReportWindow();
    ReportWindow(const ReportWindow&) = delete;
    ReportWindow& operator=(const ReportWindow&) = delete;

    HWND Handle() const { return m_window; }
    void Destroy();
    const std::vector<UINT>& Messages() const { return m_messages; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_window = nullptr;
    std::vector<UINT> m_messages;
};

// Handles messages of the calling thread until the thread ends; false when it has not ended in
// time (a hang guard, not a measurement).
bool PumpUntilThreadEnds(HANDLE thread, DWORD guardMs = 60000);

// Handles messages of the calling thread until the window has received one; false when none
// came in time.
bool PumpUntilReported(const ReportWindow& window, DWORD guardMs = 60000);

} // namespace ZvTest
