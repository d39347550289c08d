#include "RegistrationData.h"

#include "AsciiCase.h"
#include "OsDisplayName.h"
#include "QueryValue.h"

#include <algorithm>
#include <string_view>

namespace
{

// Serial numbers longer than this send their rest under a key of its own.
constexpr size_t kSerialIdLength = 10;
// The buffer sizes the locale is asked with; a longer answer counts as no answer.
constexpr int kCountryNameCapacity = 10;
constexpr int kLanguageNameCapacity = 5;
constexpr const wchar_t* kFallbackCountryCode = L"US";
// The only characters GetUrl encodes.
constexpr std::wstring_view kUrlCharactersToEncode = L" ";

// The registration site knows these countries under one code.
std::wstring MergeCountryCode(const std::wstring& countryCode)
{
    for (const wchar_t* merged : {L"ME", L"BA", L"CS", L"RS"})
    {
        if (countryCode == merged)
            return L"SP";
    }
    return countryCode;
}

std::wstring PercentCode(wchar_t character)
{
    wchar_t code[8] = {};
    _snwprintf(code, 7, L"%s%x", L"%", static_cast<unsigned>(character));
    return code;
}

} // namespace

void CRegistrationData::BuildUrl()
{
    m_url = m_baseUrl;
    if (m_valuesFromCommandLine)
    {
        m_safeLaunch = HasSwitch(L"safelaunch");
        m_rem = HasSwitch(L"rem");
        ReadInvitationSwitch();
        ReadReminderSwitch();
        ReadConnectionSwitch();
    }

    AppendKey(L"&pl=", TakeSwitchValue(L"pl", m_plValue));
    if (m_valuesFromCommandLine && !GetSwitchValue(L"lang", m_language))
        ReadLanguageFromLocale();
    AppendKey(L"&lang=", m_language);
    AppendKey(L"&service_id_cd=", TakeSwitchValue(L"serviceid", m_serviceId));
    if (m_valuesFromCommandLine)
        GetSwitchValue(L"SWVersion", m_softwareVersion);
    AppendKey(L"&version=", m_softwareVersion);

    wchar_t displayName[kOsDisplayNameCapacity] = {};
    GetOsDisplayName(displayName);
    if (m_valuesFromCommandLine)
        GetOsId();
    GetOsCode(displayName);
    AppendKey(L"&operating_system_2=", m_osCode);

    AppendCountry();
    AppendProductName();
    AppendKey(L"&modelID=", TakeSwitchValue(L"modelid", m_modelId));
    AppendSerialNumber();
}

void CRegistrationData::GetUrl(std::wstring& url)
{
    EncodeUrl(m_url, url);
}

void CRegistrationData::SetCountry(std::wstring countryCode)
{
    m_countryCode = countryCode;
    m_countryCodeLower = ToLowerAscii(countryCode);
    m_valuesFromCommandLine = false;
    BuildUrl();
}

void CRegistrationData::EncodeUrl(std::wstring text, std::wstring& encoded)
{
    // The text ends at its first null character.
    const std::wstring source(text.c_str());
    std::wstring result;
    for (wchar_t character : source)
    {
        if (kUrlCharactersToEncode.find(character) != std::wstring_view::npos)
            result += PercentCode(character);
        else
            result += character;
    }
    encoded = result;
}

void CRegistrationData::ReverseString(std::wstring& text)
{
    std::reverse(text.begin(), text.end());
}

void CRegistrationData::AppendKey(const wchar_t* key, const std::wstring& value)
{
    m_url += key;
    m_url += EscapeQueryValue(value);
}

std::wstring CRegistrationData::TakeSwitchValue(const OVUtils::wstring_nocase& name,
                                                std::wstring& field)
{
    if (!m_valuesFromCommandLine)
        return field;
    // An absent switch sends an empty value but keeps the field's default for later builds.
    std::wstring value;
    if (GetSwitchValue(name, value))
        field = value;
    return value;
}

void CRegistrationData::ReadInvitationSwitch()
{
    std::wstring value;
    GetSwitchValue(L"invitation", value);
    m_invitationMode = ToLowerAscii(value);
}

void CRegistrationData::ReadReminderSwitch()
{
    std::wstring value;
    GetSwitchValue(L"reminder", value);
    m_reminderMode = ToLowerAscii(value);
}

void CRegistrationData::ReadConnectionSwitch()
{
    GetSwitchValue(L"netconnection", m_connectionMode);
    m_connectionMode = ToLowerAscii(m_connectionMode);
}

void CRegistrationData::ReadLanguageFromLocale()
{
    wchar_t language[kLanguageNameCapacity] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SISO639LANGNAME, language,
                       kLanguageNameCapacity) != 0)
        m_language = language;
}

void CRegistrationData::GetOsId()
{
    std::wstring value;
    if (!GetSwitchValue(L"os", value) || value.empty())
    {
        GetOsVersionId();
        return;
    }
    if (value.find(L"_64") != std::wstring::npos)
    {
        m_is32Bit = false;
        m_osVersionId = value.substr(0, value.find(L'_'));
    }
    else
    {
        m_is32Bit = true;
        m_osVersionId = value;
    }
}

void CRegistrationData::GetOsVersionId()
{
    // Without an answer the numbers stay 0 and the id is "0", which no code row knows.
    OSVERSIONINFOW version = {};
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExW(&version);
    DWORD id = version.dwMajorVersion * 100 + version.dwMinorVersion;
    // Server 2003 and XP x64 (5.2) count as XP.
    if (id == 502)
        id = 501;
    m_osVersionId = std::to_wstring(id);
}

void CRegistrationData::AppendCountry()
{
    if (m_valuesFromCommandLine)
    {
        std::wstring value;
        if (GetSwitchValue(L"cc", value))
        {
            m_countryCode = MergeCountryCode(ToUpperAscii(value));
            m_countryCodeLower = ToLowerAscii(m_countryCode);
        }
        else
            GetCountryFromLocale();
    }
    AppendKey(L"&cc=", m_countryCode);
    AppendKey(L"&cc_low=", m_countryCodeLower);
}

void CRegistrationData::GetCountryFromLocale()
{
    wchar_t country[kCountryNameCapacity] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SISO3166CTRYNAME, country,
                       kCountryNameCapacity) != 0)
        m_countryCode = MergeCountryCode(country);
    else
        m_countryCode = kFallbackCountryCode;
    m_countryCodeLower = ToLowerAscii(m_countryCode);
}

void CRegistrationData::AppendProductName()
{
    AppendKey(L"&PRODUCT_NAME=", TakeSwitchValue(L"model", m_model));
}

void CRegistrationData::AppendSerialNumber()
{
    const std::wstring serialNumber = TakeSwitchValue(L"serialno", m_serialNumber);
    // Split before escaping, so that the split falls after the tenth character of the number.
    AppendKey(L"&PROD_SERIAL_ID=", serialNumber.substr(0, kSerialIdLength));
    AppendKey(L"&sn_extra=", serialNumber.size() > kSerialIdLength
                                 ? serialNumber.substr(kSerialIdLength)
                                 : std::wstring());
}
