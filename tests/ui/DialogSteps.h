#pragma once
// Drives a modal dialog from inside its own message loop: each step runs on a timer tick of the
// calling thread, after every message queued before it. A step answers false to be asked again
// on the next tick (waiting for something the dialog does later).
#include "Dialog.h"

#include <functional>
#include <string>
#include <vector>

namespace ZvTest
{

// What a dialog run returns when the steps ran out and the dialog was still there.
constexpr int kStepsRanOut = 0x5EED;

class DialogSteps
{
public:
    using Step = std::function<bool()>;

    DialogSteps(CDialog& dialog, std::vector<Step> steps);
    ~DialogSteps();
    DialogSteps(const DialogSteps&) = delete;
    DialogSteps& operator=(const DialogSteps&) = delete;

    // How many steps completed.
    size_t Completed() const { return m_next; }

private:
    static void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD);
    void Tick();

    CDialog& m_dialog;
    std::vector<Step> m_steps;
    size_t m_next = 0;
    int m_ticksOnStep = 0;
    bool m_running = false;
    UINT_PTR m_timer = 0;
};

// A step that always completes.
DialogSteps::Step Do(std::function<void()> action);

// Window facts the tests read.
bool IsShown(HWND window);
bool IsCloseCommandGreyed(HWND dialog);
std::wstring TextOf(HWND window);
RECT WindowRectOf(HWND window);
RECT ClientRectOf(HWND window);

} // namespace ZvTest
