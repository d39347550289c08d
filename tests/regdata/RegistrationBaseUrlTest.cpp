#include "RegistrationData.h"
#include "RegistrationProbeSupport.h"
#include "RegistrationSite.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

const wchar_t kComponentKey[] = L"SOFTWARE\\Zevrane\\Lumavest\\zvquorel";
const wchar_t kJumpStation[] =
    L"/cgi-bin/jumpstation.py?action=pexa2&client_vp=default&ex1=&ex2=&ex3=&lf=blue";

const std::wstring kProductionUrl =
    std::wstring(L"https://") + RegistrationSite::kProductionJumpStationHost + kJumpStation;
const std::wstring kTestUrl =
    std::wstring(L"https://") + RegistrationSite::kTestJumpStationHost + kJumpStation;

// The component key in both registry views is this fixture's alone while it runs (LOCKS).
class RegistrationBaseUrl : public ::testing::Test
{
protected:
    void SetUp() override { DeleteKeys(); }
    void TearDown() override { DeleteKeys(); }

    static void DeleteKeys()
    {
        ZvTest::DeleteRegistryTree(HKEY_LOCAL_MACHINE, kComponentKey, KEY_WOW64_64KEY);
        ZvTest::DeleteRegistryTree(HKEY_LOCAL_MACHINE, kComponentKey, KEY_WOW64_32KEY);
    }

    // Stores "testurl" as the given bytes: the text, with its terminator unless told otherwise.
    static void WriteTestUrl(const std::wstring& text, REGSAM view = KEY_WOW64_64KEY,
                             bool terminated = true)
    {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kComponentKey, 0, nullptr, 0,
                                  KEY_SET_VALUE | view, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        DWORD bytes = static_cast<DWORD>((text.size() + (terminated ? 1 : 0)) * sizeof(wchar_t));
        EXPECT_EQ(RegSetValueExW(key, L"testurl", 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(text.c_str()), bytes),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }

    static void CreateEmptyKey()
    {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kComponentKey, 0, nullptr, 0,
                                  KEY_SET_VALUE | KEY_WOW64_64KEY, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }

    // This process's own command line carries no "testmode".
    static std::wstring BaseUrl() { return CRegistrationData(OVUtils::CCommandLine()).m_baseUrl; }
};

std::wstring UrlOfLength(std::size_t length)
{
    std::wstring url = L"https://example.test/r?";
    url.resize(length, L'x');
    return url;
}

} // namespace

TEST_F(RegistrationBaseUrl, ProductionWithoutKeyOrValue)
{
    EXPECT_EQ(BaseUrl(), kProductionUrl);
    EXPECT_EQ(kProductionUrl, L"https://register.zevrane.example/cgi-bin/jumpstation.py?"
                              L"action=pexa2&client_vp=default&ex1=&ex2=&ex3=&lf=blue");
    CreateEmptyKey();
    EXPECT_EQ(BaseUrl(), kProductionUrl);
}

TEST_F(RegistrationBaseUrl, TestUrlValueOfUpTo260BytesReplacesIt)
{
    const std::wstring longest = UrlOfLength(129);
    WriteTestUrl(longest);
    EXPECT_EQ(BaseUrl(), longest);

    WriteTestUrl(UrlOfLength(130));
    EXPECT_EQ(BaseUrl(), kProductionUrl);

    // Data without a terminator is taken up to its end.
    WriteTestUrl(L"https://example.test/unterminated", KEY_WOW64_64KEY, false);
    EXPECT_EQ(BaseUrl(), L"https://example.test/unterminated");

    WriteTestUrl(L"");
    EXPECT_EQ(BaseUrl(), L"");
}

TEST_F(RegistrationBaseUrl, TestUrlOnlyInThe32BitViewIsNotSeen)
{
    WriteTestUrl(L"https://example.test/32-bit-view", KEY_WOW64_32KEY);
    EXPECT_EQ(BaseUrl(), kProductionUrl);
}

TEST_F(RegistrationBaseUrl, TestModeInAnyCaseBeatsTheTestUrlValue)
{
    WriteTestUrl(L"https://example.test/from-the-registry");
    ZvTest::RegistrationProbeFolder host;
    EXPECT_EQ(host.Run()[L"baseUrl"], L"https://example.test/from-the-registry");
    for (const wchar_t* arguments : {L"/testmode", L"-TESTMODE", L"x /TestMode y", L"/tEsTmOdE"})
        EXPECT_EQ(host.Run(arguments)[L"baseUrl"], kTestUrl) << ZvTest::ToUtf8(arguments);
    EXPECT_EQ(kTestUrl, L"https://register-test.zevrane.example/cgi-bin/jumpstation.py?"
                        L"action=pexa2&client_vp=default&ex1=&ex2=&ex3=&lf=blue");
}
