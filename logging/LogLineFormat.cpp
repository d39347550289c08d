// The prefix, tags and indentation of a log line, and its way to the debugger and the log file.
#include "LogBits.h"
#include "LogClock.h"
#include "LogModule.h"
#include "LogText.h"

#include <ctime>
#include <cwchar>

namespace OVLogging
{
namespace
{

// The counter column shows ten digits of the microseconds.
constexpr std::int64_t CounterColumnModulus = 10000000000LL;
constexpr std::int64_t MicrosecondsPerMillisecond = 1000;
constexpr wchar_t NoLineNumber[] = L"      ";
constexpr wchar_t LineBreak[] = L"\r\n";

struct CategoryTag
{
    std::uint32_t mask;
    const wchar_t* text;
    // A formatted tag shows the four bits at this shift; the others are plain texts.
    bool formatted;
    unsigned shift;
};

// The order of the tags on a line, which is not the order of their bits.
constexpr CategoryTag CategoryTags[] = {
    {Category::Exception, L"(EX) ", false, 0},
    {Category::Error, L"(##) ", false, 0},
    {Category::Warning, L"(WN) ", false, 0},
    {Category::Header, L"(++) ", false, 0},
    {Category::Information, L"(I%d) ", true, 0},
    {Category::State, L"(ST) ", false, 0},
    {Category::Debug, L"(DB) ", false, 0},
    {Category::FunctionEntry, L"(->) ", false, 0},
    {Category::FunctionExit, L"(<-) ", false, 0},
    {Category::ErrorText, L"(**) ", false, 0},
    {Category::Lock, L"(LK) ", false, 0},
    {Category::EntryParameters, L"(IP) ", false, 0},
    {Category::ModuleMask, L"(M%d) ", true, Category::ModuleShift},
};

} // namespace

void CLogModule::GetDateTimeStamps(bool compact, std::wstring& date, std::wstring& time)
{
    const __time64_t now = _time64(nullptr);
    std::tm local;
    if (_localtime64_s(&local, &now) != 0)
        return;
    if (std::wcsftime(Scratch, ScratchLength, compact ? L"%Y%m%d" : L"%Y/%m/%d ", &local) > 0)
        date += Scratch;
    if (std::wcsftime(Scratch, ScratchLength, compact ? L"%H%M%S" : L"%H:%M:%S ", &local) > 0)
        time += Scratch;
}

void CLogModule::BuildLinePrefix(std::uint32_t logOptions, std::uint32_t category, int lineNumber,
                                 std::wstring& prefix)
{
    prefix.clear();
    const bool compact = (logOptions & Option::CompactDateTime) != 0;
    if (logOptions & (Option::Date | Option::Time))
    {
        std::wstring date;
        std::wstring time;
        GetDateTimeStamps(compact, date, time);
        if (logOptions & Option::Date)
            prefix += date;
        if (logOptions & Option::Time)
            prefix += time;
    }
    if (logOptions & Option::CounterAndLineNumber)
    {
        if (compact)
            prefix += L':';
        FormatInto(Scratch, ScratchLength, L"%10.10I64d ",
                   GetElapsedMicroseconds(0) % CounterColumnModulus);
        prefix += Scratch;
    }
    if (logOptions & Option::Delay)
    {
        FormatInto(Scratch, ScratchLength, L"(%6.6I64d ms) ",
                   GetElapsedMicroseconds(LastLineCounter) / MicrosecondsPerMillisecond);
        prefix += Scratch;
    }
    if (logOptions & Option::ProcessId)
        prefix += ProcessIdPrefix;
    if (logOptions & Option::ThreadId)
    {
        FormatInto(Scratch, ScratchLength, L"{tid: 0x%04X} ",
                   static_cast<unsigned>(GetCurrentThreadId()));
        prefix += Scratch;
    }
    if (logOptions & Option::CounterAndLineNumber)
    {
        if (lineNumber != 0)
        {
            FormatInto(Scratch, ScratchLength, L"%04d: ", lineNumber);
            prefix += Scratch;
        }
        else
            prefix += NoLineNumber;
    }
    for (const CategoryTag& tag : CategoryTags)
    {
        if ((category & tag.mask) == 0)
            continue;
        if (!tag.formatted)
        {
            prefix += tag.text;
            continue;
        }
        FormatInto(Scratch, ScratchLength, tag.text,
                   static_cast<int>((category >> tag.shift) & Category::InfoLevelMask));
        prefix += Scratch;
    }
}

std::wstring* CLogModule::LineIndentation() const
{
    if (Settings && Settings->LogFile != nullptr)
        return &Settings->LogFile->Indentation;
    if (CRegValues* values = RegValues())
        return &values->DefaultIndentation;
    return nullptr;
}

void CLogModule::EmitLine(CLogSettings* settings, std::uint32_t category, int lineNumber,
                          const wchar_t* text)
{
    if (settings == nullptr)
        return;
    const std::uint32_t logOptions = settings->LogOptions;
    std::wstring prefix;
    BuildLinePrefix(logOptions, category, lineNumber, prefix);
    if ((category & Category::DebuggerEcho) || (logOptions & Option::DebuggerEcho))
    {
        const std::wstring* indentation = LineIndentation();
        OutputDebugStringW(prefix.c_str());
        OutputDebugStringW(indentation != nullptr ? indentation->c_str() : L"");
        OutputDebugStringW(text != nullptr ? text : L"");
        OutputDebugStringW(LineBreak);
    }
    if (*settings->GetLogFileName() != L'\0')
        WriteLine(settings, prefix.c_str(), text);
    // Taken after the write, so the next delay measures from the end of this line.
    if (logOptions & Option::Delay)
        LastLineCounter = ReadPerformanceCounter();
}

} // namespace OVLogging
