#include "RegistryApi.h"
#include "WinApiObjects.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// A key of this process's own under HKCU, so that parallel runs never meet.
class RegistryApiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_path = L"Software\\ZV\\Test\\RegistryApi-" + std::to_wstring(GetCurrentProcessId());
        ZvTest::DeleteRegistryTree(HKEY_CURRENT_USER, m_path);
    }
    void TearDown() override { ZvTest::DeleteRegistryTree(HKEY_CURRENT_USER, m_path); }

    OVWinApi::IRegistryApi& m_registry = OVWinApi::g_RegistryApi;
    std::wstring m_path;
};

const BYTE* Bytes(const wchar_t* text)
{
    return reinterpret_cast<const BYTE*>(text);
}

DWORD ByteSize(const std::wstring& text)
{
    return static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
}

} // namespace

TEST_F(RegistryApiTest, KeysAndValuesRoundTrip)
{
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(m_registry.RegCreateKeyExW(HKEY_CURRENT_USER, m_path.c_str(), 0, KEY_ALL_ACCESS, &key,
                                         &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, DWORD{REG_CREATED_NEW_KEY});

    const std::wstring text = L"a value";
    EXPECT_EQ(m_registry.RegSetValueExW(key, L"text", REG_SZ, Bytes(text.c_str()), ByteSize(text)),
              ERROR_SUCCESS);
    HKEY child = nullptr;
    ASSERT_EQ(m_registry.RegCreateKeyExW(key, L"child-key", 0, KEY_ALL_ACCESS, &child, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(m_registry.RegCloseKey(child), ERROR_SUCCESS);

    DWORD subKeys = 0, longestSubKey = 0, values = 0, longestValueName = 0, longestValue = 0;
    EXPECT_EQ(m_registry.RegQueryInfoKeyW(key, &subKeys, &longestSubKey, &values, &longestValueName,
                                          &longestValue),
              ERROR_SUCCESS);
    EXPECT_EQ(subKeys, 1u);
    EXPECT_EQ(longestSubKey, 9u);
    EXPECT_EQ(values, 1u);
    EXPECT_EQ(longestValueName, 4u);
    EXPECT_EQ(longestValue, ByteSize(text));

    wchar_t name[32] = {};
    DWORD nameLength = 32;
    EXPECT_EQ(m_registry.RegEnumKeyExW(key, 0, name, &nameLength), ERROR_SUCCESS);
    EXPECT_STREQ(name, L"child-key");
    EXPECT_EQ(nameLength, 9u);

    wchar_t data[32] = {};
    DWORD type = 0, dataSize = sizeof data;
    nameLength = 32;
    EXPECT_EQ(m_registry.RegEnumValueW(key, 0, name, &nameLength, &type,
                                       reinterpret_cast<BYTE*>(data), &dataSize),
              ERROR_SUCCESS);
    EXPECT_STREQ(name, L"text");
    EXPECT_EQ(type, DWORD{REG_SZ});
    EXPECT_STREQ(data, text.c_str());

    EXPECT_EQ(m_registry.RegDeleteValueW(key, L"text"), ERROR_SUCCESS);
    EXPECT_EQ(m_registry.RegDeleteKeyW(key, L"child-key"), ERROR_SUCCESS);
    EXPECT_EQ(m_registry.RegCloseKey(key), ERROR_SUCCESS);

    ASSERT_EQ(m_registry.RegOpenKeyExW(HKEY_CURRENT_USER, m_path.c_str(), KEY_READ, &key),
              ERROR_SUCCESS);
    EXPECT_EQ(m_registry.RegQueryInfoKeyW(key, &subKeys, nullptr, &values, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(subKeys, 0u);
    EXPECT_EQ(values, 0u);
    EXPECT_EQ(m_registry.RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(RegistryApiTest, TooSmallBufferReportsTheNeededSizeWithoutRetrying)
{
    HKEY key = nullptr;
    ASSERT_EQ(m_registry.RegCreateKeyExW(HKEY_CURRENT_USER, m_path.c_str(), 0, KEY_ALL_ACCESS, &key,
                                         nullptr),
              ERROR_SUCCESS);
    const std::wstring text = L"longer than four bytes";
    ASSERT_EQ(m_registry.RegSetValueExW(key, L"text", REG_SZ, Bytes(text.c_str()), ByteSize(text)),
              ERROR_SUCCESS);

    BYTE small[4] = {};
    DWORD type = 0, size = sizeof small;
    EXPECT_EQ(m_registry.RegQueryValueExW(key, L"text", &type, small, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, ByteSize(text));
    EXPECT_EQ(m_registry.RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(RegistryApiTest, MissingKeyGivesTheSystemError)
{
    HKEY key = nullptr;
    EXPECT_EQ(m_registry.RegOpenKeyExW(HKEY_CURRENT_USER, m_path.c_str(), KEY_READ, &key),
              ERROR_FILE_NOT_FOUND);
}
