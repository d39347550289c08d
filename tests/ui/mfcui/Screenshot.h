#pragma once
// A picture of a window as the screen shows it, saved as a PNG file for a person to look at.
#include <windows.h>

#include <string>

namespace MfcUiTest
{

// Copies the window's rectangle from the screen; false when it cannot be read or written.
bool SaveWindowPicture(HWND window, const std::wstring& path);

} // namespace MfcUiTest
