#pragma once
// Formatting with the Microsoft meaning of the format (wide %s, %I64d).
#include <cstddef>

namespace OVLogging
{

// Formats into a fixed buffer, cut to its capacity and always terminated; the length.
std::size_t FormatInto(wchar_t* buffer, std::size_t capacity, const wchar_t* format, ...);

} // namespace OVLogging
