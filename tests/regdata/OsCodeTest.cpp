// The operating-system code picked from the display name, the version id and the 32-bit flag.
#include "RegistrationData.h"

#include <gtest/gtest.h>

namespace
{

struct CodeCase
{
    const char* name;
    const wchar_t* displayName;
    const wchar_t* versionId;
    bool is32Bit;
    const wchar_t* codeBefore;
    const wchar_t* code;
};

class OsCode : public testing::TestWithParam<CodeCase>
{
};

TEST_P(OsCode, PicksTheCodeOfTheFirstKeywordFound)
{
    const CodeCase& codeCase = GetParam();
    CRegistrationData record;
    record.m_osVersionId = codeCase.versionId;
    record.m_is32Bit = codeCase.is32Bit;
    record.m_osCode = codeCase.codeBefore;
    std::wstring displayName = codeCase.displayName;
    record.GetOsCode(displayName);
    EXPECT_EQ(record.m_osCode, codeCase.code);
    EXPECT_EQ(displayName, codeCase.displayName);
}

const wchar_t kWin7HomePremium[] =
    L"Microsoft Windows 7 Home Premium Edition Service Pack 1 (build 7601), 64-bit";
const wchar_t kVistaBusiness[] = L"Microsoft Windows Vista Business Edition (build 6000), 32-bit";
const wchar_t kVistaHomeBasic[] =
    L"Microsoft Windows Vista Home Basic Edition (build 6002), 64-bit";
const wchar_t kVistaHomePremium[] = L"Microsoft Windows Vista Home Premium Edition (build 6002)";
const wchar_t kVistaEnterprise[] = L"Microsoft Windows Vista Enterprise Edition (build 6002)";
const wchar_t kVistaStarter[] = L"Microsoft Windows Vista Starter Edition (build 6002), 32-bit";
const wchar_t kWin7Ultimate[] = L"Microsoft Windows 7 Ultimate Edition (build 7601), 64-bit";
const wchar_t kWin7Professional[] =
    L"Microsoft Windows 7 Professional Edition (build 7601), 64-bit";
const wchar_t kXpProfessional[] = L"Microsoft Windows XP Professional Service Pack 3 (build 2600)";

INSTANTIATE_TEST_SUITE_P(
    Codes, OsCode,
    testing::Values(
        CodeCase{"Win7HomePremium", kWin7HomePremium, L"601", false, L"995", L"060"},
        CodeCase{"VistaBusiness32", kVistaBusiness, L"600", true, L"995", L"052"},
        CodeCase{"VistaBusiness64", kVistaBusiness, L"600", false, L"995", L"053"},
        CodeCase{"VistaHomeBasic32", kVistaHomeBasic, L"600", true, L"995", L"046"},
        CodeCase{"VistaHomeBasic64", kVistaHomeBasic, L"600", false, L"995", L"047"},
        CodeCase{"Win7HomeBasic", L"Microsoft Windows 7 Home Basic Edition", L"601", false, L"995",
                 L"059"},
        CodeCase{"VistaHomePremium32", kVistaHomePremium, L"600", true, L"995", L"048"},
        CodeCase{"VistaHomePremium64", kVistaHomePremium, L"600", false, L"995", L"049"},
        // Both "basic" and "premium": basic is asked first.
        CodeCase{"HomeBasicAndPremium", L"home premium basic", L"600", true, L"995", L"046"},
        CodeCase{"VistaUltimate32", L"Microsoft Windows Vista Ultimate Edition", L"600", true,
                 L"995", L"050"},
        CodeCase{"VistaUltimate64", L"Microsoft Windows Vista Ultimate Edition", L"600", false,
                 L"995", L"051"},
        CodeCase{"Win7Ultimate64", kWin7Ultimate, L"601", false, L"995", L"063"},
        CodeCase{"Win7Ultimate32", kWin7Ultimate, L"601", true, L"995", L"063"},
        CodeCase{"VistaEnterprise32", kVistaEnterprise, L"600", true, L"995", L"055"},
        CodeCase{"VistaEnterprise64", kVistaEnterprise, L"600", false, L"995", L"055"},
        CodeCase{"Server2008Enterprise", L"Microsoft Windows Server 2008 Enterprise Edition",
                 L"600", false, L"995", L"055"},
        CodeCase{"Server2008R2Enterprise", L"Microsoft Windows Server 2008 R2 Enterprise Edition",
                 L"601", false, L"995", L"062"},
        CodeCase{"VistaStarter", kVistaStarter, L"600", true, L"995", L"054"},
        CodeCase{"Win7Starter", L"Microsoft Windows 7 Starter Edition", L"601", true, L"995",
                 L"058"},
        CodeCase{"Win7Professional", kWin7Professional, L"601", false, L"995", L"061"},
        CodeCase{"XpProfessional", kXpProfessional, L"501", true, L"995", L"012"},
        CodeCase{"XpProfessionalX64",
                 L"Microsoft Windows XP Professional x64 Edition Service Pack 2 (build 3790)",
                 L"501", false, L"995", L"012"},
        CodeCase{"XpHome", L"Microsoft Windows XP Home Edition Service Pack 2 (build 2600)", L"501",
                 true, L"995", L"011"},
        CodeCase{"XpMediaCenter",
                 L"Microsoft Windows XP Windows XP Media Center Edition,  Service Pack 3", L"501",
                 true, L"995", L"029"},
        CodeCase{"HomeServer", L"Microsoft Windows Home ServerStandard Edition (build 3790)",
                 L"501", true, L"995", L"011"},
        CodeCase{"UpperCaseName", L"MICROSOFT WINDOWS XP HOME EDITION", L"501", true, L"995",
                 L"011"},
        // A keyword without a code for the version leaves the code of an earlier build.
        CodeCase{"Server2003Enterprise", L"Microsoft Windows Server 2003, Enterprise Edition",
                 L"501", true, L"995", L"995"},
        CodeCase{"Server2003EnterpriseAfterXp",
                 L"Microsoft Windows Server 2003, Enterprise Edition", L"501", true, L"012",
                 L"012"},
        CodeCase{"Windows2000Professional", L"Microsoft Windows 2000 Professional", L"500", true,
                 L"061", L"061"},
        CodeCase{"Version62Professional", L"Microsoft Professional Edition (build 9200), 64-bit",
                 L"602", false, L"063", L"063"},
        CodeCase{"Win7ProfessionalAs600", kWin7Professional, L"600", false, L"995", L"995"},
        CodeCase{"Win7UltimateAs700", kWin7Ultimate, L"700", true, L"061", L"061"},
        // The first keyword decides even where a later one would have a code.
        CodeCase{"HomeBeforeProfessional", L"Windows Home Professional", L"601", false, L"777",
                 L"777"},
        CodeCase{"MediaCenterBeforeProfessional", L"Media Center Professional", L"501", true,
                 L"995", L"029"},
        // Each keyword is asked before the next row's, where both rows have a code.
        CodeCase{"HomeBeforeMediaCenter", L"Home Media Center", L"501", true, L"995", L"011"},
        CodeCase{"ProfessionalBeforeUltimate", L"Ultimate Professional", L"601", true, L"995",
                 L"061"},
        CodeCase{"UltimateBeforeBusiness", L"Business Ultimate", L"600", true, L"995", L"050"},
        CodeCase{"BusinessBeforeEnterprise", L"Enterprise Business", L"600", false, L"995", L"053"},
        CodeCase{"EnterpriseBeforeStarter", L"Starter Enterprise", L"601", true, L"995", L"062"},
        // No keyword at all always gives the unknown code.
        CodeCase{"Version10", L"Microsoft  (build 19045), 64-bit", L"602", false, L"063", L"995"},
        CodeCase{"ServerStandard", L"Microsoft Windows Server 2008 Standard Edition", L"600", false,
                 L"051", L"995"},
        CodeCase{"EmptyName", L"", L"601", false, L"012", L"995"}),
    [](const testing::TestParamInfo<CodeCase>& info) { return info.param.name; });

} // namespace
