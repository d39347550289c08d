#include "LineLoggingFixture.h"

#include <shlwapi.h>

namespace ZvLoggingTest
{

std::wstring ExecutableKey()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return LoggingRoot + L"\\" + PathFindFileNameW(path);
}

void LineLogging::SetUp()
{
    ZvTest::DeleteRegistryTree(HKEY_CURRENT_USER, LoggingRoot);
    m_logPath = m_folder.Path() + L"core.log";
}

void LineLogging::TearDown()
{
    m_module.reset();
    ZvTest::DeleteRegistryTree(HKEY_CURRENT_USER, LoggingRoot);
}

void LineLogging::Configure(std::uint32_t categories, std::uint32_t options, std::uint32_t level)
{
    SetDword(LoggingRoot, L"LogCategories", categories);
    SetDword(LoggingRoot, L"LogOptions", options);
    SetDword(LoggingRoot, L"LogInfoDetailLevel", level);
    SetText(LoggingRoot, L"LogFileName", m_logPath);
}

OVLogging::CLogModule& LineLogging::Module()
{
    if (!m_module)
        m_module = std::make_unique<OVLogging::CLogModule>("Core", L"Dec 26 2026", L"09:00:00",
                                                           m_errorTextCallback, 30);
    return *m_module;
}

} // namespace ZvLoggingTest
