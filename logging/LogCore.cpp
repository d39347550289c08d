// The line-logging core: from a function scope's call to a written line, with the module locked,
// the settings looked up, and any fault inside the line kept away from the logged function.
#include "CriticalSectionLock.h"
#include "LogBits.h"
#include "LogFunction.h"
#include "LogModule.h"
#include "LogSourceFile.h"
#include "StructuredExceptionGuard.h"
#include "Win32Exception.h"

#include <cstdio>
#include <exception>

namespace OVLogging
{
namespace
{

constexpr wchar_t IndentStep[] = L"  ";
constexpr std::size_t IndentStepLength = 2;

const wchar_t* SourceFileNameOf(const CLogFunction* scope)
{
    if (scope == nullptr || scope->SourceFile == nullptr)
        return nullptr;
    return scope->SourceFile->Name.c_str();
}

// Runs one step of a line. A structured exception raised inside it is reported to the debugger
// after the report's opening text; any exception ends the step. True when the step completed.
// The guard abandons the frames between a fault and itself without running their destructors,
// so every lock is taken outside it.
template <class Step> bool RunLineStep(const wchar_t* reportOpening, Step& step)
{
    try
    {
        OVUtils::CallTranslatingStructuredExceptions(step);
        return true;
    }
    catch (const OVUtils::CWin32Exception& exception)
    {
        OutputDebugStringW(reportOpening);
        OutputDebugStringW(exception.GetDescription());
        OutputDebugStringW(L")\r\n");
    }
    catch (const std::exception&)
    {
    }
    return false;
}

// False when the runtime's count rejects the format (a null format, for one).
bool FormatArguments(const wchar_t* format, va_list arguments, std::wstring& text)
{
    va_list counting;
    va_copy(counting, arguments);
    const int length = _vscwprintf(format, counting);
    va_end(counting);
    if (length < 0)
        return false;
    text.resize(static_cast<std::size_t>(length) + 1);
    vswprintf_s(&text[0], text.size(), format, arguments);
    text.resize(static_cast<std::size_t>(length));
    return true;
}

void ShortenBy(std::wstring& text, std::size_t count)
{
    text.resize(text.size() > count ? text.size() - count : 0);
}

} // namespace

// The critical section is held for the whole line, and the "RegValues" mutex that the settings
// lookup takes is released before it is left.
template <class LineWriter>
void CLogModule::RunModuleLine(const CLogFunction* scope, std::uint32_t category,
                               LineWriter writeLine)
{
    const DWORD callerLastError = GetLastError();
    CCriticalSectionLock lock(CriticalSection);
    CallerLastError = callerLastError;
    try
    {
        CLogSettings* settings = nullptr;
        if (IsEnabled(SourceFileNameOf(scope), category, &settings))
            writeLine(settings);
    }
    catch (const std::exception&)
    {
    }
    RegValuesBlock.Release();
}

void CLogModule::LogSimpleString(CLogFunction* scope, std::uint32_t category, const wchar_t* text,
                                 bool final)
{
    RunModuleLine(scope, category,
                  [&](CLogSettings* settings)
                  { InternalLogSimpleString(settings, scope, category, text, final); });
}

void CLogModule::LogFormattedString(CLogFunction* scope, std::uint32_t category,
                                    const wchar_t* format, va_list arguments)
{
    RunModuleLine(scope, category,
                  [&](CLogSettings* settings)
                  { InternalLogFormattedString(settings, scope, category, format, arguments); });
}

void CLogModule::InternalLogSimpleString(CLogSettings* settings, CLogFunction* scope,
                                         std::uint32_t category, const wchar_t* text, bool final)
{
    if (settings == nullptr)
        return;
    // An information line of level N needs a detail level of at least N.
    if ((category & Category::Information) &&
        settings->LogInfoDetailLevel < (category & Category::InfoLevelMask))
        return;
    CCriticalSectionLock lock(CriticalSection);
    auto step = [&] { WriteSimpleLine(*settings, scope, category, text, final); };
    RunLineStep(L"Exception Exit: InternalLogSimpleString (", step);
}

void CLogModule::InternalLogFormattedString(CLogSettings* settings, CLogFunction* scope,
                                            std::uint32_t category, const wchar_t* format,
                                            va_list arguments)
{
    if (settings == nullptr)
        return;
    CCriticalSectionLock lock(CriticalSection);
    std::wstring text;
    bool formatted = false;
    auto step = [&] { formatted = FormatArguments(format, arguments, text); };
    if (!RunLineStep(L"Exception Exit: InternalLogFormattedString (", step))
        return;
    if (!formatted)
    {
        // A dropped line takes along the texts that waited for it.
        if (scope != nullptr)
            scope->Accumulator.clear();
        return;
    }
    // The formatted text is written outside the guard: the simple path has its own, and takes
    // the critical section again.
    InternalLogSimpleString(settings, scope, category, text.c_str(), true);
}

void CLogModule::WriteSimpleLine(CLogSettings& settings, CLogFunction* scope,
                                 std::uint32_t category, const wchar_t* text, bool final)
{
    if (scope == nullptr)
    {
        EmitLine(&settings, category & settings.LogCategories, 0, text);
        return;
    }
    if (text != nullptr)
        scope->Accumulator += text;
    PrepareLogFile(&settings);
    if (!final)
        return;

    const bool entry = (category & Category::FunctionEntry) != 0;
    const bool exit = (category & Category::FunctionExit) != 0;
    std::wstring* indentation = settings.LogOptions & Option::Indent ? LineIndentation() : nullptr;
    if (exit)
    {
        scope->GetExitSuffix(settings.LogOptions, scope->Accumulator);
        if (indentation != nullptr)
            ShortenBy(*indentation, IndentStepLength);
    }
    const wchar_t* displayText = scope->GetDisplayText(entry || exit);
    EmitLine(&settings, category & settings.LogCategories, scope->CurrentLine, displayText);
    scope->Accumulator.clear();

    CExtMonitorSettings* monitor = ExtMonitor();
    if (monitor != nullptr && !monitor->Monitor)
        monitor = nullptr;
    if (entry)
    {
        if (monitor != nullptr)
        {
            monitor->SendEvent(CExtMonitorSettings::EventClassChanged, scope->ClassName.c_str());
            monitor->SendEvent(CExtMonitorSettings::EventMethodEntry, scope->MethodName.c_str());
        }
        if (indentation != nullptr)
            *indentation += IndentStep;
    }
    if (exit)
    {
        if (scope->ResultCode != 0)
            EmitErrorText(settings, static_cast<std::uint32_t>(scope->ResultCode));
        if (monitor != nullptr)
            monitor->SendEvent(CExtMonitorSettings::EventMethodExit, scope->MethodName.c_str());
    }
}

void CLogModule::EmitErrorText(CLogSettings& settings, std::uint32_t resultCode)
{
    std::wstring errorText;
    FormatErrorText(resultCode, ErrorTextCallback, errorText);
    if (!errorText.empty())
        EmitLine(&settings, settings.LogCategories & Category::ErrorText, 0, errorText.c_str());
}

} // namespace OVLogging
