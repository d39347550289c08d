#include "RegistrationProbeSupport.h"

#include <gtest/gtest.h>

namespace ZvTest
{

RegistrationProbeFolder::RegistrationProbeFolder(const std::wstring& probeName,
                                                 const std::wstring& builtProbeName)
    : m_probeName(probeName)
{
    EXPECT_TRUE(CopyFileTo(BesideProgram(builtProbeName), ProbePath()));
}

bool RegistrationProbeFolder::AddCopy(const std::wstring& builtFileName,
                                      const std::wstring& nameInFolder)
{
    return CopyFileTo(BesideProgram(builtFileName), m_folder.Path() + nameInFolder);
}

ProbeReport RegistrationProbeFolder::Run(const std::wstring& arguments) const
{
    std::wstring commandLine = m_probeName;
    if (!arguments.empty())
        commandLine += L" " + arguments;
    ProcessResult result = RunProcess(ProbePath(), commandLine);
    EXPECT_TRUE(result.started && result.finished) << ToUtf8(commandLine);
    EXPECT_EQ(result.exitCode, 0u);

    ProbeReport report;
    std::size_t start = 0;
    while (start < result.output.size())
    {
        std::size_t end = result.output.find(L'\n', start);
        if (end == std::wstring::npos)
            end = result.output.size();
        std::wstring line = result.output.substr(start, end - start);
        std::size_t equals = line.find(L"=[");
        if (equals != std::wstring::npos && line.back() == L']')
            report[line.substr(0, equals)] = line.substr(equals + 2, line.size() - equals - 3);
        start = end + 1;
    }
    return report;
}

} // namespace ZvTest
