#pragma once
// The floor of a progress update: the same kernel work without the library. A dialog from the
// progress window's own template runs on a thread of its own and answers a sent WM_COPYDATA
// with the updates the progress window makes: bar position, text, percentage, the next icon of
// the animation, the window brought to the top and repainted.
#include <windows.h>

class ProgressFloor
{
public:
    // The template is taken from the module that holds it.
    explicit ProgressFloor(HMODULE templateModule);
    ~ProgressFloor();
    ProgressFloor(const ProgressFloor&) = delete;
    ProgressFloor& operator=(const ProgressFloor&) = delete;

    bool Running() const { return m_window != nullptr; }
    // What the host's thread does for one update with a text.
    bool Update(double percentage, const wchar_t* format, ...);

private:
    static DWORD WINAPI ThreadProc(void* floor);
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnCopyData(HWND window, const COPYDATASTRUCT& update);

    HMODULE m_templateModule;
    HANDLE m_thread = nullptr;
    HANDLE m_ready = nullptr;
    HWND m_window = nullptr;
    HICON m_icons[2] = {};
    unsigned m_frame = 0;
};
