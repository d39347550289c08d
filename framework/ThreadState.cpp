#include "ThreadState.h"

#include "WindowMap.h"

namespace
{

// A plain TLS slot rather than thread_local: the library frees each thread's state itself at
// thread detach, and the slot works the same in a library loaded late and unloaded early.
DWORD ThreadStateSlot()
{
    static const DWORD slot = TlsAlloc();
    return slot;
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
    const DWORD slot = ThreadStateSlot();
    auto* state = static_cast<CThreadState*>(TlsGetValue(slot));
    if (state == nullptr)
    {
        return;
    }
    TlsSetValue(slot, nullptr);
    delete state->windowMap;
    delete state;
}
