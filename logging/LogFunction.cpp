#include "LogFunction.h"

#include "LogBits.h"
#include "LogClock.h"
#include "LogText.h"

#include <algorithm>

namespace OVLogging
{
namespace
{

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

} // namespace OVLogging
