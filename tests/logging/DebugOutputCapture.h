#pragma once
// Records what the running thread sends to the debugger, inside the test process.
#include <windows.h>

#include <string>
#include <vector>

namespace ZvLoggingTest
{

// OutputDebugStringW raises 0x40010006 with the text in the ANSI code page; a vectored handler
// sees it first, records it and lets the system go on. Only the constructing thread's texts are
// kept, so tests running other threads or other programs do not mix in.
class DebugOutputCapture
{
public:
    DebugOutputCapture();
    ~DebugOutputCapture();
    DebugOutputCapture(const DebugOutputCapture&) = delete;
    DebugOutputCapture& operator=(const DebugOutputCapture&) = delete;

    // One entry per OutputDebugStringW call, in order.
    std::vector<std::string> Calls() const;
    // All calls joined.
    std::string Text() const;
    void Clear();

private:
    static LONG CALLBACK Handler(EXCEPTION_POINTERS* pointers);

    PVOID m_handler = nullptr;
    DWORD m_threadId = 0;
    mutable CRITICAL_SECTION m_lock;
    std::vector<std::string> m_calls;
};

} // namespace ZvLoggingTest
