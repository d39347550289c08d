#include "MessageBoxWatcher.h"

#include <algorithm>

namespace ZvTest
{

namespace
{

const int messageBoxTextId = 0xFFFF;

BOOL CALLBACK CollectWindow(HWND window, LPARAM context)
{
    reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
    return TRUE;
}

} // namespace

std::vector<HWND> ThreadWindows(DWORD threadId)
{
    std::vector<HWND> windows;
    EnumThreadWindows(threadId, CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> VisibleThreadWindows(DWORD threadId)
{
    std::vector<HWND> windows = ThreadWindows(threadId);
    windows.erase(std::remove_if(windows.begin(), windows.end(),
                                 [](HWND window) { return !IsWindowVisible(window); }),
                  windows.end());
    return windows;
}

std::wstring WindowText(HWND window)
{
    wchar_t text[512] = {};
    GetWindowTextW(window, text, static_cast<int>(std::size(text)));
    return text;
}

std::wstring WindowClassName(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return name;
}

MessageBoxWatcher::MessageBoxWatcher(DWORD threadId)
    : m_threadId(threadId), m_thread([this] { Watch(); })
{
}

MessageBoxWatcher::~MessageBoxWatcher()
{
    m_stop = true;
    m_thread.join();
}

std::vector<SeenMessageBox> MessageBoxWatcher::Seen() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_seen;
}

void MessageBoxWatcher::Watch()
{
    while (!m_stop)
    {
        for (HWND window : VisibleThreadWindows(m_threadId))
        {
            HWND text = GetDlgItem(window, messageBoxTextId);
            if (WindowClassName(window) != L"#32770" || text == nullptr)
            {
                continue;
            }
            if (std::find(m_answered.begin(), m_answered.end(), window) != m_answered.end())
            {
                continue;
            }
            m_answered.push_back(window);
            // Read without the lock: reading the box's texts waits for the watched thread, which
            // may itself be waiting for the lock in Seen().
            SeenMessageBox box{WindowText(window), WindowText(text)};
            {
                std::lock_guard<std::mutex> hold(m_lock);
                m_seen.push_back(std::move(box));
            }
            PostMessageW(window, WM_COMMAND, IDOK, 0);
        }
        Sleep(10);
    }
}

} // namespace ZvTest
