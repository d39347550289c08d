#pragma once
// The performance-counter clock of the line prefix and of the function durations.
#include <cstdint>

namespace OVLogging
{

std::int64_t ReadPerformanceCounter();

// Microseconds from a performance-counter value to now, truncated toward zero.
std::int64_t GetElapsedMicroseconds(std::int64_t start);

} // namespace OVLogging
