#include "ReportWindow.h"

namespace ZvTest
{
namespace
{

constexpr wchar_t kClassName[] = L"ZvTestReportWindow";

void RegisterReportClass(WNDPROC windowProc)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClassName;
    // A second registration fails harmlessly: the class is the same.
    RegisterClassW(&windowClass);
}

} // namespace

ReportWindow::ReportWindow()
{
    RegisterReportClass(&ReportWindow::WindowProc);
    m_window = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               GetModuleHandleW(nullptr), this);
}

ReportWindow::~ReportWindow()
{
    Destroy();
}

void ReportWindow::Destroy()
{
    if (m_window != nullptr)
        DestroyWindow(m_window);
    m_window = nullptr;
}

LRESULT CALLBACK ReportWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        auto create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto self = reinterpret_cast<ReportWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr && message >= WM_USER)
    {
        self->m_messages.push_back(message);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

namespace
{

// Sent messages are handled inside PeekMessageW; posted ones are dispatched.
void HandleWaitingMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
}

} // namespace

bool PumpUntilThreadEnds(HANDLE thread, DWORD guardMs)
{
    const ULONGLONG deadline = GetTickCount64() + guardMs;
    for (;;)
    {
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline)
            return false;
        const DWORD wait = MsgWaitForMultipleObjects(
            1, &thread, FALSE, static_cast<DWORD>(deadline - now), QS_ALLINPUT);
        if (wait == WAIT_OBJECT_0)
            return true;
        HandleWaitingMessages();
    }
}

bool PumpUntilReported(const ReportWindow& window, DWORD guardMs)
{
    const ULONGLONG deadline = GetTickCount64() + guardMs;
    while (window.Messages().empty())
    {
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now),
                                  QS_ALLINPUT);
        HandleWaitingMessages();
    }
    return true;
}

} // namespace ZvTest
