// Country and language from the user locale. Each run starts with its own LC_ALL (set by ctest),
// which is what Wine takes the user locale from; the probe inherits it.
#include "UrlProbeSupport.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace
{

struct LocaleCase
{
    const wchar_t* locale;
    const wchar_t* language;
    const wchar_t* countryKeys;
};

constexpr LocaleCase kLocaleCases[] = {
    {L"en_US.UTF-8", L"en", L"&cc=US&cc_low=us"},
    {L"de_DE.UTF-8", L"de", L"&cc=DE&cc_low=de"},
    // The two-letter name: "ar" never equals the "ara" that turns the URL round.
    {L"ar_SA.UTF-8", L"ar", L"&cc=SA&cc_low=sa"},
    // Countries the registration site knows under one code.
    {L"sr_RS@latin", L"sr", L"&cc=SP&cc_low=sp"},
    {L"sr_ME@latin", L"sr", L"&cc=SP&cc_low=sp"},
    {L"bs_BA@latin", L"bs", L"&cc=SP&cc_low=sp"},
};

std::wstring RunLocale()
{
    wchar_t locale[64] = {};
    GetEnvironmentVariableW(L"LC_ALL", locale, 64);
    return locale;
}

TEST(RegistrationUrlLocale, CountryAndLanguageComeFromTheUserLocale)
{
    const std::wstring locale = RunLocale();
    const LocaleCase* localeCase = nullptr;
    for (const LocaleCase& candidate : kLocaleCases)
    {
        if (locale == candidate.locale)
            localeCase = &candidate;
    }
    ASSERT_NE(localeCase, nullptr) << "no case for LC_ALL=" << testing::PrintToString(locale);

    ZvTest::ProbeReport output = ZvTest::RunUrlProbe(L"/SWVersion 1");
    EXPECT_EQ(ZvTest::Query(output), std::wstring(L"&pl=&lang=") + localeCase->language +
                                         L"&service_id_cd=&version=1" + ZvTest::OsKey(output) +
                                         localeCase->countryKeys +
                                         L"&PRODUCT_NAME=&modelID=&PROD_SERIAL_ID=&sn_extra=");
}

TEST(RegistrationUrlLocale, SwitchesWinOverTheLocale)
{
    ZvTest::ProbeReport output = ZvTest::RunUrlProbe(L"/cc fr /lang it /SWVersion 1");
    EXPECT_EQ(ZvTest::Query(output), L"&pl=&lang=it&service_id_cd=&version=1" +
                                         ZvTest::OsKey(output) +
                                         L"&cc=FR&cc_low=fr&PRODUCT_NAME=&modelID=&PROD_SERIAL_ID="
                                         L"&sn_extra=");
}

} // namespace
