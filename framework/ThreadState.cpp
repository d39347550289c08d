#include "ThreadState.h"

#include "WindowMap.h"

#include <atomic>

namespace
{

// A plain TLS slot rather than thread_local: the library frees each thread's state itself at
// thread detach, and gives the slot back when it is unloaded.
std::atomic<DWORD> g_slot{TLS_OUT_OF_INDEXES};

DWORD ThreadStateSlot()
{
    DWORD slot = g_slot.load();
    if (slot != TLS_OUT_OF_INDEXES)
    {
        return slot;
    }
    const DWORD allocated = TlsAlloc();
    if (!g_slot.compare_exchange_strong(slot, allocated))
    {
        // Another thread was first: use its slot.
        TlsFree(allocated);
        return slot;
    }
    return allocated;
}

} // namespace

CThreadState& CurrentThreadState()
{
    const DWORD slot = ThreadStateSlot();
    auto* state = static_cast<CThreadState*>(TlsGetValue(slot));
    if (state == nullptr)
    {
        state = new CThreadState;
        TlsSetValue(slot, state);
    }
    return *state;
}

void FreeCurrentThreadState()
{
    const DWORD slot = g_slot.load();
    if (slot == TLS_OUT_OF_INDEXES)
    {
        return;
    }
    auto* state = static_cast<CThreadState*>(TlsGetValue(slot));
    if (state == nullptr)
    {
        return;
    }
    TlsSetValue(slot, nullptr);
    delete state->windowMap;
    delete state;
}

void ReleaseThreadStateSlot()
{
    FreeCurrentThreadState();
    const DWORD slot = g_slot.exchange(TLS_OUT_OF_INDEXES);
    if (slot != TLS_OUT_OF_INDEXES)
    {
        TlsFree(slot);
    }
}
