#include "LogClock.h"

#include <windows.h>

#include <atomic>

namespace OVLogging
{
namespace
{

constexpr std::int64_t MicrosecondsPerSecond = 1000000;

// Filled at the first use; every thread that races to fill it stores the same value.
std::atomic<std::int64_t> s_counterFrequency{0};

std::int64_t CounterFrequency()
{
    std::int64_t frequency = s_counterFrequency.load(std::memory_order_relaxed);
    if (frequency != 0)
        return frequency;
    LARGE_INTEGER queried;
    // Without a frequency the ticks are taken as microseconds.
    frequency = QueryPerformanceFrequency(&queried) && queried.QuadPart > 0 ? queried.QuadPart
                                                                            : MicrosecondsPerSecond;
    s_counterFrequency.store(frequency, std::memory_order_relaxed);
    return frequency;
}

} // namespace

std::int64_t ReadPerformanceCounter()
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

std::int64_t GetElapsedMicroseconds(std::int64_t start)
{
    const std::int64_t frequency = CounterFrequency();
    const std::int64_t ticks = ReadPerformanceCounter() - start;
    // Whole seconds and the rest apart: ticks times a million leaves the 64-bit range after
    // about ten days at 10 MHz.
    return ticks / frequency * MicrosecondsPerSecond +
           ticks % frequency * MicrosecondsPerSecond / frequency;
}

} // namespace OVLogging
