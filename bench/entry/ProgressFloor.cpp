#include "ProgressFloor.h"

#include "resource.h"

#include <commctrl.h>

#include <cstdarg>
#include <cwchar>
#include <string>

namespace
{

constexpr DWORD kStartTimeoutMs = 10000;
constexpr int kTextCapacity = 512;

} // namespace

ProgressFloor::ProgressFloor(HMODULE templateModule) : m_templateModule(templateModule)
{
    m_icons[0] = LoadIconW(nullptr, IDI_INFORMATION);
    m_icons[1] = LoadIconW(nullptr, IDI_WARNING);
    m_ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    m_thread = CreateThread(nullptr, 0, &ProgressFloor::ThreadProc, this, 0, nullptr);
    WaitForSingleObject(m_ready, kStartTimeoutMs);
}

ProgressFloor::~ProgressFloor()
{
    if (m_window != nullptr)
        PostMessageW(m_window, WM_CLOSE, 0, 0);
    WaitForSingleObject(m_thread, INFINITE);
    CloseHandle(m_thread);
    CloseHandle(m_ready);
}

DWORD WINAPI ProgressFloor::ThreadProc(void* parameter)
{
    auto* floor = static_cast<ProgressFloor*>(parameter);
    HWND window =
        CreateDialogParamW(floor->m_templateModule, MAKEINTRESOURCEW(IDD_PROGRESS), nullptr,
                           &ProgressFloor::DialogProc, reinterpret_cast<LPARAM>(floor));
    floor->m_window = window;
    if (window != nullptr)
        ShowWindow(window, SW_SHOW);
    SetEvent(floor->m_ready);
    MSG message;
    while (window != nullptr && IsWindow(window) && GetMessageW(&message, nullptr, 0, 0) > 0)
    {
        if (!IsDialogMessageW(window, &message))
        {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return 0;
}

INT_PTR CALLBACK ProgressFloor::DialogProc(HWND window, UINT message, WPARAM, LPARAM lParam)
{
    switch (message)
    {
    case WM_INITDIALOG:
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        return TRUE;
    case WM_COPYDATA:
    {
        auto* floor = reinterpret_cast<ProgressFloor*>(GetWindowLongPtrW(window, DWLP_USER));
        floor->OnCopyData(window, *reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        SetWindowLongPtrW(window, DWLP_MSGRESULT, TRUE);
        return TRUE;
    }
    case WM_CLOSE:
        DestroyWindow(window);
        return TRUE;
    case WM_DESTROY:
        PostQuitMessage(0);
        return TRUE;
    default:
        return FALSE;
    }
}

void ProgressFloor::OnCopyData(HWND window, const COPYDATASTRUCT& update)
{
    m_frame = (m_frame + 1) % 2;
    SendDlgItemMessageW(window, IDC_PROGRESS_DLG_ANIMATION, STM_SETICON,
                        reinterpret_cast<WPARAM>(m_icons[m_frame]), 0);
    const int percentage = static_cast<int>(update.dwData);
    SendDlgItemMessageW(window, IDC_PROGRESS_DLG_BAR, PBM_SETPOS, percentage, 0);
    if (update.lpData != nullptr && update.cbData >= sizeof(wchar_t))
    {
        const auto* units = static_cast<const wchar_t*>(update.lpData);
        const std::wstring text(units, wcsnlen(units, update.cbData / sizeof(wchar_t)));
        SetDlgItemTextW(window, IDC_PROGRESS_DLG_TEXT, text.c_str());
    }
    wchar_t percentText[16] = {};
    _snwprintf(percentText, 15, L"%d%%", percentage);
    SetDlgItemTextW(window, IDC_PROGRESS_DLG_PERCENT, percentText);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    UpdateWindow(window);
}

bool ProgressFloor::Update(double percentage, const wchar_t* format, ...)
{
    wchar_t buffer[kTextCapacity] = {};
    va_list arguments;
    va_start(arguments, format);
    _vsnwprintf(buffer, kTextCapacity - 1, format, arguments);
    va_end(arguments);
    const std::wstring text(buffer);
    COPYDATASTRUCT update = {};
    update.dwData = static_cast<ULONG_PTR>(static_cast<int>(percentage));
    update.cbData = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    update.lpData = const_cast<wchar_t*>(text.c_str());
    if (IsWindow(m_window))
        SendMessageW(m_window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&update));
    return true;
}
