#pragma once
// The test suite's external monitor: an in-process COM server that records every call it gets.
#include <windows.h>

namespace ZvTestMonitor
{

// Two monitor classes served by the one library; each records under its own letter.
// {5B0E6C2A-1D3F-4E8A-9C71-0A1B2C3D4E01}
constexpr CLSID ClsidA = {
    0x5B0E6C2A, 0x1D3F, 0x4E8A, {0x9C, 0x71, 0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x01}};
// {5B0E6C2A-1D3F-4E8A-9C71-0A1B2C3D4E02}
constexpr CLSID ClsidB = {
    0x5B0E6C2A, 0x1D3F, 0x4E8A, {0x9C, 0x71, 0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x02}};

constexpr wchar_t LibraryName[] = L"zvtestmonitor.dll";

// Exported by the library: the calls recorded since the last call, one a line, and forgets them.
using TakeCallsFunction = const wchar_t* (*)();
constexpr char TakeCallsExport[] = "TestMonitorTakeCalls";

} // namespace ZvTestMonitor
