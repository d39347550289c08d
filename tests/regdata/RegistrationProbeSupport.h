#pragma once
// Runs the registration probe from a folder of the test's own, beside a library of its choice.
#include "TestSupport.h"

#include <map>
#include <string>

namespace ZvTest
{

using ProbeReport = std::map<std::wstring, std::wstring>;

class RegistrationProbeFolder
{
public:
    // Copies a probe built beside the test program into a fresh folder under the given file name.
    explicit RegistrationProbeFolder(const std::wstring& probeName = L"regprobe.exe",
                                     const std::wstring& builtProbeName = L"regprobe.exe");

    // Copies a file built beside the test program into the folder under another name.
    bool AddCopy(const std::wstring& builtFileName, const std::wstring& nameInFolder);

    std::wstring ProbePath() const { return m_folder.Path() + m_probeName; }

    // Starts the probe with the command line "<probe name> <arguments>" and reads its report.
    ProbeReport Run(const std::wstring& arguments = L"") const;

private:
    TempFolder m_folder;
    std::wstring m_probeName;
};

} // namespace ZvTest
