/*
 * Runs a list of callbacks against a modal dialog, trying one per timer tick and ending the dialog
 * when the list is used up or one callback stalls. The timer belongs to the thread and not to a
 * window, so OnTick finds its object through g_steps, which the constructor sets and the
 * destructor clears. That allows one live instance at a time. Tick moves m_next on after a success
 * and counts a failed try otherwise.
 */
#include "DialogSteps.h"

namespace ZvTest
{
namespace
{

DialogSteps* g_steps = nullptr;
// With 3000 ticks allowed below, a stalled step gets at least 30 seconds.
constexpr UINT kTickMs = 10;
// A step that keeps waiting this long gives up, so a missing event fails the test.
constexpr int kMostTicksOnOneStep = 3000;

} // namespace

DialogSteps::DialogSteps(CDialog& dialog, std::vector<Step> steps)
    : m_dialog(dialog), m_steps(std::move(steps))
{
    g_steps = this;
    m_timer = SetTimer(nullptr, 0, kTickMs, &DialogSteps::OnTick);
}

DialogSteps::~DialogSteps()
{
    KillTimer(nullptr, m_timer);
    g_steps = nullptr;
}

void CALLBACK DialogSteps::OnTick(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_steps != nullptr)
        g_steps->Tick();
}

void DialogSteps::Tick()
{
    // A step may show a message box, whose own loop delivers the next ticks.
    if (m_running || m_dialog.m_hWnd == nullptr)
        return;
    m_running = true;
    if (m_next < m_steps.size())
    {
        if (m_steps[m_next]())
        {
            ++m_next;
            m_ticksOnStep = 0;
        }
        else if (++m_ticksOnStep > kMostTicksOnOneStep)
        {
            m_dialog.EndDialog(kStepsRanOut);
        }
    }
    else if (IsWindow(m_dialog.m_hWnd) && IsWindowVisible(m_dialog.m_hWnd))
    {
        // EndDialog hides the window, so a dialog that a step already ended keeps its own result.
        m_dialog.EndDialog(kStepsRanOut);
    }
    m_running = false;
}

DialogSteps::Step Do(std::function<void()> action)
{
    return [action]()
    {
        action();
        return true;
    };
}

bool IsShown(HWND window)
{
    // Reads the style bit instead of IsWindowVisible, so a shown control inside a hidden dialog
    // still counts.
    return window != nullptr && (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

bool IsCloseCommandGreyed(HWND dialog)
{
    const UINT state = GetMenuState(GetSystemMenu(dialog, FALSE), SC_CLOSE, MF_BYCOMMAND);
    return (state & MF_GRAYED) != 0;
}

std::wstring TextOf(HWND window)
{
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, 1024);
    return text;
}

RECT WindowRectOf(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

RECT ClientRectOf(HWND window)
{
    RECT rect = {};
    GetClientRect(window, &rect);
    return rect;
}

} // namespace ZvTest
