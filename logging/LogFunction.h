#pragma once
// Function-scope log objects: the entry line when a logged function starts, message lines while
// it runs, the exit line when it is left, normally or by an exception.
#include <windows.h>

#include <cstdarg>
#include <cstdint>
#include <string>

namespace OVLogging
{

class CLogModule;
class CLogSourceFile;

// Saves the thread's last-error code and sets it back, so logging never changes the code that
// the logged function sees.
class CLastErrorRestore
{
public:
    CLastErrorRestore() : SavedError(GetLastError()) {}
    virtual ~CLastErrorRestore() { SetLastError(SavedError); }
    CLastErrorRestore(const CLastErrorRestore&) = delete;
    CLastErrorRestore& operator=(const CLastErrorRestore&) = delete;

    DWORD SavedError;
};

// A logged function's local log object. Its constructor writes the entry line and its
// destructor the exit line; the core (the module's line entries) reads and changes its fields.
class CLogFunction
{
public:
    enum ScopeState : std::int32_t
    {
        StateNormal = 0,
        StateUnhandledException = 1,
    };

    CLogFunction(CLogModule* module, CLogSourceFile* sourceFile, const wchar_t* functionName,
                 int line, int initialResultCode, bool unhandledException);
    virtual ~CLogFunction();
    CLogFunction(const CLogFunction&) = delete;
    CLogFunction& operator=(const CLogFunction&) = delete;

    void LogEntry(CLogModule* module, CLogSourceFile* sourceFile, const wchar_t* functionName,
                  int line, int initialResultCode, bool unhandledException,
                  const wchar_t* parameterFormat, ...);
    void LogEntryV(CLogModule* module, CLogSourceFile* sourceFile, const wchar_t* functionName,
                   int line, int initialResultCode, bool unhandledException,
                   const wchar_t* parameterFormat, va_list arguments);

    // A text that is not final waits for the next final text of this scope.
    void LogSimpleString(std::uint32_t category, int line, const wchar_t* text, bool final);
    // The message lines of the logged function.
    void LogFormattedString(std::uint32_t category, int line, const wchar_t* format, ...);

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
    // For a derived scope that writes its own entry line.
    CLogFunction() = default;
};

template <class T> class CLogFunctionT;

// A scope for a function that returns an int: its entry line shows the parameters, and a
// "Return: %d" line precedes its exit line.
template <> class CLogFunctionT<int> : public CLogFunction
{
public:
    using ReturnValueLoggerFunction = void (*)(CLogFunction* scope, int value);

    CLogFunctionT(ReturnValueLoggerFunction returnValueLogger, CLogModule* module,
                  CLogSourceFile* sourceFile, const wchar_t* functionName, int line,
                  int initialResultCode, bool unhandledException, const wchar_t* parameterFormat,
                  ...);
    ~CLogFunctionT() override;

    // Logs the value and makes it the scope's result code.
    static void LogReturnValue(CLogFunction* scope, int value);

    int ReturnValue = 0;
    ReturnValueLoggerFunction ReturnValueLogger = nullptr;
};

} // namespace OVLogging
