#pragma once
// While it lives, the test program's code reads the given text as the process command line:
// a stand-in for GetCommandLineW in the program's import table.
#include "ImportPatch.h"

#include <windows.h>

#include <string>

namespace ZvTest
{

class CommandLineStandIn
{
public:
    explicit CommandLineStandIn(const std::wstring& text)
        : m_patch(GetModuleHandleW(nullptr), "kernel32.dll", "GetCommandLineW",
                  reinterpret_cast<void*>(&StandIn))
    {
        Text() = text;
    }
    CommandLineStandIn(const CommandLineStandIn&) = delete;
    CommandLineStandIn& operator=(const CommandLineStandIn&) = delete;

    bool Applied() const { return m_patch.Applied(); }

private:
    static std::wstring& Text()
    {
        static std::wstring text;
        return text;
    }
    static LPWSTR WINAPI StandIn() { return &Text()[0]; }

    ImportPatch m_patch;
};

} // namespace ZvTest
