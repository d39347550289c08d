#pragma once
// The framework's errors. They are ordinary C++ exceptions; the framework's window procedure
// stops them before they reach system code.
#include <new>
#include <stdexcept>

// A resource (string, template) that should exist does not.
class CResourceException : public std::runtime_error
{
public:
    explicit CResourceException(const char* what) : std::runtime_error(what) {}
};

// An operation that cannot be done on this object, such as binding a control that is missing.
class CNotSupportedException : public std::logic_error
{
public:
    explicit CNotSupportedException(const char* what) : std::logic_error(what) {}
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowResourceException();
[[noreturn]] void AfxThrowNotSupportedException();
