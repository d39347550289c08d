#include "ComObjectCount.h"

#include <windows.h>

namespace
{

volatile LONG g_liveObjects = 0;

} // namespace

namespace ComObjectCount
{

void Increment()
{
    InterlockedIncrement(&g_liveObjects);
}

void Decrement()
{
    InterlockedDecrement(&g_liveObjects);
}

long Live()
{
    return InterlockedCompareExchange(&g_liveObjects, 0, 0);
}

} // namespace ComObjectCount
