#include "ConnectionFakes.h"

#include "ReportWindow.h"

#include <algorithm>

#include <wininet.h>

namespace ZvTest
{
namespace
{

ConnectionFakes* g_active = nullptr;

using ConnectedStateFunction = BOOL(WINAPI*)(LPDWORD, DWORD);

// The worker never waits longer than this for a held pause to be released.
constexpr DWORD kHeldPauseGuardMs = 60000;

} // namespace

ConnectionFakes::ConnectionFakes(HMODULE module, ConnectionScript script, bool fakeWinInet)
    : m_script(script)
{
    g_active = this;
    // With Wine's own WinINet the test still passes through a stand-in, which notes the thread.
    m_patches.push_back(std::make_unique<ImportPatch>(
        module, "wininet.dll", "InternetGetConnectedState",
        reinterpret_cast<void*>(fakeWinInet ? &FakeInternetGetConnectedState
                                            : &PassOnInternetGetConnectedState)));
    if (fakeWinInet)
    {
        m_patches.push_back(
            std::make_unique<ImportPatch>(module, "wininet.dll", "InternetCheckConnectionW",
                                          reinterpret_cast<void*>(&FakeInternetCheckConnectionW)));
    }
    m_patches.push_back(std::make_unique<ImportPatch>(module, "kernel32.dll", "Sleep",
                                                      reinterpret_cast<void*>(&FakeSleep)));
}

ConnectionFakes::~ConnectionFakes()
{
    Restore();
    ReleaseHeldPause();
    g_active = nullptr;
    for (HANDLE handle : {m_workerThread, m_workerSeen, m_pauseHeld, m_pauseReleased})
    {
        if (handle != nullptr)
            CloseHandle(handle);
    }
    for (HANDLE handle : m_laterWorkers)
        CloseHandle(handle);
}

bool ConnectionFakes::Applied() const
{
    for (const auto& patch : m_patches)
    {
        if (!patch->Applied())
            return false;
    }
    return !m_patches.empty();
}

void ConnectionFakes::Restore()
{
    m_patches.clear();
}

std::vector<std::wstring> ConnectionFakes::CallsOf(DWORD thread)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::wstring> texts;
    for (const FakeCall& call : m_calls)
    {
        if (call.thread == thread)
            texts.push_back(call.text);
    }
    return texts;
}

HANDLE ConnectionFakes::WaitForWorker(DWORD guardMs)
{
    if (WaitForSingleObject(m_workerSeen, guardMs) != WAIT_OBJECT_0)
        return nullptr;
    return m_workerThread;
}

DWORD ConnectionFakes::WorkerThreadId()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_workerThreadId;
}

size_t ConnectionFakes::WorkerCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return (m_workerThread != nullptr ? 1 : 0) + m_laterWorkers.size();
}

bool ConnectionFakes::PumpUntilWorkersEnd()
{
    std::vector<HANDLE> workers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_workerThread != nullptr)
            workers.push_back(m_workerThread);
        workers.insert(workers.end(), m_laterWorkers.begin(), m_laterWorkers.end());
    }
    return std::all_of(workers.begin(), workers.end(),
                       [](HANDLE worker) { return PumpUntilThreadEnds(worker); });
}

bool ConnectionFakes::WaitUntilPauseHeld(DWORD guardMs)
{
    return WaitForSingleObject(m_pauseHeld, guardMs) == WAIT_OBJECT_0;
}

void ConnectionFakes::ReleaseHeldPause()
{
    SetEvent(m_pauseReleased);
}

void ConnectionFakes::Record(std::wstring text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const DWORD thread = GetCurrentThreadId();
    m_calls.push_back(FakeCall{thread, std::move(text)});
    if (thread == m_creatorThread || thread == m_workerThreadId ||
        std::find(m_laterWorkerIds.begin(), m_laterWorkerIds.end(), thread) !=
            m_laterWorkerIds.end())
        return;
    if (m_workerThread == nullptr)
    {
        m_workerThreadId = thread;
        m_workerThread = OpenThread(SYNCHRONIZE, FALSE, thread);
        SetEvent(m_workerSeen);
        return;
    }
    m_laterWorkerIds.push_back(thread);
    m_laterWorkers.push_back(OpenThread(SYNCHRONIZE, FALSE, thread));
}

void ConnectionFakes::NoteTestingThread()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const DWORD thread = GetCurrentThreadId();
    if (std::find(m_testingThreads.begin(), m_testingThreads.end(), thread) ==
        m_testingThreads.end())
        m_testingThreads.push_back(thread);
}

bool ConnectionFakes::IsTestingThread()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::find(m_testingThreads.begin(), m_testingThreads.end(), GetCurrentThreadId()) !=
           m_testingThreads.end();
}

BOOL WINAPI ConnectionFakes::FakeInternetGetConnectedState(LPDWORD flags, DWORD)
{
    if (g_active == nullptr)
        return FALSE;
    g_active->NoteTestingThread();
    g_active->Record(L"test");
    const int test = ++g_active->m_tests;
    const bool connected =
        g_active->m_script.connectedFromTest != 0 && test >= g_active->m_script.connectedFromTest;
    *flags = connected ? INTERNET_CONNECTION_LAN : 0;
    return connected ? TRUE : FALSE;
}

BOOL WINAPI ConnectionFakes::FakeInternetCheckConnectionW(LPCWSTR url, DWORD flags, DWORD reserved)
{
    if (g_active == nullptr)
        return FALSE;
    g_active->Record(L"forced " + std::wstring(url != nullptr ? url : L"(null)") + L" " +
                     std::to_wstring(flags) + L" " + std::to_wstring(reserved));
    return g_active->m_script.forcedCheckResult;
}

BOOL WINAPI ConnectionFakes::PassOnInternetGetConnectedState(LPDWORD flags, DWORD reserved)
{
    if (g_active != nullptr)
        g_active->NoteTestingThread();
    // Looked up, not called by name: the name leads back through the patched import.
    auto real = reinterpret_cast<ConnectedStateFunction>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"wininet.dll"), "InternetGetConnectedState")));
    return real != nullptr ? real(flags, reserved) : FALSE;
}

void WINAPI ConnectionFakes::FakeSleep(DWORD milliseconds)
{
    if (g_active == nullptr)
        return;
    if (!g_active->IsTestingThread())
    {
        // SleepEx, not Sleep: Sleep is this very stand-in.
        SleepEx(milliseconds, FALSE);
        return;
    }
    g_active->Record(L"pause " + std::to_wstring(milliseconds));
    if (++g_active->m_pauses != g_active->m_script.holdInPause)
        return;
    SetEvent(g_active->m_pauseHeld);
    WaitForSingleObject(g_active->m_pauseReleased, kHeldPauseGuardMs);
}

} // namespace ZvTest
