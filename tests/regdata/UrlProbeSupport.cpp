#include "UrlProbeSupport.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace ZvTest
{
namespace
{

std::optional<std::wstring> ReadEnvironmentVariable(const std::wstring& name)
{
    DWORD size = GetEnvironmentVariableW(name.c_str(), nullptr, 0);
    if (size == 0)
        return std::nullopt;
    std::vector<wchar_t> value(size);
    DWORD length = GetEnvironmentVariableW(name.c_str(), value.data(), size);
    return std::wstring(value.data(), length);
}

} // namespace

ProbeReport RunUrlProbe(const std::wstring& arguments)
{
    RegistrationProbeFolder host(L"urlprobe.exe", L"urlprobe.exe");
    EXPECT_TRUE(host.AddCopy(L"zvquorelUI.dll", L"zvquorelUI.dll"));
    return host.Run(arguments);
}

std::wstring Query(ProbeReport& report, const std::wstring& prefix)
{
    const std::wstring& base = report[L"baseUrl"];
    const std::wstring& url = report[prefix + L"url"];
    if (url.compare(0, base.size(), base) != 0)
        return L"<the URL does not begin with the base URL: " + url + L">";
    return url.substr(base.size());
}

std::wstring OsKey(ProbeReport& report)
{
    return L"&operating_system_2=" + report[L"osCode"];
}

ScopedEnvironmentVariable::ScopedEnvironmentVariable(const std::wstring& name,
                                                     const std::wstring& value)
    : m_name(name), m_previous(ReadEnvironmentVariable(name))
{
    SetEnvironmentVariableW(name.c_str(), value.c_str());
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable()
{
    SetEnvironmentVariableW(m_name.c_str(), m_previous ? m_previous->c_str() : nullptr);
}

} // namespace ZvTest
