#include "OsDisplayName.h"

namespace
{

using GetNativeSystemInfoFunction = void(WINAPI*)(LPSYSTEM_INFO);
using GetProductInfoFunction = BOOL(WINAPI*)(DWORD, DWORD, DWORD, DWORD, PDWORD);

// Both functions are missing on older systems, so they are looked up instead of imported.
template <typename Function> Function FindKernelFunction(const char* name)
{
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    if (kernel == nullptr)
        return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(kernel, name)));
}

// The native architecture, so that a 32-bit process on a 64-bit system still sees x64.
WORD ReadProcessorArchitecture()
{
    SYSTEM_INFO info = {};
    auto getNativeSystemInfo =
        FindKernelFunction<GetNativeSystemInfoFunction>("GetNativeSystemInfo");
    if (getNativeSystemInfo != nullptr)
        getNativeSystemInfo(&info);
    else
        GetSystemInfo(&info);
    return info.wProcessorArchitecture;
}

DWORD ReadProductType(const OSVERSIONINFOEXW& version)
{
    DWORD productType = 0;
    auto getProductInfo = FindKernelFunction<GetProductInfoFunction>("GetProductInfo");
    if (getProductInfo == nullptr ||
        !getProductInfo(version.dwMajorVersion, version.dwMinorVersion, 0, 0, &productType))
        return 0;
    return productType;
}

} // namespace

bool ReadOsSystemReport(OsSystemReport& report)
{
    report = {};
    report.version.dwOSVersionInfoSize = sizeof report.version;
    if (!GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&report.version)))
        return false;
    report.processorArchitecture = ReadProcessorArchitecture();
    report.productType = ReadProductType(report.version);
    report.mediaCenter = GetSystemMetrics(SM_MEDIACENTER) != 0;
    report.starter = GetSystemMetrics(SM_STARTER) != 0;
    report.serverR2 = GetSystemMetrics(SM_SERVERR2) != 0;
    return true;
}
