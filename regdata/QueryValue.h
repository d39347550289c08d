#pragma once

#include <string>

// A value as it may stand in the registration URL's query: "%", "&", "#", "+" and the control
// characters become "%" and two upper-case hexadecimal digits, so that no value can add, drop or
// alter a key. Everything else, blanks included, stays as it is.
std::wstring EscapeQueryValue(const std::wstring& value);
