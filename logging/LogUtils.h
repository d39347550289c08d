#pragma once
// Small helpers shared by the logging library.
#include <windows.h>

#include <cstdint>
#include <string>

namespace OVLogging
{

// Lower-cases A to Z in place and leaves every other character as it is, whatever the locale.
void MakeLower(wchar_t* text);
void MakeLower(std::wstring& text);

// Stores the value only when key and out are given and the value is a REG_DWORD.
bool ReadRegDword(HKEY key, const wchar_t* valueName, std::uint32_t* out);

// Replaces out only when the value is a REG_SZ that could be read.
bool ReadRegString(HKEY key, const wchar_t* valueName, std::wstring& out);

// File name, without folder and extension, of the module that holds the logging code (the
// host executable's when that module cannot be found).
void GetOwnModuleBaseName(std::wstring& out);

} // namespace OVLogging
