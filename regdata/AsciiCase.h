#pragma once

#include <string>

// Letter case changes that touch only A to Z and a to z, whatever the process locale says:
// country codes, switch values and edition names must come out the same on every system.
std::wstring ToLowerAscii(std::wstring text);
std::wstring ToUpperAscii(std::wstring text);
