#include "LogFunction.h"

#include "LogBits.h"
#include "LogClock.h"
#include "LogModule.h"
#include "LogText.h"
#include "Win32Exception.h"

#include <algorithm>
#include <exception>

namespace OVLogging
{
namespace
{

constexpr wchar_t ExceptionPendingMarker[] = L"   *** UNHANDLED EXCEPTION PENDING ***";
constexpr wchar_t UnhandledExceptionSuffix[] = L"(*unhandled exception*) ";
constexpr wchar_t NameSeparator[] = L"::";
constexpr std::size_t NameSeparatorLength = 2;
constexpr std::size_t DurationLength = 50;

// Start of the last "::" that ends at or before end, or npos.
std::size_t FindSeparatorBefore(const std::wstring& text, std::size_t end)
{
    if (end < NameSeparatorLength)
        return std::wstring::npos;
    return text.rfind(NameSeparator, end - NameSeparatorLength);
}

} // namespace

// Every caller passes 0 and false for the last two: a plain scope always starts with them.
CLogFunction::CLogFunction(CLogModule* module, CLogSourceFile* sourceFile,
                           const wchar_t* functionName, int line, int /*initialResultCode*/,
                           bool /*unhandledException*/)
{
    LogEntry(module, sourceFile, functionName, line, 0, false, nullptr);
}

CLogFunction::~CLogFunction()
{
    if (OVUtils::CWin32Exception::s_nLiveObjects.load() > 0)
    {
        LogSimpleString(Category::FunctionExit, 0, FunctionName, false);
        LogSimpleString(Category::FunctionExit, 0, ExceptionPendingMarker, true);
    }
    else
        LogSimpleString(Category::FunctionExit, 0, FunctionName, true);
}

void CLogFunction::LogEntry(CLogModule* module, CLogSourceFile* sourceFile,
                            const wchar_t* functionName, int line, int initialResultCode,
                            bool unhandledException, const wchar_t* parameterFormat, ...)
{
    va_list arguments;
    va_start(arguments, parameterFormat);
    LogEntryV(module, sourceFile, functionName, line, initialResultCode, unhandledException,
              parameterFormat, arguments);
    va_end(arguments);
}

void CLogFunction::LogEntryV(CLogModule* module, CLogSourceFile* sourceFile,
                             const wchar_t* functionName, int line, int initialResultCode,
                             bool unhandledException, const wchar_t* parameterFormat,
                             va_list arguments)
{
    Module = module;
    SourceFile = sourceFile;
    FunctionName = functionName;
    ResultCode = initialResultCode;
    CurrentLine = line;
    State = unhandledException ? StateUnhandledException : StateNormal;
    // The entry line with parameters goes to the module directly; it keeps the last error too.
    CLastErrorRestore lastError;
    try
    {
        EntryCounter = ReadPerformanceCounter();
        if (parameterFormat == nullptr || *parameterFormat == L'\0')
        {
            if (functionName != nullptr)
                LogSimpleString(Category::FunctionEntry, line, functionName, true);
        }
        else
        {
            Accumulator = functionName != nullptr ? functionName : L"";
            Accumulator += L", ";
            if (Module != nullptr)
                Module->LogFormattedString(this, Category::EntryWithParameters, parameterFormat,
                                           arguments);
        }
    }
    catch (const std::exception&)
    {
    }
    // An entry line that was filtered out or lost must not start the scope's next line.
    Accumulator.clear();
}

void CLogFunction::LogSimpleString(std::uint32_t category, int line, const wchar_t* text,
                                   bool final)
{
    CLastErrorRestore lastError;
    CurrentLine = line;
    if (Module != nullptr)
        Module->LogSimpleString(this, category, text, final);
}

void CLogFunction::LogFormattedString(std::uint32_t category, int line, const wchar_t* format, ...)
{
    CLastErrorRestore lastError;
    CurrentLine = line;
    if (Module == nullptr)
        return;
    va_list arguments;
    va_start(arguments, format);
    Module->LogFormattedString(this, category, format, arguments);
    va_end(arguments);
}

const wchar_t* CLogFunction::GetDisplayText(bool split)
{
    if (!split)
        return Accumulator.c_str();
    // Only the name is split; the parameters behind the first "," stay as they are.
    const std::size_t end = std::min(Accumulator.find(L','), Accumulator.size());
    const std::size_t last = FindSeparatorBefore(Accumulator, end);
    if (last == std::wstring::npos)
    {
        MethodName.assign(Accumulator, 0, end);
        ClassName.clear();
        return Accumulator.c_str();
    }
    const std::size_t methodStart = last + NameSeparatorLength;
    MethodName.assign(Accumulator, methodStart, end - methodStart);
    const std::size_t previous = FindSeparatorBefore(Accumulator, last);
    const std::size_t classStart =
        previous == std::wstring::npos ? 0 : previous + NameSeparatorLength;
    ClassName.assign(Accumulator, classStart, last - classStart);
    return Accumulator.c_str() + classStart;
}

void CLogFunction::GetExitSuffix(std::uint32_t logOptions, std::wstring& text) const
{
    if (logOptions & Option::Duration)
    {
        wchar_t duration[DurationLength];
        FormatInto(duration, DurationLength, L" (Dur: %I64d us) ",
                   GetElapsedMicroseconds(EntryCounter));
        text += duration;
    }
    if (State == StateUnhandledException)
        text += UnhandledExceptionSuffix;
}

CLogFunctionT<int>::CLogFunctionT(ReturnValueLoggerFunction returnValueLogger, CLogModule* module,
                                  CLogSourceFile* sourceFile, const wchar_t* functionName, int line,
                                  int initialResultCode, bool unhandledException,
                                  const wchar_t* parameterFormat, ...)
    : ReturnValueLogger(returnValueLogger)
{
    va_list arguments;
    va_start(arguments, parameterFormat);
    LogEntryV(module, sourceFile, functionName, line, initialResultCode, unhandledException,
              parameterFormat, arguments);
    va_end(arguments);
}

CLogFunctionT<int>::~CLogFunctionT()
{
    if (ReturnValueLogger != nullptr)
        ReturnValueLogger(this, ReturnValue);
}

void CLogFunctionT<int>::LogReturnValue(CLogFunction* scope, int value)
{
    if (scope == nullptr)
        return;
    scope->LogFormattedString(Category::ReturnValue, 0, L"Return: %d", value);
    scope->ResultCode = value;
}

} // namespace OVLogging
