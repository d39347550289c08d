#pragma once
// The bits of "LogCategories" (a line's category) and of "LogOptions" that the line writer acts on.
#include <cstdint>

namespace OVLogging
{

namespace Category
{
// Level of an information line; always set in a record's LogCategories.
constexpr std::uint32_t InfoLevelMask = 0xF;
constexpr std::uint32_t Information = 0x10;
constexpr std::uint32_t Exception = 0x20;
constexpr std::uint32_t Warning = 0x40;
constexpr std::uint32_t Error = 0x80;
constexpr std::uint32_t State = 0x100;
constexpr std::uint32_t Debug = 0x200;
constexpr std::uint32_t FunctionEntry = 0x400;
constexpr std::uint32_t FunctionExit = 0x800;
constexpr std::uint32_t ModuleMask = 0xF000;
constexpr unsigned ModuleShift = 12;
constexpr std::uint32_t Lock = 0x2000000;
constexpr std::uint32_t EntryParameters = 0x4000000;
constexpr std::uint32_t EntryWithParameters = FunctionEntry | EntryParameters;
constexpr std::uint32_t DebuggerEcho = 0x8000000;
constexpr std::uint32_t ReturnValue = 0x10000000;
constexpr std::uint32_t ErrorText = 0x20000000;
constexpr std::uint32_t Header = 0x40000000;
} // namespace Category

namespace Option
{
// Size limit of a log file in units of 1024 bytes; 0 means no limit.
constexpr std::uint32_t SizeLimitMask = 0xFFFF;
constexpr std::uint32_t CreateAnew = 0x10000;
constexpr std::uint32_t UniqueName = 0x20000;
// Both together: at the size limit, start a new uniquely named file instead of stopping.
constexpr std::uint32_t RollOver = CreateAnew | UniqueName;
constexpr std::uint32_t DebuggerEcho = 0x80000;
constexpr std::uint32_t ModuleWalk = 0x100000;
constexpr std::uint32_t Indent = 0x200000;
constexpr std::uint32_t Duration = 0x400000;
constexpr std::uint32_t CompactDateTime = 0x800000;
constexpr std::uint32_t Date = 0x1000000;
constexpr std::uint32_t Time = 0x2000000;
constexpr std::uint32_t ProcessId = 0x4000000;
constexpr std::uint32_t ThreadId = 0x8000000;
constexpr std::uint32_t Delay = 0x10000000;
// One bit for both the microsecond counter and the line-number column.
constexpr std::uint32_t CounterAndLineNumber = 0x20000000;
} // namespace Option

} // namespace OVLogging
