#include "Win32Exception.h"

namespace OVUtils
{
namespace
{

const wchar_t DescriptionWin32Exception[] = L"Win32 exception";
const wchar_t DescriptionAccessViolation[] = L"Access violation";
const wchar_t DescriptionDivisionByZero[] = L"Division by zero";

const ULONG_PTR WriteAccess = 1;

const wchar_t* DescriptionOf(DWORD code)
{
    switch (code)
    {
    case EXCEPTION_ACCESS_VIOLATION:
        return DescriptionAccessViolation;
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
        return DescriptionDivisionByZero;
    default:
        return DescriptionWin32Exception;
    }
}

} // namespace

std::atomic<std::int32_t> CWin32Exception::s_nLiveObjects{0};

CWin32Exception::CWin32Exception(const EXCEPTION_RECORD& record)
    : m_description(DescriptionOf(record.ExceptionCode)),
      m_exceptionAddress(record.ExceptionAddress), m_exceptionCode(record.ExceptionCode)
{
    ++s_nLiveObjects;
}

// The std::exception part carries no text, so it is built afresh rather than copied.
CWin32Exception::CWin32Exception(const CWin32Exception& other)
    : std::exception(), m_description(other.m_description),
      m_exceptionAddress(other.m_exceptionAddress), m_exceptionCode(other.m_exceptionCode)
{
    ++s_nLiveObjects;
}

CWin32Exception::~CWin32Exception()
{
    --s_nLiveObjects;
}

const wchar_t* CWin32Exception::GetDescription() const
{
    return m_description;
}

void CWin32Exception::TranslateSE(unsigned int code, EXCEPTION_POINTERS* pointers)
{
    if (code != EXCEPTION_ACCESS_VIOLATION)
        throw CWin32Exception(*pointers->ExceptionRecord);
    throw CAccessViolation(*pointers->ExceptionRecord);
}

// A raised access-violation code may come without parameters; the record's unused ones are
// indeterminate.
CAccessViolation::CAccessViolation(const EXCEPTION_RECORD& record)
    : CWin32Exception(record),
      m_bWrite(record.NumberParameters > 0 && record.ExceptionInformation[0] == WriteAccess),
      m_inaccessibleAddress(record.NumberParameters > 1 ? record.ExceptionInformation[1] : 0)
{
}

CAccessViolation::CAccessViolation(const CAccessViolation& other)
    : CWin32Exception(other), m_bWrite(other.m_bWrite),
      m_inaccessibleAddress(other.m_inaccessibleAddress)
{
}

CAccessViolation::~CAccessViolation() = default;

} // namespace OVUtils
