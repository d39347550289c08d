// The display name composed from what a system reports, for editions this machine cannot be.
#include "OsDisplayName.h"

#include <gtest/gtest.h>

#include <cwchar>

namespace
{

constexpr BYTE kWorkstation = VER_NT_WORKSTATION;
constexpr BYTE kServer = VER_NT_SERVER;
constexpr WORD kX86 = PROCESSOR_ARCHITECTURE_INTEL;
constexpr WORD kX64 = PROCESSOR_ARCHITECTURE_AMD64;
constexpr WORD kItanium = PROCESSOR_ARCHITECTURE_IA64;

struct ReportedSystem
{
    DWORD major;
    DWORD minor;
    DWORD build;
    const wchar_t* servicePack;
    BYTE productType;
    WORD suiteMask;
    WORD architecture;
    DWORD edition; // GetProductInfo's product type
    bool mediaCenter = false;
    bool starter = false;
    bool serverR2 = false;
    DWORD platform = VER_PLATFORM_WIN32_NT;
};

OsSystemReport MakeReport(const ReportedSystem& system)
{
    OsSystemReport report = {};
    report.version.dwOSVersionInfoSize = sizeof report.version;
    report.version.dwMajorVersion = system.major;
    report.version.dwMinorVersion = system.minor;
    report.version.dwBuildNumber = system.build;
    report.version.dwPlatformId = system.platform;
    wcsncpy(report.version.szCSDVersion, system.servicePack, 127);
    report.version.wProductType = system.productType;
    report.version.wSuiteMask = system.suiteMask;
    report.processorArchitecture = system.architecture;
    report.productType = system.edition;
    report.mediaCenter = system.mediaCenter;
    report.starter = system.starter;
    report.serverR2 = system.serverR2;
    return report;
}

struct ComposeCase
{
    const char* name;
    ReportedSystem system;
    bool flagBefore;
    const wchar_t* displayName;
    bool flagAfter;
};

class OsDisplayName : public testing::TestWithParam<ComposeCase>
{
};

TEST_P(OsDisplayName, ComposesTheNameAndTheArchitectureFlag)
{
    const ComposeCase& composeCase = GetParam();
    wchar_t displayName[kOsDisplayNameCapacity] = {};
    bool is32Bit = composeCase.flagBefore;
    ComposeOsDisplayName(MakeReport(composeCase.system), displayName, is32Bit);
    EXPECT_EQ(std::wstring(displayName), composeCase.displayName);
    EXPECT_EQ(is32Bit, composeCase.flagAfter);
}

const ReportedSystem kServer2003EnterpriseX86{5, 2, 3790, L"Service Pack 2", kServer, 0x2, kX86, 0};

INSTANTIATE_TEST_SUITE_P(
    Editions, OsDisplayName,
    testing::Values(
        ComposeCase{"Win7HomePremiumX64",
                    {6, 1, 7601, L"Service Pack 1", kWorkstation, 0, kX64, 3},
                    true,
                    L"Microsoft Windows 7 Home Premium Edition Service Pack 1 (build 7601), 64-bit",
                    false},
        ComposeCase{"VistaBusinessX86",
                    {6, 0, 6000, L"", kWorkstation, 0, kX86, 6},
                    false,
                    L"Microsoft Windows Vista Business Edition (build 6000), 32-bit",
                    true},
        ComposeCase{
            "Server2008EnterpriseX64",
            {6, 0, 6001, L"Service Pack 1", kServer, 0x2, kX64, 10},
            true,
            L"Microsoft Windows Server 2008 Enterprise Edition Service Pack 1 (build 6001), "
            L"64-bit",
            false},
        ComposeCase{"Server2008R2CoreX64",
                    {6, 1, 7600, L"", kServer, 0x2, kX64, 41},
                    true,
                    L"Microsoft Windows Server 2008 R2 Server Enterprise without Hyper-V (core "
                    L"installation) (build 7600), 64-bit",
                    false},
        // An edition the table does not know leaves the product line's trailing blank alone.
        ComposeCase{"Win7UnknownEdition",
                    {6, 1, 7601, L"Service Pack 1", kWorkstation, 0, kX64, 0x30000},
                    true,
                    L"Microsoft Windows 7  Service Pack 1 (build 7601), 64-bit",
                    false},
        ComposeCase{"Version62Professional",
                    {6, 2, 9200, L"", kWorkstation, 0, kX64, 48},
                    true,
                    L"Microsoft Professional Edition (build 9200), 64-bit",
                    false},
        ComposeCase{"Version10",
                    {10, 0, 19045, L"", kWorkstation, 0, kX64, 48},
                    true,
                    L"Microsoft  (build 19045), 64-bit",
                    false},
        ComposeCase{"Version6Itanium",
                    {6, 0, 6001, L"", kServer, 0, kItanium, 15},
                    true,
                    L"Microsoft Windows Server 2008 Enterprise Edition for Itanium-based Systems "
                    L"(build 6001)",
                    true},
        ComposeCase{"XpProfessional",
                    {5, 1, 2600, L"Service Pack 3", kWorkstation, 0, kX86, 0},
                    false,
                    L"Microsoft Windows XP Professional Service Pack 3 (build 2600)",
                    false},
        ComposeCase{"XpHome",
                    {5, 1, 2600, L"Service Pack 2", kWorkstation, 0x200, kX86, 0},
                    true,
                    L"Microsoft Windows XP Home Edition Service Pack 2 (build 2600)",
                    true},
        ComposeCase{"XpMediaCenter",
                    {5, 1, 2600, L"Service Pack 3", kWorkstation, 0, kX86, 0, true},
                    true,
                    L"Microsoft Windows XP Windows XP Media Center Edition,  Service Pack 3 (build "
                    L"2600)",
                    true},
        ComposeCase{"XpProfessionalX64",
                    {5, 2, 3790, L"Service Pack 2", kWorkstation, 0, kX64, 0},
                    true,
                    L"Microsoft Windows XP Professional x64 Edition Service Pack 2 (build 3790)",
                    false},
        ComposeCase{"Version52MediaCenter",
                    {5, 2, 3790, L"", kWorkstation, 0, kX64, 0, true},
                    true,
                    L"Microsoft Windows XP Media Center Edition,  (build 3790)",
                    true},
        ComposeCase{"Version52Starter",
                    {5, 2, 3790, L"", kWorkstation, 0, kX86, 0, false, true},
                    true,
                    L"Microsoft Windows XP Starter Edition,  (build 3790)",
                    true},
        ComposeCase{"HomeServer",
                    {5, 2, 3790, L"", kServer, 0x8000, kX86, 0},
                    true,
                    L"Microsoft Windows Home ServerStandard Edition (build 3790)",
                    true},
        ComposeCase{"StorageServer",
                    {5, 2, 3790, L"", kServer, 0x2000, kX86, 0},
                    true,
                    L"Microsoft Windows Storage Server 2003Standard Edition (build 3790)",
                    true},
        ComposeCase{
            "Server2003EnterpriseX86", kServer2003EnterpriseX86, true,
            L"Microsoft Windows Server 2003, Enterprise Edition Service Pack 2 (build 3790)", true},
        ComposeCase{"Server2003R2DatacenterX64",
                    {5, 2, 3790, L"Service Pack 2", kServer, 0x82, kX64, 0, false, false, true},
                    true,
                    L"Microsoft Windows Server 2003 R2, Datacenter x64 Edition Service Pack 2 "
                    L"(build 3790)",
                    false},
        ComposeCase{"Server2003StandardX64",
                    {5, 2, 3790, L"", kServer, 0, kX64, 0},
                    true,
                    L"Microsoft Windows Server 2003, Standard x64 Edition (build 3790)",
                    false},
        ComposeCase{"Server2003EnterpriseItanium",
                    {5, 2, 3790, L"", kServer, 0x2, kItanium, 0},
                    true,
                    L"Microsoft Windows Server 2003, Enterprise Edition for Itanium-based Systems "
                    L"(build 3790)",
                    true},
        ComposeCase{"Server2003StandardItanium",
                    {5, 2, 3790, L"", kServer, 0, kItanium, 0},
                    true,
                    L"Microsoft Windows Server 2003,  (build 3790)",
                    true},
        ComposeCase{"Server2003ComputeCluster",
                    {5, 2, 3790, L"", kServer, 0x4082, kX86, 0},
                    true,
                    L"Microsoft Windows Server 2003, Compute Cluster Edition (build 3790)",
                    true},
        ComposeCase{"Server2003Web",
                    {5, 2, 3790, L"", kServer, 0x400, kX86, 0},
                    false,
                    L"Microsoft Windows Server 2003, Web Edition (build 3790)",
                    false},
        ComposeCase{"Windows2000Professional",
                    {5, 0, 2195, L"Service Pack 4", kWorkstation, 0, kX86, 0},
                    true,
                    L"Microsoft Windows 2000 Professional Service Pack 4 (build 2195)",
                    true},
        ComposeCase{"Windows2000Datacenter",
                    {5, 0, 2195, L"", kServer, 0x82, kX86, 0},
                    true,
                    L"Microsoft Windows 2000 Datacenter Server (build 2195)",
                    true},
        ComposeCase{"Windows2000Advanced",
                    {5, 0, 2195, L"", kServer, 0x2, kX86, 0},
                    true,
                    L"Microsoft Windows 2000 Advanced Server (build 2195)",
                    true},
        ComposeCase{"Windows2000Server",
                    {5, 0, 2195, L"", kServer, 0, kX86, 0},
                    true,
                    L"Microsoft Windows 2000 Server (build 2195)",
                    true},
        ComposeCase{"WindowsNt4",
                    {4, 0, 1381, L"Service Pack 6", kWorkstation, 0, kX86, 0},
                    false,
                    L"",
                    false},
        ComposeCase{"NotNtFamily",
                    {6, 1, 7601, L"", kWorkstation, 0, kX64, 1, false, false, false,
                     VER_PLATFORM_WIN32_WINDOWS},
                    true,
                    L"",
                    true}),
    [](const testing::TestParamInfo<ComposeCase>& info) { return info.param.name; });

// The record's service-pack field need not be terminated; the name still is, and holds it whole.
TEST(OsDisplayNameServicePack, UnterminatedServicePackIsTakenWhole)
{
    OsSystemReport report = MakeReport(kServer2003EnterpriseX86);
    std::wmemset(report.version.szCSDVersion, L'x', 128);
    wchar_t displayName[kOsDisplayNameCapacity] = {};
    bool is32Bit = true;
    ComposeOsDisplayName(report, displayName, is32Bit);
    EXPECT_EQ(std::wstring(displayName), L"Microsoft Windows Server 2003, Enterprise Edition " +
                                             std::wstring(128, L'x') + L" (build 3790)");
}

} // namespace
