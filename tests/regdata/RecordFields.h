#pragma once
// Every field of a registration-data record by name, for the probe's report and for comparing
// records.
#include "RegistrationData.h"

#include <string>
#include <utility>
#include <vector>

namespace ZvTest
{

using RecordFieldList = std::vector<std::pair<std::wstring, std::wstring>>;

inline RecordFieldList RecordFields(const CRegistrationData& record)
{
    auto flag = [](bool value) { return std::wstring(value ? L"1" : L"0"); };
    return {
        {L"url", record.m_url},
        {L"baseUrl", record.m_baseUrl},
        {L"model", record.m_model},
        {L"connectionMode", record.m_connectionMode},
        {L"serialNumber", record.m_serialNumber},
        {L"invitationMode", record.m_invitationMode},
        {L"reminderMode", record.m_reminderMode},
        {L"countryCode", record.m_countryCode},
        {L"countryCodeLower", record.m_countryCodeLower},
        {L"language", record.m_language},
        {L"plValue", record.m_plValue},
        {L"softwareVersion", record.m_softwareVersion},
        {L"serviceId", record.m_serviceId},
        {L"modelId", record.m_modelId},
        {L"osCode", record.m_osCode},
        {L"osVersionId", record.m_osVersionId},
        {L"hostProgramPath", record.m_hostProgramPath},
        {L"valuesFromCommandLine", flag(record.m_valuesFromCommandLine)},
        {L"rem", flag(record.m_rem)},
        {L"is32Bit", flag(record.m_is32Bit)},
        {L"safeLaunch", flag(record.m_safeLaunch)},
    };
}

} // namespace ZvTest
