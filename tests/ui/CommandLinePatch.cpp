#include "CommandLinePatch.h"

namespace ZvTest
{
namespace
{

std::wstring g_commandLine;

} // namespace

CommandLinePatch::CommandLinePatch(std::wstring commandLine)
    : m_patch(GetModuleHandleW(nullptr), "kernel32.dll", "GetCommandLineW",
              reinterpret_cast<void*>(&FakeGetCommandLineW))
{
    g_commandLine = std::move(commandLine);
}

CommandLinePatch::~CommandLinePatch() = default;

LPWSTR WINAPI CommandLinePatch::FakeGetCommandLineW()
{
    return g_commandLine.data();
}

} // namespace ZvTest
