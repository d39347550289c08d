#pragma once

#include <windows.h>

// What the running system reports about itself, gathered in one step so that the display name
// can be composed, and tested, for editions this machine cannot report.
struct OsSystemReport
{
    OSVERSIONINFOEXW version;
    WORD processorArchitecture;
    DWORD productType; // from GetProductInfo; 0 (undefined) when the system cannot tell
    bool mediaCenter;
    bool starter;
    bool serverR2;
};

// Capacity of a display-name buffer, terminator included.
constexpr size_t kOsDisplayNameCapacity = 256;

// False when the system reports no version record at all.
bool ReadOsSystemReport(OsSystemReport& report);

// Writes the display name into a buffer of kOsDisplayNameCapacity characters, empty on entry,
// and sets or clears is32Bit where the edition tells the architecture.
void ComposeOsDisplayName(const OsSystemReport& report, wchar_t* displayName, bool& is32Bit);
