// The registration URL as the registration dialog's record builds it from a real command line,
// checked through the URL probe, in the user locale English (United States).
#include "UrlProbeSupport.h"

#include "TestSupport.h"
#include "zvversion.h"

#include <gtest/gtest.h>

namespace
{

using ZvTest::kRebuilt;
using ZvTest::OsKey;
using ZvTest::ProbeReport;
using ZvTest::Query;
using ZvTest::RunUrlProbe;
using ZvTest::ScopedEnvironmentVariable;

const std::wstring kDllVersion = ZvTest::FromUtf8(ZV_VERSION_TEXT);

struct UrlCase
{
    const char* name;
    const wchar_t* arguments;
    const wchar_t* queryBeforeOs; // keys 1 to 4
    const wchar_t* queryAfterOs;  // keys 6 to 11
};

class RegistrationUrlTable : public testing::TestWithParam<UrlCase>
{
};

TEST_P(RegistrationUrlTable, FirstBuildSendsTheSwitchesInKeyOrder)
{
    const UrlCase& urlCase = GetParam();
    ProbeReport output = RunUrlProbe(urlCase.arguments);

    std::wstring expected = urlCase.queryBeforeOs + OsKey(output) + urlCase.queryAfterOs;
    EXPECT_EQ(Query(output), expected);
    // A second build starts afresh from the base URL.
    EXPECT_EQ(output[L"secondUrl"], output[L"url"]);
}

const std::wstring kNoSwitchesBeforeOs = L"&pl=&lang=en&service_id_cd=&version=" + kDllVersion;

INSTANTIATE_TEST_SUITE_P(
    Switches, RegistrationUrlTable,
    testing::Values(
        UrlCase{"ModelAndTwelveCharacterSerial",
                L"/model X /serialno ABCDEFGHIJKL /SWVersion 1.2.3.4",
                L"&pl=&lang=en&service_id_cd=&version=1.2.3.4",
                L"&cc=US&cc_low=us&PRODUCT_NAME=X&modelID=&PROD_SERIAL_ID=ABCDEFGHIJ&sn_extra=KL"},
        UrlCase{"TenCharacterSerial", L"/serialno ABCDEFGHIJ /SWVersion 1",
                L"&pl=&lang=en&service_id_cd=&version=1",
                L"&cc=US&cc_low=us&PRODUCT_NAME=&modelID=&PROD_SERIAL_ID=ABCDEFGHIJ&sn_extra="},
        UrlCase{"ElevenCharacterSerial", L"/serialno ABCDEFGHIJK /SWVersion 1",
                L"&pl=&lang=en&service_id_cd=&version=1",
                L"&cc=US&cc_low=us&PRODUCT_NAME=&modelID=&PROD_SERIAL_ID=ABCDEFGHIJ&sn_extra=K"},
        UrlCase{
            "EverySwitchInAnyCase",
            L"/PL p1 /Lang de /serviceID S9 /swversion 2.0 /CC de /Model \"Model K7\" "
            L"/MODELID M7 /SerialNo 12345",
            L"&pl=p1&lang=de&service_id_cd=S9&version=2.0",
            L"&cc=DE&cc_low=de&PRODUCT_NAME=Model K7&modelID=M7&PROD_SERIAL_ID=12345&sn_extra="},
        UrlCase{"CountryRs", L"/cc rs /SWVersion 1", L"&pl=&lang=en&service_id_cd=&version=1",
                L"&cc=SP&cc_low=sp&PRODUCT_NAME=&modelID=&PROD_SERIAL_ID=&sn_extra="},
        UrlCase{"CountryRsMixedCase", L"/cc Rs /SWVersion 1",
                L"&pl=&lang=en&service_id_cd=&version=1",
                L"&cc=SP&cc_low=sp&PRODUCT_NAME=&modelID=&PROD_SERIAL_ID=&sn_extra="},
        UrlCase{"CountryMe", L"/cc me /SWVersion 1", L"&pl=&lang=en&service_id_cd=&version=1",
                L"&cc=SP&cc_low=sp&PRODUCT_NAME=&modelID=&PROD_SERIAL_ID=&sn_extra="},
        UrlCase{"CountryCs", L"/cc cs /SWVersion 1", L"&pl=&lang=en&service_id_cd=&version=1",
                L"&cc=SP&cc_low=sp&PRODUCT_NAME=&modelID=&PROD_SERIAL_ID=&sn_extra="},
        UrlCase{"CountryBa", L"/cc Ba /SWVersion 1", L"&pl=&lang=en&service_id_cd=&version=1",
                L"&cc=SP&cc_low=sp&PRODUCT_NAME=&modelID=&PROD_SERIAL_ID=&sn_extra="},
        UrlCase{"CountryEmpty", L"/cc /SWVersion 1", L"&pl=&lang=en&service_id_cd=&version=1",
                L"&cc=&cc_low=&PRODUCT_NAME=&modelID=&PROD_SERIAL_ID=&sn_extra="},
        UrlCase{"LanguageEmpty", L"/lang /SWVersion 1", L"&pl=&lang=&service_id_cd=&version=1",
                L"&cc=US&cc_low=us&PRODUCT_NAME=&modelID=&PROD_SERIAL_ID=&sn_extra="},
        UrlCase{"LanguageAra", L"/lang ara /SWVersion 1", L"&pl=&lang=ara&service_id_cd=&version=1",
                L"&cc=US&cc_low=us&PRODUCT_NAME=&modelID=&PROD_SERIAL_ID=&sn_extra="},
        UrlCase{"SoftwareVersionEmpty", L"/SWVersion", L"&pl=&lang=en&service_id_cd=&version=",
                L"&cc=US&cc_low=us&PRODUCT_NAME=&modelID=&PROD_SERIAL_ID=&sn_extra="},
        UrlCase{"NonAsciiModel", L"/model Mod\u00e8le\u20ac=?/", kNoSwitchesBeforeOs.c_str(),
                L"&cc=US&cc_low=us&PRODUCT_NAME=Mod\u00e8le\u20ac=?/&modelID=&PROD_SERIAL_ID="
                L"&sn_extra="},
        UrlCase{"NoSwitches", L"", kNoSwitchesBeforeOs.c_str(),
                L"&cc=US&cc_low=us&PRODUCT_NAME=&modelID=&PROD_SERIAL_ID=&sn_extra="}),
    [](const testing::TestParamInfo<UrlCase>& info) { return info.param.name; });

// Values that would add, drop or change query keys are escaped; the keys after them all stay.
INSTANTIATE_TEST_SUITE_P(
    UnsafeValues, RegistrationUrlTable,
    testing::Values(
        UrlCase{"ModelWithAmpersandAndHash", L"/model A&B#C /serialno 123 /SWVersion 1",
                L"&pl=&lang=en&service_id_cd=&version=1",
                L"&cc=US&cc_low=us&PRODUCT_NAME=A%26B%23C&modelID=&PROD_SERIAL_ID=123&sn_extra="},
        UrlCase{"ModelWithPercentPlusAndControl", L"/model \"50%+off\x01\" /SWVersion 1",
                L"&pl=&lang=en&service_id_cd=&version=1",
                L"&cc=US&cc_low=us&PRODUCT_NAME=50%25%2Boff%01&modelID=&PROD_SERIAL_ID=&sn_extra="},
        // Split after the tenth character of the number itself, then escaped.
        UrlCase{"SerialNumberWithEveryEscape", L"/serialno AB&CD#EF+GH%IJ /SWVersion 1",
                L"&pl=&lang=en&service_id_cd=&version=1",
                L"&cc=US&cc_low=us&PRODUCT_NAME=&modelID=&PROD_SERIAL_ID=AB%26CD%23EF%2BG"
                L"&sn_extra=H%25IJ"},
        UrlCase{"ServiceIdWithEveryEscape", L"/serviceid \"a&b=c#d+e%f\tg\x7f\" /SWVersion 1",
                L"&pl=&lang=en&service_id_cd=a%26b=c%23d%2Be%25f%09g%7F&version=1",
                L"&cc=US&cc_low=us&PRODUCT_NAME=&modelID=&PROD_SERIAL_ID=&sn_extra="},
        UrlCase{"PlAndVersionEscaped", L"/pl %20 /SWVersion 1.0#beta",
                L"&pl=%2520&lang=en&service_id_cd=&version=1.0%23beta",
                L"&cc=US&cc_low=us&PRODUCT_NAME=&modelID=&PROD_SERIAL_ID=&sn_extra="}),
    [](const testing::TestParamInfo<UrlCase>& info) { return info.param.name; });

TEST(RegistrationUrl, EscapedValuesStayRawInTheRecordAndGetUrlEncodesOnlyBlanks)
{
    ProbeReport output = RunUrlProbe(L"/model \"A&B #C\" /serialno 12#45 /SWVersion 1");
    EXPECT_EQ(output[L"model"], L"A&B #C");
    EXPECT_EQ(output[L"serialNumber"], L"12#45");
    std::wstring url = output[L"encodedUrl"];
    EXPECT_NE(url.find(L"&PRODUCT_NAME=A%26B%20%23C&modelID=&PROD_SERIAL_ID=12%2345&sn_extra="),
              std::wstring::npos)
        << url;
}

TEST(RegistrationUrl, GetUrlEncodesEveryBlankAndLeavesTheFieldAlone)
{
    ProbeReport output = RunUrlProbe(L"/model \"Model  K7\" /SWVersion 1");
    EXPECT_NE(output[L"url"].find(L"&PRODUCT_NAME=Model  K7&"), std::wstring::npos);
    std::wstring expectedUrl = output[L"url"];
    expectedUrl.replace(expectedUrl.find(L"Model  K7"), 9, L"Model%20%20K7");
    EXPECT_EQ(output[L"encodedUrl"], expectedUrl);
}

TEST(RegistrationUrl, SwitchesThatSteerTheDialogAreReadAndLowerCased)
{
    ProbeReport output =
        RunUrlProbe(L"/SafeLaunch /REM /invitation YES /Reminder OFF /NetConnection No");
    EXPECT_EQ(output[L"safeLaunch"], L"1");
    EXPECT_EQ(output[L"rem"], L"1");
    EXPECT_EQ(output[L"invitationMode"], L"yes");
    EXPECT_EQ(output[L"reminderMode"], L"off");
    EXPECT_EQ(output[L"connectionMode"], L"no");

    ProbeReport none = RunUrlProbe(L"");
    EXPECT_EQ(none[L"safeLaunch"], L"0");
    EXPECT_EQ(none[L"rem"], L"0");
    EXPECT_EQ(none[L"invitationMode"], L"");
    EXPECT_EQ(none[L"reminderMode"], L"");
    EXPECT_EQ(none[L"connectionMode"], L"");
}

TEST(RegistrationUrl, SetCountryRebuildsFromTheStoredFieldsOnly)
{
    ScopedEnvironmentVariable country(L"ZV_PROBE_SET_COUNTRY", L"me");
    ProbeReport output = RunUrlProbe(L"");
    EXPECT_EQ(Query(output, kRebuilt),
              kNoSwitchesBeforeOs + OsKey(output) +
                  L"&cc=me&cc_low=me&PRODUCT_NAME=Default-Model-Name&modelID="
                  L"&PROD_SERIAL_ID=xxxxxxxxxx&sn_extra=");
}

TEST(RegistrationUrl, SetCountryKeepsEveryGatheredValue)
{
    ScopedEnvironmentVariable country(L"ZV_PROBE_SET_COUNTRY", L"De");
    ProbeReport output =
        RunUrlProbe(L"/pl p /lang fr /serviceid s /SWVersion 9 /cc rs /model M /modelid I "
                    L"/serialno 0123456789AB /reminder Off");
    EXPECT_EQ(Query(output, kRebuilt),
              L"&pl=p&lang=fr&service_id_cd=s&version=9" + OsKey(output) +
                  L"&cc=De&cc_low=de&PRODUCT_NAME=M&modelID=I&PROD_SERIAL_ID=0123456789"
                  L"&sn_extra=AB");
    EXPECT_EQ(output[kRebuilt + std::wstring(L"reminderMode")], L"off");
}

} // namespace
