#include "UnreadableLocalTime.h"

#include <time.h>

namespace ZvTest
{
namespace
{

__time64_t __cdecl TimeBefore1970(__time64_t* out)
{
    if (out != nullptr)
        *out = -1;
    return -1;
}

} // namespace

UnreadableLocalTime::UnreadableLocalTime()
    : m_clock(GetModuleHandleW(nullptr), "msvcrt.dll", "_time64",
              reinterpret_cast<void*>(&TimeBefore1970))
{
}

} // namespace ZvTest
