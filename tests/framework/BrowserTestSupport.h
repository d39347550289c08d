#pragma once
// What the browser tests of the framework share: a message pump with a deadline, window counts.
#include <windows.h>
#include <objbase.h>

namespace ZvTest
{

// Runs the thread's messages until the condition holds; false when a generous deadline passed.
template <class Condition> bool PumpUntil(Condition condition, DWORD limitMs = 5000)
{
    const DWORD start = GetTickCount();
    while (!condition())
    {
        if (GetTickCount() - start > limitMs)
            return false;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(5);
    }
    return true;
}

// Runs what the thread has queued, and what that queues in turn, for about 100 ms.
void PumpPending();

int CountChildWindows(HWND parent);

// The window's rectangle in the client coordinates of another window.
RECT WindowRectIn(HWND window, HWND parent);

} // namespace ZvTest

namespace ZvTest
{

// Takes the WebBrowser control's place in this thread's apartment while it lives; every
// creation fails with E_OUTOFMEMORY.
class FailingBrowserClass : public IClassFactory
{
public:
    FailingBrowserClass();
    ~FailingBrowserClass();
    FailingBrowserClass(const FailingBrowserClass&) = delete;
    FailingBrowserClass& operator=(const FailingBrowserClass&) = delete;

    bool Registered() const { return m_cookie != 0; }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    // Lives on the test's stack: the counts are fixed.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

private:
    DWORD m_cookie = 0;
};

} // namespace ZvTest
