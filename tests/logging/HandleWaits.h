#pragma once
// Counts the waits that the test program's code makes on one handle, through its import of
// WaitForSingleObject: a wait that times out shows as plainly as one that succeeds.
#include "ImportPatch.h"

#include <windows.h>

namespace ZvLoggingTest
{

class HandleWaits
{
public:
    explicit HandleWaits(HANDLE watched);
    ~HandleWaits();
    HandleWaits(const HandleWaits&) = delete;
    HandleWaits& operator=(const HandleWaits&) = delete;

    bool Applied() const { return m_patch.Applied(); }
    int Count() const;

private:
    ZvTest::ImportPatch m_patch;
};

} // namespace ZvLoggingTest
