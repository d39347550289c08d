#pragma once
// The runtime's clock of the test program at a time before 1970, which has no local form.
#include "ImportPatch.h"

namespace ZvTest
{

class UnreadableLocalTime
{
public:
    UnreadableLocalTime();
    bool Applied() const { return m_clock.Applied(); }

private:
    ImportPatch m_clock;
};

} // namespace ZvTest
