#pragma once

#include "CommandLine.h"

#include <string>

// Everything the registration URL is built from, and the switches that steer the dialog.
class CRegistrationData : public OVUtils::CCommandLine
{
public:
    CRegistrationData();
    explicit CRegistrationData(const OVUtils::CCommandLine& commandLine);
    ~CRegistrationData() override;

    CRegistrationData& operator=(const CRegistrationData& other);

    // The registration URL.
    void BuildUrl();
    void GetUrl(std::wstring& url);
    void SetCountry(std::wstring countryCode);
    void EncodeUrl(std::wstring text, std::wstring& encoded);
    void ReverseString(std::wstring& text);

    // The operating system.
    void GetOsDisplayName(wchar_t* displayName);
    void GetOsCode(std::wstring displayName);

    // The choice not to be reminded, per model and serial number.
    bool SetDontRemind(std::wstring model, std::wstring serialNumber);
    bool IsDontRemind(std::wstring model, std::wstring serialNumber);
    bool DeleteDontRemindFile(std::wstring model);

    std::wstring m_url;
    std::wstring m_baseUrl;
    std::wstring m_model;
    std::wstring m_connectionMode;
    std::wstring m_serialNumber;
    std::wstring m_invitationMode;
    std::wstring m_reminderMode;
    std::wstring m_countryCode;
    std::wstring m_countryCodeLower;
    std::wstring m_language;
    std::wstring m_plValue;
    std::wstring m_softwareVersion;
    std::wstring m_serviceId;
    std::wstring m_modelId;
    std::wstring m_osCode;
    std::wstring m_osVersionId;
    std::wstring m_hostProgramPath;
    bool m_valuesFromCommandLine = false;
    bool m_rem = false;
    bool m_is32Bit = false;
    bool m_safeLaunch = false;

private:
    void ReadSoftwareVersion();

    // Gathering steps of BuildUrl.
    void ReadInvitationSwitch();
    void ReadReminderSwitch();
    void ReadConnectionSwitch();
    void GetOsId();
    void GetOsVersionId();
    void AppendCountry();
    void GetCountryFromLocale();
    void AppendProductName();
    void AppendSerialNumber();
    void ReadLanguageFromLocale();
    // On a first build the switch's value, kept in the field when present; on a rebuild the field.
    std::wstring TakeSwitchValue(const OVUtils::wstring_nocase& name, std::wstring& field);
    // Appends the key and its value, escaped so that the value cannot change the query.
    void AppendKey(const wchar_t* key, const std::wstring& value);
};
