#include "OsDisplayName.h"

#define STRSAFE_NO_DEPRECATE
#include <strsafe.h>

namespace
{

constexpr WORD kSuiteEnterprise = 0x0002;
constexpr WORD kSuiteDatacenter = 0x0080;
constexpr WORD kSuitePersonal = 0x0200;
constexpr WORD kSuiteBlade = 0x0400;
constexpr WORD kSuiteStorageServer = 0x2000;
constexpr WORD kSuiteComputeServer = 0x4000;
constexpr WORD kSuiteHomeServer = 0x8000;

constexpr size_t kBuildTextCapacity = 80;
constexpr size_t kServicePackCapacity = sizeof(OSVERSIONINFOEXW::szCSDVersion) / sizeof(wchar_t);

struct EditionText
{
    DWORD productType;
    const wchar_t* text;
};

constexpr EditionText kEditionTexts[] = {
    {1, L"Ultimate Edition"},
    {28, L"Ultimate Edition"},
    {71, L"Ultimate Edition"},
    {2, L"Home Basic Edition"},
    {5, L"Home Basic Edition"},
    {67, L"Home Basic Edition"},
    {3, L"Home Premium Edition"},
    {26, L"Home Premium Edition"},
    {68, L"Home Premium Edition"},
    {4, L"Enterprise Edition"},
    {10, L"Enterprise Edition"},
    {27, L"Enterprise Edition"},
    {70, L"Enterprise Edition"},
    {6, L"Business Edition"},
    {16, L"Business Edition"},
    {7, L"Standard Edition"},
    {8, L"Datacenter Edition"},
    {9, L"Small Business Server"},
    {11, L"Starter Edition"},
    {47, L"Starter Edition"},
    {66, L"Starter Edition"},
    {12, L"Datacenter Edition (core installation)"},
    {13, L"Standard Edition (core installation)"},
    {14, L"Enterprise Edition (core installation)"},
    {15, L"Enterprise Edition for Itanium-based Systems"},
    {17, L"Web Server Edition"},
    {18, L"Cluster Server Edition"},
    {25, L"Small Business Server Premium Edition"},
    {38, L"Server Enterprise without Hyper-V (full installation)"},
    {41, L"Server Enterprise without Hyper-V (core installation)"},
    {48, L"Professional Edition"},
    {49, L"Professional Edition"},
    {69, L"Professional Edition"},
};

// Texts that do not fit are cut at the end of the buffer; the name stays terminated.
void Append(wchar_t* name, const wchar_t* text)
{
    StringCchCatW(name, kOsDisplayNameCapacity, text);
}

bool IsWorkstation(const OsSystemReport& report)
{
    return report.version.wProductType == VER_NT_WORKSTATION;
}

bool HasSuite(const OsSystemReport& report, WORD suite)
{
    return (report.version.wSuiteMask & suite) != 0;
}

void AppendEditionText(const OsSystemReport& report, wchar_t* name)
{
    for (const EditionText& edition : kEditionTexts)
    {
        if (edition.productType == report.productType)
        {
            Append(name, edition.text);
            return;
        }
    }
}

void AppendVersion6Product(const OsSystemReport& report, wchar_t* name)
{
    bool workstation = IsWorkstation(report);
    if (report.version.dwMinorVersion == 0)
        Append(name, workstation ? L"Windows Vista " : L"Windows Server 2008 ");
    else if (report.version.dwMinorVersion == 1)
        Append(name, workstation ? L"Windows 7 " : L"Windows Server 2008 R2 ");
    AppendEditionText(report, name);
}

void AppendVersion52ProductLine(const OsSystemReport& report, wchar_t* name, bool& is32Bit)
{
    if (report.serverR2)
        Append(name, L"Windows Server 2003 R2, ");
    else if (report.mediaCenter)
        Append(name, L"Windows XP Media Center Edition, ");
    else if (report.starter)
        Append(name, L"Windows XP Starter Edition, ");
    else if (report.version.wSuiteMask == kSuiteStorageServer)
        Append(name, L"Windows Storage Server 2003");
    else if (report.version.wSuiteMask == kSuiteHomeServer)
        Append(name, L"Windows Home Server");
    else if (IsWorkstation(report) && report.processorArchitecture == PROCESSOR_ARCHITECTURE_AMD64)
    {
        Append(name, L"Windows XP Professional x64 Edition");
        is32Bit = false;
    }
    else
        Append(name, L"Windows Server 2003, ");
}

void AppendVersion52ServerEdition(const OsSystemReport& report, wchar_t* name, bool& is32Bit)
{
    if (report.processorArchitecture == PROCESSOR_ARCHITECTURE_IA64)
    {
        if (HasSuite(report, kSuiteDatacenter))
            Append(name, L"Datacenter Edition for Itanium-based Systems");
        else if (HasSuite(report, kSuiteEnterprise))
            Append(name, L"Enterprise Edition for Itanium-based Systems");
    }
    else if (report.processorArchitecture == PROCESSOR_ARCHITECTURE_AMD64)
    {
        if (HasSuite(report, kSuiteDatacenter))
            Append(name, L"Datacenter x64 Edition");
        else if (HasSuite(report, kSuiteEnterprise))
            Append(name, L"Enterprise x64 Edition");
        else
            Append(name, L"Standard x64 Edition");
        is32Bit = false;
    }
    else if (HasSuite(report, kSuiteComputeServer))
        Append(name, L"Compute Cluster Edition");
    else if (HasSuite(report, kSuiteDatacenter))
        Append(name, L"Datacenter Edition");
    else if (HasSuite(report, kSuiteEnterprise))
        Append(name, L"Enterprise Edition");
    else if (HasSuite(report, kSuiteBlade))
        Append(name, L"Web Edition");
    else
        Append(name, L"Standard Edition");
}

void AppendVersion51Product(const OsSystemReport& report, wchar_t* name)
{
    Append(name, L"Windows XP ");
    if (HasSuite(report, kSuitePersonal))
        Append(name, L"Home Edition");
    else if (report.mediaCenter)
        Append(name, L"Windows XP Media Center Edition, ");
    else
        Append(name, L"Professional");
}

void AppendVersion50Product(const OsSystemReport& report, wchar_t* name)
{
    Append(name, L"Windows 2000 ");
    if (IsWorkstation(report))
        Append(name, L"Professional");
    else if (HasSuite(report, kSuiteDatacenter))
        Append(name, L"Datacenter Server");
    else if (HasSuite(report, kSuiteEnterprise))
        Append(name, L"Advanced Server");
    else
        Append(name, L"Server");
}

void AppendProduct(const OsSystemReport& report, wchar_t* name, bool& is32Bit)
{
    const OSVERSIONINFOEXW& version = report.version;
    if (version.dwMajorVersion == 6)
        AppendVersion6Product(report, name);
    else if (version.dwMajorVersion == 5 && version.dwMinorVersion == 2)
    {
        AppendVersion52ProductLine(report, name, is32Bit);
        if (!IsWorkstation(report))
            AppendVersion52ServerEdition(report, name, is32Bit);
    }
    else if (version.dwMajorVersion == 5 && version.dwMinorVersion == 1)
        AppendVersion51Product(report, name);
    else if (version.dwMajorVersion == 5 && version.dwMinorVersion == 0)
        AppendVersion50Product(report, name);
}

void AppendServicePackAndBuild(const OSVERSIONINFOEXW& version, wchar_t* name)
{
    if (version.szCSDVersion[0] != L'\0')
    {
        Append(name, L" ");
        // Bounded by the record's own field, which a system need not terminate.
        StringCchCatNW(name, kOsDisplayNameCapacity, version.szCSDVersion, kServicePackCapacity);
    }
    wchar_t build[kBuildTextCapacity] = {};
    StringCchPrintfW(build, kBuildTextCapacity, L" (build %d)",
                     static_cast<int>(version.dwBuildNumber));
    Append(name, build);
}

void AppendArchitecture(const OsSystemReport& report, wchar_t* name, bool& is32Bit)
{
    if (report.processorArchitecture == PROCESSOR_ARCHITECTURE_AMD64)
    {
        Append(name, L", 64-bit");
        is32Bit = false;
    }
    else if (report.processorArchitecture == PROCESSOR_ARCHITECTURE_INTEL)
    {
        Append(name, L", 32-bit");
        is32Bit = true;
    }
}

} // namespace

void ComposeOsDisplayName(const OsSystemReport& report, wchar_t* displayName, bool& is32Bit)
{
    const OSVERSIONINFOEXW& version = report.version;
    if (version.dwPlatformId != VER_PLATFORM_WIN32_NT || version.dwMajorVersion < 5)
        return;
    StringCchCopyW(displayName, kOsDisplayNameCapacity, L"Microsoft ");
    AppendProduct(report, displayName, is32Bit);
    AppendServicePackAndBuild(version, displayName);
    if (version.dwMajorVersion >= 6)
        AppendArchitecture(report, displayName, is32Bit);
}
