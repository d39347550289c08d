#include "DebugOutputCapture.h"

#include <atomic>
#include <cstring>

namespace ZvLoggingTest
{
namespace
{

constexpr DWORD DebugPrintCode = 0x40010006;

std::atomic<DebugOutputCapture*> s_capture{nullptr};

} // namespace

DebugOutputCapture::DebugOutputCapture() : m_threadId(GetCurrentThreadId())
{
    InitializeCriticalSection(&m_lock);
    s_capture = this;
    m_handler = AddVectoredExceptionHandler(1, Handler);
}

DebugOutputCapture::~DebugOutputCapture()
{
    RemoveVectoredExceptionHandler(m_handler);
    s_capture = nullptr;
    DeleteCriticalSection(&m_lock);
}

LONG CALLBACK DebugOutputCapture::Handler(EXCEPTION_POINTERS* pointers)
{
    const EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
    DebugOutputCapture* capture = s_capture;
    if (capture == nullptr || record.ExceptionCode != DebugPrintCode ||
        record.NumberParameters < 2 || GetCurrentThreadId() != capture->m_threadId)
        return EXCEPTION_CONTINUE_SEARCH;
    // The length counts the terminating NUL.
    const auto* text = reinterpret_cast<const char*>(record.ExceptionInformation[1]);
    const std::size_t length = strnlen(text, record.ExceptionInformation[0]);
    EnterCriticalSection(&capture->m_lock);
    capture->m_calls.emplace_back(text, length);
    LeaveCriticalSection(&capture->m_lock);
    return EXCEPTION_CONTINUE_SEARCH;
}

std::vector<std::string> DebugOutputCapture::Calls() const
{
    EnterCriticalSection(&m_lock);
    std::vector<std::string> calls = m_calls;
    LeaveCriticalSection(&m_lock);
    return calls;
}

std::string DebugOutputCapture::Text() const
{
    std::string text;
    for (const std::string& call : Calls())
        text += call;
    return text;
}

void DebugOutputCapture::Clear()
{
    EnterCriticalSection(&m_lock);
    m_calls.clear();
    LeaveCriticalSection(&m_lock);
}

} // namespace ZvLoggingTest
