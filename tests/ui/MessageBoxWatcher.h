#pragma once
// Finds the message boxes that one thread of the test shows, reads them and dismisses them:
// Wine's message boxes do not time out.
#include <windows.h>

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
    HWND owner = nullptr;
};

class MessageBoxWatcher
{
public:
    // Watches the boxes of the calling thread.
    MessageBoxWatcher();
    ~MessageBoxWatcher();
    MessageBoxWatcher(const MessageBoxWatcher&) = delete;
    MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

    std::vector<SeenMessageBox> Seen() const;

private:
    void Watch();

    DWORD m_thread;
    HANDLE m_stop;
    mutable std::mutex m_lock;
    std::vector<SeenMessageBox> m_seen;
    std::vector<HWND> m_dismissed;
    std::thread m_watcher;
};

} // namespace ZvTest
