#pragma once
// Reading a log file back as the UTF-16 text it holds.
#include <string>
#include <vector>

namespace ZvLoggingTest
{

// Every byte of the file, two to a character, with nothing taken away (a byte-order mark would
// stay); empty when the file cannot be read.
std::wstring ReadLogFile(const std::wstring& path);

// The lines of a log text, each without its line break.
std::vector<std::wstring> Lines(const std::wstring& log);

// The number of bytes, or -1 when the file does not exist.
long long FileSize(const std::wstring& path);

} // namespace ZvLoggingTest
