#include "LogText.h"

#include <cstdarg>
#include <cstdio>
#include <cwchar>

namespace OVLogging
{

std::size_t FormatInto(wchar_t* buffer, std::size_t capacity, const wchar_t* format, ...)
{
    if (capacity == 0)
        return 0;
    va_list arguments;
    va_start(arguments, format);
    const int length = _vsnwprintf(buffer, capacity - 1, format, arguments);
    va_end(arguments);
    buffer[capacity - 1] = L'\0';
    if (length < 0)
        return std::wcslen(buffer);
    buffer[length] = L'\0';
    return static_cast<std::size_t>(length);
}

} // namespace OVLogging
