#pragma once
// What the dialog figures share: the message that ends a run and the clock that times it.
#include <windows.h>

// The registration dialog posts this to itself as the last step of its set-up; the floors do
// the same.
constexpr UINT kSetUpDoneMessage = WM_USER + 22;

inline double Microseconds(const LARGE_INTEGER& start, const LARGE_INTEGER& end)
{
    LARGE_INTEGER frequency = {};
    QueryPerformanceFrequency(&frequency);
    return 1e6 * static_cast<double>(end.QuadPart - start.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}
