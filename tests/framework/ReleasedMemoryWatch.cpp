#include "ReleasedMemoryWatch.h"

namespace ZvTest
{

namespace
{

ReleasedMemoryWatch* g_watch = nullptr;
constexpr ULONG kFirstHandler = 1;
// ExceptionInformation[1] of an access violation: the address that was reached for.
constexpr DWORD kAddressIndex = 1;

} // namespace

ReleasedMemoryWatch::ReleasedMemoryWatch()
{
    g_watch = this;
    m_handler = AddVectoredExceptionHandler(kFirstHandler, &OnException);
}

ReleasedMemoryWatch::~ReleasedMemoryWatch()
{
    RemoveVectoredExceptionHandler(m_handler);
    g_watch = nullptr;
    if (m_pages != nullptr)
        VirtualFree(m_pages, 0, MEM_RELEASE);
}

void* ReleasedMemoryWatch::Allocate(size_t size)
{
    if (m_pages != nullptr)
        return nullptr;
    m_pages =
        static_cast<BYTE*>(VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    m_size = size;
    m_released = false;
    return m_pages;
}

void ReleasedMemoryWatch::Release(void* object)
{
    DWORD previous = 0;
    if (object == m_pages && VirtualProtect(m_pages, m_size, PAGE_NOACCESS, &previous))
        m_released = true;
}

bool ReleasedMemoryWatch::Covers(ULONG_PTR address) const
{
    const auto start = reinterpret_cast<ULONG_PTR>(m_pages);
    return m_released && address >= start && address < start + m_size;
}

LONG CALLBACK ReleasedMemoryWatch::OnException(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD* record = exception->ExceptionRecord;
    ReleasedMemoryWatch* watch = g_watch;
    if (watch == nullptr || record->ExceptionCode != EXCEPTION_ACCESS_VIOLATION ||
        record->NumberParameters <= kAddressIndex ||
        !watch->Covers(record->ExceptionInformation[kAddressIndex]))
        return EXCEPTION_CONTINUE_SEARCH;
    ++watch->m_touches;
    DWORD previous = 0;
    VirtualProtect(watch->m_pages, watch->m_size, PAGE_READWRITE, &previous);
    watch->m_released = false;
    return EXCEPTION_CONTINUE_EXECUTION;
}

} // namespace ZvTest
