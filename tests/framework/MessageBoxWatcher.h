#pragma once
// Reads and dismisses the message boxes that one thread shows: a watcher thread looks for a
// visible dialog window ("#32770") of that thread, reads its caption and its text (control
// 0xFFFF) and answers it with IDOK. Message boxes of other tests' threads are never touched.
#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ZvTest
{

struct SeenMessageBox
{
    std::wstring caption;
    std::wstring text;
};

class MessageBoxWatcher
{
public:
    // Watches the calling thread unless another thread id is given.
    explicit MessageBoxWatcher(DWORD threadId = GetCurrentThreadId());
    ~MessageBoxWatcher();
    MessageBoxWatcher(const MessageBoxWatcher&) = delete;
    MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

    std::vector<SeenMessageBox> Seen() const;

private:
    void Watch();

    DWORD m_threadId;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_lock;
    std::vector<SeenMessageBox> m_seen;
    std::vector<HWND> m_answered;
    std::thread m_thread;
};

// The visible top-level windows of a thread.
std::vector<HWND> VisibleThreadWindows(DWORD threadId = GetCurrentThreadId());
// Every top-level window of a thread, visible or not.
std::vector<HWND> ThreadWindows(DWORD threadId = GetCurrentThreadId());
std::wstring WindowText(HWND window);
std::wstring WindowClassName(HWND window);

} // namespace ZvTest
