/*
 * Reads and dismisses message boxes from a second thread, because the thread that shows one is
 * held in the box's own loop. About every 10 ms Watch goes through the windows of the thread that
 * built the watcher, records each new box under m_lock and posts it IDOK. Seen copies the record
 * under the same lock. The destructor signals the stop event and joins the thread before it closes
 * the handle the thread waits on.
 */
#include "MessageBoxWatcher.h"

#include <algorithm>

namespace ZvTest
{
namespace
{

const UINT kPollMs = 10;
// The static control that holds a message box's text.
const int kMessageTextId = 0xFFFF;

std::wstring TextOf(HWND window)
{
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, static_cast<int>(std::size(text)));
    return text;
}

bool IsMessageBox(HWND window)
{
    wchar_t className[16] = {};
    GetClassNameW(window, className, static_cast<int>(std::size(className)));
    return wcscmp(className, L"#32770") == 0 && IsWindowVisible(window) &&
           GetDlgItem(window, kMessageTextId) != nullptr;
}

} // namespace

// The thread starts in the initialiser list; m_watcher is declared last, so the event, the lock
// and both lists exist by then.
MessageBoxWatcher::MessageBoxWatcher()
    : m_thread(GetCurrentThreadId()), m_stop(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      m_watcher([this] { Watch(); })
{
}

MessageBoxWatcher::~MessageBoxWatcher()
{
    SetEvent(m_stop);
    m_watcher.join();
    CloseHandle(m_stop);
}

std::vector<SeenMessageBox> MessageBoxWatcher::Seen() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_seen;
}

void MessageBoxWatcher::Watch()
{
    while (WaitForSingleObject(m_stop, kPollMs) == WAIT_TIMEOUT)
    {
        EnumThreadWindows(
            m_thread,
            [](HWND window, LPARAM self) -> BOOL
            {
                auto* watcher = reinterpret_cast<MessageBoxWatcher*>(self);
                if (!IsMessageBox(window))
                    return TRUE;
                std::lock_guard<std::mutex> guard(watcher->m_lock);
                // IDOK is only posted, so the next poll may still find the box open; without this
                // check it would be recorded twice.
                if (std::find(watcher->m_dismissed.begin(), watcher->m_dismissed.end(), window) !=
                    watcher->m_dismissed.end())
                    return TRUE;
                watcher->m_seen.push_back({TextOf(window),
                                           TextOf(GetDlgItem(window, kMessageTextId)),
                                           GetWindow(window, GW_OWNER)});
                watcher->m_dismissed.push_back(window);
                PostMessageW(window, WM_COMMAND, IDOK, 0);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(this));
    }
}

} // namespace ZvTest
