#pragma once
// Function-scope log objects.
#include <cstdint>
#include <string>

namespace OVLogging
{

class CLogModule;
class CLogSourceFile;

// The function-scope log object: what a function's lines are made of, as the line-logging
// core reads and changes it.
class CLogFunction
{
public:
    enum ScopeState : std::int32_t
    {
        StateNormal = 0,
        StateUnhandledException = 1,
    };

    virtual ~CLogFunction() = default;
    CLogFunction(const CLogFunction&) = delete;
    CLogFunction& operator=(const CLogFunction&) = delete;

    // The text to write; with split, the name is cut to its last two "::" parts and the class
    // and method names are set.
    const wchar_t* GetDisplayText(bool split);
    void GetExitSuffix(std::uint32_t logOptions, std::wstring& text) const;

    // 0 means success; a non-zero code at exit is followed by its error text.
    std::int32_t ResultCode = 0;
    CLogSourceFile* SourceFile = nullptr;
    std::int32_t State = StateNormal;
    std::int32_t CurrentLine = 0;
    // Null: the scope logs nothing.
    CLogModule* Module = nullptr;
    const wchar_t* FunctionName = nullptr;
    std::int64_t EntryCounter = 0;
    std::wstring Accumulator;
    std::wstring ClassName;
    std::wstring MethodName;

protected:
    CLogFunction() = default;
};

} // namespace OVLogging
