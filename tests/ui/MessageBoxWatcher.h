#pragma once
// Reads and dismisses the message boxes of one thread from a thread of its own: a message box
// runs a modal loop on the thread that shows it, so that thread cannot do it itself.
#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ZvTest
{

struct MessageBoxSeen
{
    std::wstring caption;
    std::wstring text;
};

class MessageBoxWatcher
{
public:
    // Watches the calling thread's top-level windows.
    MessageBoxWatcher();
    ~MessageBoxWatcher();
    MessageBoxWatcher(const MessageBoxWatcher&) = delete;
    MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

    // In the order they appeared.
    std::vector<MessageBoxSeen> Seen();

private:
    void Watch();
    void DismissBoxes();

    DWORD m_threadId;
    std::atomic<bool> m_stop{false};
    std::mutex m_lock;
    std::vector<MessageBoxSeen> m_seen;
    std::thread m_thread;
};

} // namespace ZvTest
