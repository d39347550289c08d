#include "KernelApi.h"
#include "WinApiObjects.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// A kernel wrapper whose module loading and procedure look-up can be made to fail, and which
// counts how often the lazily resolved operations reach them.
class ScriptedKernelApi : public OVWinApi::CKernelApi
{
public:
    bool failLoad = false;
    bool hideProcedures = false;
    int loads = 0;
    int lookups = 0;
    std::wstring loadedModule;
    std::string procedureName;

    HMODULE LoadLibraryW(LPCWSTR fileName) override
    {
        ++loads;
        loadedModule = fileName;
        return failLoad ? nullptr : CKernelApi::LoadLibraryW(fileName);
    }

    FARPROC GetProcAddress(HMODULE module, LPCSTR procName) override
    {
        ++lookups;
        procedureName = procName;
        return hideProcedures ? nullptr : CKernelApi::GetProcAddress(module, procName);
    }
};

const DWORD kUntouched = 0xDEADBEEF;

} // namespace

// Each case runs in a process of its own, so the per-process address caches start empty; every
// case below uses a different one of the three functions.

TEST(KernelApiLazy, MissingProcedureFailsWithoutWritingAndIsLookedUpAgain)
{
    ScriptedKernelApi kernel;
    kernel.hideProcedures = true;
    for (int call = 1; call <= 2; ++call)
    {
        DWORD productType = kUntouched;
        SetLastError(0);
        EXPECT_FALSE(kernel.GetProductInfo(6, 1, 0, 0, &productType));
        EXPECT_EQ(GetLastError(), DWORD{ERROR_CALL_NOT_IMPLEMENTED});
        EXPECT_EQ(productType, kUntouched);
        EXPECT_EQ(kernel.loads, call);
        EXPECT_EQ(kernel.lookups, call);
    }
    EXPECT_EQ(kernel.loadedModule, L"Kernel32.dll");
    EXPECT_EQ(kernel.procedureName, "GetProductInfo");

    // Once the function can be found, it is.
    kernel.hideProcedures = false;
    DWORD productType = kUntouched;
    EXPECT_TRUE(kernel.GetProductInfo(6, 1, 0, 0, &productType));
    EXPECT_NE(productType, kUntouched);
}

TEST(KernelApiLazy, FailedLoadSkipsTheLookUpThenTheFoundAddressServesEveryObject)
{
    ScriptedKernelApi kernel;
    kernel.failLoad = true;
    SetLastError(0);
    EXPECT_EQ(kernel.GetProcessId(GetCurrentProcess()), 0u);
    EXPECT_EQ(GetLastError(), DWORD{ERROR_CALL_NOT_IMPLEMENTED});
    EXPECT_EQ(kernel.loads, 1);
    EXPECT_EQ(kernel.lookups, 0);

    kernel.failLoad = false;
    EXPECT_EQ(kernel.GetProcessId(GetCurrentProcess()), GetCurrentProcessId());
    EXPECT_EQ(kernel.procedureName, "GetProcessId");
    EXPECT_EQ(kernel.GetProcessId(GetCurrentProcess()), GetCurrentProcessId());
    EXPECT_EQ(kernel.loads, 2);
    EXPECT_EQ(kernel.lookups, 1);

    ScriptedKernelApi other;
    other.failLoad = true;
    EXPECT_EQ(other.GetProcessId(GetCurrentProcess()), GetCurrentProcessId());
    EXPECT_EQ(OVWinApi::g_KernelApi.GetProcessId(GetCurrentProcess()), GetCurrentProcessId());
    EXPECT_EQ(other.loads, 0);
}

TEST(KernelApiLazy, GeoIdComesFromTheSystemFunction)
{
    OVWinApi::IKernelApi& kernel = OVWinApi::g_KernelApi;
    EXPECT_EQ(kernel.GetUserGeoID(GEOCLASS_NATION), ::GetUserGeoID(GEOCLASS_NATION));
    EXPECT_EQ(kernel.GetUserGeoID(GEOCLASS_NATION), ::GetUserGeoID(GEOCLASS_NATION));
}

TEST(KernelApi, PassesArgumentsAndResultsThrough)
{
    OVWinApi::IKernelApi& kernel = OVWinApi::g_KernelApi;
    EXPECT_EQ(kernel.GetCommandLineW(), ::GetCommandLineW());

    wchar_t path[MAX_PATH] = {};
    DWORD length = kernel.GetModuleFileNameExW(kernel.GetCurrentProcess(), nullptr, path, MAX_PATH);
    wchar_t expected[MAX_PATH] = {};
    ASSERT_GT(length, 0u);
    EXPECT_EQ(length, ::GetModuleFileNameW(nullptr, expected, MAX_PATH));
    EXPECT_STREQ(path, expected);

    char target[4] = {};
    EXPECT_EQ(kernel.memcpy(target, "abc", 4), target);
    EXPECT_STREQ(target, "abc");

    // The thread's last error stays as the function leaves it.
    SetLastError(0);
    EXPECT_EQ(kernel.GetFileAttributesW(L"C:\\no-such-folder\\no-such-file"),
              INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), DWORD{ERROR_PATH_NOT_FOUND});
}
