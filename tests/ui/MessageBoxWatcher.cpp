#include "MessageBoxWatcher.h"

namespace ZvTest
{
namespace
{

// The static control that holds a message box's text.
constexpr int kMessageBoxTextId = 0xFFFF;
constexpr DWORD kPollMs = 10;
constexpr DWORD kLongestCloseMs = 5000;

std::wstring TextOf(HWND window)
{
    std::vector<wchar_t> text(GetWindowTextLengthW(window) + 1);
    GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    return text.data();
}

} // namespace

MessageBoxWatcher::MessageBoxWatcher()
    : m_threadId(GetCurrentThreadId()), m_thread([this] { Watch(); })
{
}

MessageBoxWatcher::~MessageBoxWatcher()
{
    m_stop = true;
    m_thread.join();
}

std::vector<MessageBoxSeen> MessageBoxWatcher::Seen()
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_seen;
}

void MessageBoxWatcher::Watch()
{
    while (!m_stop)
    {
        DismissBoxes();
        Sleep(kPollMs);
    }
}

void MessageBoxWatcher::DismissBoxes()
{
    std::vector<HWND> windows;
    EnumThreadWindows(
        m_threadId,
        [](HWND window, LPARAM found) -> BOOL
        {
            reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    for (HWND window : windows)
    {
        HWND text = GetDlgItem(window, kMessageBoxTextId);
        if (text == nullptr || !IsWindowVisible(window))
            continue;
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_seen.push_back({TextOf(window), TextOf(text)});
        }
        PostMessageW(window, WM_COMMAND, IDOK, 0);
        // Gone before the next look, so a later box with the same handle counts anew.
        for (DWORD step = 0; step < kLongestCloseMs / kPollMs && IsWindow(window); ++step)
            Sleep(kPollMs);
    }
}

} // namespace ZvTest
