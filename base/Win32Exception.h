#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <exception>

namespace OVUtils
{

// A structured exception (a fault such as an access violation) carried as an ordinary exception,
// so that code protecting itself against faults can catch it in an ordinary handler.
class CWin32Exception : public std::exception
{
public:
    explicit CWin32Exception(const EXCEPTION_RECORD& record);
    CWin32Exception(const CWin32Exception& other);
    virtual ~CWin32Exception();

    // "Win32 exception", "Access violation" or "Division by zero"; what() keeps the default text.
    virtual const wchar_t* GetDescription() const;

    void* GetAddress() const { return m_exceptionAddress; }
    DWORD GetCode() const { return m_exceptionCode; }

    // Has the signature of the runtime's structured-exception translator; always throws.
    [[noreturn]] static void TranslateSE(unsigned int code, EXCEPTION_POINTERS* pointers);

    // Objects of this class and of its derived classes alive in the process, on every thread:
    // positive exactly while such an exception is on its way or being handled.
    static std::atomic<std::int32_t> s_nLiveObjects;

private:
    const wchar_t* m_description;
    void* m_exceptionAddress;
    DWORD m_exceptionCode;
};

class CAccessViolation : public CWin32Exception
{
public:
    explicit CAccessViolation(const EXCEPTION_RECORD& record);
    CAccessViolation(const CAccessViolation& other);
    ~CAccessViolation() override;

    // False for a read and for an execution.
    bool IsWrite() const { return m_bWrite; }
    ULONG_PTR GetInaccessibleAddress() const { return m_inaccessibleAddress; }

private:
    bool m_bWrite;
    ULONG_PTR m_inaccessibleAddress;
};

} // namespace OVUtils
