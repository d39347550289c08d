#pragma once
// Runs the URL probe with an exact command line and reads its report.
#include "RegistrationProbeSupport.h"

#include <optional>
#include <string>

namespace ZvTest
{

// The report prefix of the record after the probe chose a country, as the invitation page does.
inline constexpr wchar_t kRebuilt[] = L"rebuilt.";

// Starts "urlprobe.exe arguments" in a folder of its own beside the library, whose file version
// the record reads.
ProbeReport RunUrlProbe(const std::wstring& arguments);

// The query of the URL field (of the record after the country change with kRebuilt): everything
// after the base URL.
std::wstring Query(ProbeReport& report, const std::wstring& prefix = L"");

// The operating-system key with the code the probe derived on the system it ran on.
std::wstring OsKey(ProbeReport& report);

// Sets an environment variable, which the probe inherits, for one scope.
class ScopedEnvironmentVariable
{
public:
    ScopedEnvironmentVariable(const std::wstring& name, const std::wstring& value);
    ~ScopedEnvironmentVariable();
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    std::wstring m_name;
    std::optional<std::wstring> m_previous;
};

} // namespace ZvTest
