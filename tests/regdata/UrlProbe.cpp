// Builds the registration URL from its own command line as the main dialog does, chooses a
// country when ZV_PROBE_SET_COUNTRY says so, and prints the record with the URL as GetUrl gives
// it, as "<name>=[<value>]" lines.
#include "RecordFields.h"
#include "TestSupport.h"
#include "UrlProbeSupport.h"

#include <windows.h>

namespace
{

// Kept out of the command line, so that the record sees exactly the switches under test.
const wchar_t kSetCountryVariable[] = L"ZV_PROBE_SET_COUNTRY";
const DWORD kCountryCapacity = 64;

std::wstring Line(const std::wstring& name, const std::wstring& value)
{
    return name + L"=[" + value + L"]\n";
}

std::wstring Report(const std::wstring& prefix, CRegistrationData& record)
{
    std::wstring text;
    for (const auto& [name, value] : ZvTest::RecordFields(record))
        text += Line(prefix + name, value);
    std::wstring encodedUrl;
    record.GetUrl(encodedUrl);
    return text + Line(prefix + L"encodedUrl", encodedUrl);
}

std::wstring OsDisplayNameReport(const CRegistrationData& record)
{
    // On a copy: composing the name may change the record's 32-bit flag.
    CRegistrationData copy;
    copy = record;
    wchar_t displayName[256] = {};
    copy.GetOsDisplayName(displayName);
    return Line(L"osDisplayName", displayName) +
           Line(L"osDisplayNameIs32Bit", copy.m_is32Bit ? L"1" : L"0");
}

} // namespace

int wmain()
{
    CRegistrationData record;
    record = CRegistrationData(OVUtils::CCommandLine());
    record.BuildUrl();
    std::wstring text = Report(L"", record) + OsDisplayNameReport(record);

    record.BuildUrl();
    text += Line(L"secondUrl", record.m_url);

    wchar_t country[kCountryCapacity] = {};
    if (GetEnvironmentVariableW(kSetCountryVariable, country, kCountryCapacity) != 0)
    {
        record.SetCountry(country);
        text += Report(ZvTest::kRebuilt, record);
    }
    ZvTest::WriteOutput(text);
    return 0;
}
