#pragma once
// Gives the test program a command line of the test's choosing: GetCommandLineW is replaced in
// the program's import table, so everything that reads the process command line sees it.
#include "ImportPatch.h"

#include <string>

namespace ZvTest
{

class CommandLinePatch
{
public:
    explicit CommandLinePatch(std::wstring commandLine);
    ~CommandLinePatch();
    CommandLinePatch(const CommandLinePatch&) = delete;
    CommandLinePatch& operator=(const CommandLinePatch&) = delete;

    bool Applied() const { return m_patch.Applied(); }

private:
    static LPWSTR WINAPI FakeGetCommandLineW();
    ImportPatch m_patch;
};

} // namespace ZvTest
