#pragma once
// Stand-ins for WinINet's two connection checks and for Sleep, put into one module's import
// table: they answer as scripted, record every call in order, and let a test hold the worker
// in one of its pauses. Only a thread that has tested the connection has its pauses stood in
// for; every other thread of the module (a message-box watcher, say) sleeps for real, unseen.
// One set at a time.
#include "ImportPatch.h"

#include <windows.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ZvTest
{

struct ConnectionScript
{
    // 0: never connected; n: the n-th test and every later one answer connected.
    int connectedFromTest = 0;
    BOOL forcedCheckResult = TRUE;
    // 0: no pause is held; n: the n-th pause waits until ReleaseHeldPause.
    int holdInPause = 0;
};

struct FakeCall
{
    DWORD thread = 0;
    std::wstring text; // "test", "pause <ms>" or "forced <url> <flags> <reserved>"
};

class ConnectionFakes
{
public:
    // With fakeWinInet false only Sleep is replaced: Wine's own WinINet answers.
    ConnectionFakes(HMODULE module, ConnectionScript script, bool fakeWinInet = true);
    ~ConnectionFakes();
    ConnectionFakes(const ConnectionFakes&) = delete;
    ConnectionFakes& operator=(const ConnectionFakes&) = delete;

    bool Applied() const;
    // Puts the module's own imports back; the recorded calls stay.
    void Restore();

    // The texts of the calls made on one thread, in order.
    std::vector<std::wstring> CallsOf(DWORD thread);
    // The thread that made the first call from a thread other than the fakes' creator; null
    // when none came in time.
    HANDLE WaitForWorker(DWORD guardMs = 60000);
    DWORD WorkerThreadId();
    // Every thread but the creator's that called a stand-in, in the order of their first call.
    size_t WorkerCount();
    // Handles messages of the calling thread until every such thread has ended.
    bool PumpUntilWorkersEnd();
    bool WaitUntilPauseHeld(DWORD guardMs = 60000);
    void ReleaseHeldPause();

private:
    static BOOL WINAPI FakeInternetGetConnectedState(LPDWORD flags, DWORD reserved);
    static BOOL WINAPI FakeInternetCheckConnectionW(LPCWSTR url, DWORD flags, DWORD reserved);
    static BOOL WINAPI PassOnInternetGetConnectedState(LPDWORD flags, DWORD reserved);
    static void WINAPI FakeSleep(DWORD milliseconds);
    void Record(std::wstring text);
    void NoteTestingThread();
    bool IsTestingThread();

    ConnectionScript m_script;
    DWORD m_creatorThread = GetCurrentThreadId();
    std::mutex m_mutex;
    std::vector<FakeCall> m_calls;
    int m_tests = 0;
    int m_pauses = 0;
    DWORD m_workerThreadId = 0;
    HANDLE m_workerThread = nullptr;
    std::vector<DWORD> m_laterWorkerIds;
    std::vector<HANDLE> m_laterWorkers;
    std::vector<DWORD> m_testingThreads;
    HANDLE m_workerSeen = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE m_pauseHeld = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE m_pauseReleased = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::vector<std::unique_ptr<ImportPatch>> m_patches;
};

} // namespace ZvTest
