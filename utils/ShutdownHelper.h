#pragma once

#include <windows.h>

#include <string>

namespace OVUtils
{

// The window message by which the suite asks the dialogs of one product model to close.
class CShutdownHelper
{
public:
    // Every process that registers it for the same model gets the same number; 0 when the
    // registration fails (a name of more than 255 characters, for one).
    static UINT GetWmShutdownMessage(std::wstring modelName);
};

} // namespace OVUtils
