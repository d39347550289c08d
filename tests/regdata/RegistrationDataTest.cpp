#include "CommandLineStandIn.h"
#include "RecordFields.h"
#include "RegistrationProbeSupport.h"

#include "zvversion.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using ZvTest::RegistrationProbeFolder;

struct VersionCase
{
    const wchar_t* library; // built beside the tests; copied as zvquorelUI.dll, or nothing
    const wchar_t* expected;
};

void PrintTo(const VersionCase& versionCase, std::ostream* out)
{
    *out << (versionCase.library ? ZvTest::ToUtf8(versionCase.library) : "no library");
}

class SoftwareVersion : public ::testing::TestWithParam<VersionCase>
{
};

} // namespace

TEST(RegistrationRecord, ConstructorFromACommandLineSetsTheDefaults)
{
    RegistrationProbeFolder host;
    ASSERT_TRUE(host.AddCopy(L"zvquorelUI.dll", L"zvquorelUI.dll"));
    ZvTest::ProbeReport report = host.Run(L"/model ignored-until-the-url-is-built");

    const ZvTest::ProbeReport expected = {
        {L"url", L""},
        {L"baseUrl", report[L"baseUrl"]}, // the base URL has tests of its own
        {L"model", L"Default-Model-Name"},
        {L"connectionMode", L""},
        {L"serialNumber", L"xxxxxxxxxx"},
        {L"invitationMode", L""},
        {L"reminderMode", L""},
        {L"countryCode", L"US"},
        {L"countryCodeLower", L"us"},
        {L"language", L"en"},
        {L"plValue", L""},
        {L"softwareVersion", ZvTest::FromUtf8(ZV_VERSION_TEXT)},
        {L"serviceId", L""},
        {L"modelId", L""},
        {L"osCode", L"995"},
        {L"osVersionId", L""},
        {L"hostProgramPath", host.ProbePath()},
        {L"valuesFromCommandLine", L"1"},
        {L"rem", L"0"},
        {L"is32Bit", L"1"},
        {L"safeLaunch", L"0"},
    };
    EXPECT_EQ(report, expected);
}

TEST(RegistrationRecord, DefaultBuiltRecordIsEmpty)
{
    CRegistrationData record;
    for (const auto& [name, value] : ZvTest::RecordFields(record))
    {
        bool isFlag = name == L"valuesFromCommandLine" || name == L"rem" || name == L"is32Bit" ||
                      name == L"safeLaunch";
        EXPECT_EQ(value, isFlag ? L"0" : L"") << ZvTest::ToUtf8(name);
    }
}

// Source and target come from different command lines, so nothing of the target's may stay.
TEST(RegistrationRecord, AssignmentCopiesEveryFieldAndTheSwitches)
{
    std::unique_ptr<CRegistrationData> made;
    {
        ZvTest::CommandLineStandIn commandLine(L"host.exe target /serialno T1 -keep");
        ASSERT_TRUE(commandLine.Applied());
        made = std::make_unique<CRegistrationData>(OVUtils::CCommandLine());
    }
    CRegistrationData& target = *made;
    ASSERT_EQ(target.GetSwitches().size(), 2u);
    std::unique_ptr<CRegistrationData> other;
    {
        ZvTest::CommandLineStandIn commandLine(L"host.exe /model \"Model K7\" /rem");
        other = std::make_unique<CRegistrationData>(OVUtils::CCommandLine());
    }
    CRegistrationData& source = *other;
    std::wstring* strings[] = {&source.m_url,
                               &source.m_baseUrl,
                               &source.m_model,
                               &source.m_connectionMode,
                               &source.m_serialNumber,
                               &source.m_invitationMode,
                               &source.m_reminderMode,
                               &source.m_countryCode,
                               &source.m_countryCodeLower,
                               &source.m_language,
                               &source.m_plValue,
                               &source.m_softwareVersion,
                               &source.m_serviceId,
                               &source.m_modelId,
                               &source.m_osCode,
                               &source.m_osVersionId,
                               &source.m_hostProgramPath};
    int index = 0;
    for (std::wstring* field : strings)
        *field = L"value " + std::to_wstring(++index);
    source.m_valuesFromCommandLine = false;
    source.m_rem = true;
    source.m_is32Bit = false;
    source.m_safeLaunch = true;
    // Every field of the target differs from the source's before the assignment.
    const ZvTest::RecordFieldList before = ZvTest::RecordFields(target);
    const ZvTest::RecordFieldList given = ZvTest::RecordFields(source);
    for (std::size_t field = 0; field < before.size(); ++field)
        ASSERT_NE(before[field].second, given[field].second) << ZvTest::ToUtf8(before[field].first);

    target = source;
    EXPECT_EQ(ZvTest::RecordFields(target), ZvTest::RecordFields(source));
    const OVUtils::CCommandLine::SwitchMap switches = {{L"model", L"Model K7"}, {L"rem", L""}};
    EXPECT_EQ(target.GetSwitches(), switches);
    EXPECT_EQ(target.GetFirstArgument(), L"/model");

    CRegistrationData& alias = target;
    target = alias;
    EXPECT_EQ(ZvTest::RecordFields(target), ZvTest::RecordFields(source));
    EXPECT_EQ(target.GetSwitches(), switches);
    EXPECT_EQ(target.GetFirstArgument(), L"/model");
}

TEST_P(SoftwareVersion, IsTheFileVersionOfTheFirstTranslation)
{
    RegistrationProbeFolder host;
    if (GetParam().library != nullptr)
    {
        ASSERT_TRUE(host.AddCopy(GetParam().library, L"zvquorelUI.dll"));
    }
    EXPECT_EQ(host.Run()[L"softwareVersion"], GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, SoftwareVersion,
    ::testing::Values(VersionCase{L"regdata_LanguageAndCodePage.dll", L"3.1.4.1 beta"},
                      VersionCase{L"regdata_FirstTranslationWithoutFileVersion.dll", L""},
                      VersionCase{L"regdata_NoTranslationTable.dll", L""},
                      VersionCase{L"regdata_NoVersionResource.dll", L""},
                      VersionCase{nullptr, L""}));

TEST(RegistrationRecord, LibraryNameReplacesTheLastTwelveCharactersOfTheHostPath)
{
    // "registerprobe.exe" is 17 characters long, so the name looked up is "regiszvquorelUI.dll".
    RegistrationProbeFolder host(L"registerprobe.exe");
    ASSERT_TRUE(host.AddCopy(L"regdata_LanguageAndCodePage.dll", L"zvquorelUI.dll"));
    EXPECT_EQ(host.Run()[L"softwareVersion"], L"");

    ASSERT_TRUE(host.AddCopy(L"zvquorelUI.dll", L"regiszvquorelUI.dll"));
    ZvTest::ProbeReport report = host.Run();
    EXPECT_EQ(report[L"softwareVersion"], ZvTest::FromUtf8(ZV_VERSION_TEXT));
    EXPECT_EQ(report[L"hostProgramPath"], host.ProbePath());
}
