#pragma once
// Makes a use after free visible: an object lives in pages of its own, which its release leaves
// reserved but out of reach. A vectored handler counts each later touch and lets it go ahead,
// so the code under test runs on and the test reads the count.
#include <windows.h>

#include <cstddef>

namespace ZvTest
{

class ReleasedMemoryWatch
{
public:
    ReleasedMemoryWatch();
    ~ReleasedMemoryWatch();
    ReleasedMemoryWatch(const ReleasedMemoryWatch&) = delete;
    ReleasedMemoryWatch& operator=(const ReleasedMemoryWatch&) = delete;

    // One object at a time; null when one is held already.
    void* Allocate(size_t size);
    void Release(void* object);
    int TouchesAfterRelease() const { return m_touches; }

private:
    static LONG CALLBACK OnException(EXCEPTION_POINTERS* exception);
    bool Covers(ULONG_PTR address) const;

    void* m_handler = nullptr;
    BYTE* m_pages = nullptr;
    size_t m_size = 0;
    bool m_released = false;
    int m_touches = 0;
};

} // namespace ZvTest
