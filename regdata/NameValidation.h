#pragma once

#include <string>

// A model becomes a file name, and a serial number an ini key and part of a task name; both
// come from the command line. These say whether a text can take that role without naming
// another file, another key or a device.

// False for an empty name, a path or wildcard character, a control character, "." or "..",
// a trailing blank or dot, and a device name such as CON, COM1 or LPT with a superscript three
// (with or without extension).
bool IsUsableModelName(const std::wstring& model);

// False for a path or wildcard character, a control character or "=", a leading "[" or ";", and
// a leading or trailing blank.
bool IsUsableSerialNumber(const std::wstring& serialNumber);
