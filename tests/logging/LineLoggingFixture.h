#pragma once
// A module object of the test's own, configured through the logging key of this process's
// executable and writing to a log file in a fresh folder.
#include "LogFileText.h"
#include "LogFunction.h"
#include "LogModule.h"
#include "LogSourceFile.h"
#include "LoggingTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace ZvLoggingTest
{

const std::wstring LoggingRoot = L"Software\\ZV\\OV\\Logging";

// The executable key of the running test program.
std::wstring ExecutableKey();

class LineLogging : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The root key's values; the log file is the fixture's own.
    void Configure(std::uint32_t categories, std::uint32_t options, std::uint32_t level = 15);
    // Built at the first use, after the registry is configured; named "Core".
    OVLogging::CLogModule& Module();
    std::wstring Log() const { return ReadLogFile(m_logPath); }

    ZvTest::TempFolder m_folder;
    std::wstring m_logPath;
    OVLogging::ErrorTextFunction m_errorTextCallback = nullptr;
    std::unique_ptr<OVLogging::CLogModule> m_module;
    OVLogging::CLogSourceFile m_sourceFile{L".\\Core.cpp"};
};

} // namespace ZvLoggingTest
