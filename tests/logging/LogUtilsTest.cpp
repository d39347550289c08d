#include "LogRecords.h"
#include "LogUtils.h"
#include "Owners.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace
{

using OVLogging::MakeLower;

struct LowerCase
{
    const wchar_t* text;
    const wchar_t* expected;
};

TEST(MakeLower, ChangesOnlyTheLettersAToZ)
{
    const LowerCase cases[] = {
        {L"ConnectionUtils.CPP", L"connectionutils.cpp"},
        {L"\u00C4RGER.TXT", L"\u00C4rger.txt"}, // an accented capital stays
        {L"\u0130STANBUL", L"\u0130stanbul"},   // so does a dotted capital I
        {L"@[`{ AZaz09", L"@[`{ azaz09"},       // the neighbours of the ranges stay
        {L"", L""},
    };
    // The process locale has no say: lower-casing must give the same result in any locale.
    for (const char* locale : {"C", "German_Germany.1252", "Turkish_Turkey.1254"})
    {
        std::setlocale(LC_ALL, locale);
        for (const LowerCase& item : cases)
        {
            std::wstring text = item.text;
            MakeLower(&text[0]);
            EXPECT_EQ(text, item.expected) << locale;
            std::wstring whole = item.text;
            MakeLower(whole);
            EXPECT_EQ(whole, item.expected) << locale;
        }
    }
    std::setlocale(LC_ALL, "C");
    MakeLower(static_cast<wchar_t*>(nullptr));
}

class RegistryReaders : public testing::Test
{
protected:
    void SetUp() override
    {
        m_path = L"Software\\ZV\\Test\\LogUtils-" + std::to_wstring(GetCurrentProcessId());
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, m_path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                  nullptr, m_key.Put(), nullptr),
                  ERROR_SUCCESS);
    }
    void TearDown() override
    {
        m_key.Reset();
        ZvTest::DeleteRegistryTree(HKEY_CURRENT_USER, m_path);
    }

    void SetDword(const wchar_t* name, DWORD value)
    {
        RegSetValueExW(m_key.Get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                       sizeof value);
    }
    void SetText(const wchar_t* name, DWORD type, const std::wstring& text, bool terminated = true)
    {
        DWORD bytes = static_cast<DWORD>((text.size() + (terminated ? 1 : 0)) * sizeof(wchar_t));
        RegSetValueExW(m_key.Get(), name, 0, type, reinterpret_cast<const BYTE*>(text.c_str()),
                       bytes);
    }

    std::wstring m_path;
    OVUtils::CUniqueRegKey m_key;
};

TEST_F(RegistryReaders, DwordIsStoredOnlyFromADwordValue)
{
    SetDword(L"Number", 0x1234);
    SetText(L"Text", REG_SZ, L"17");
    std::uint32_t value = 7;
    EXPECT_TRUE(OVLogging::ReadRegDword(m_key.Get(), L"Number", &value));
    EXPECT_EQ(value, 0x1234u);

    value = 7;
    EXPECT_FALSE(OVLogging::ReadRegDword(m_key.Get(), L"Text", &value));
    EXPECT_FALSE(OVLogging::ReadRegDword(m_key.Get(), L"Missing", &value));
    EXPECT_FALSE(OVLogging::ReadRegDword(nullptr, L"Number", &value));
    EXPECT_EQ(value, 7u);
    EXPECT_FALSE(OVLogging::ReadRegDword(m_key.Get(), L"Number", nullptr));
}

TEST_F(RegistryReaders, StringIsReplacedOnlyFromAStringValue)
{
    SetText(L"Text", REG_SZ, L"%TEMP%\\Trace.LOG");
    SetText(L"Empty", REG_SZ, L"");
    SetText(L"Unterminated", REG_SZ, L"abc", false);
    SetText(L"Expandable", REG_EXPAND_SZ, L"%TEMP%");
    SetDword(L"Number", 5);

    std::wstring text = L"before";
    EXPECT_TRUE(OVLogging::ReadRegString(m_key.Get(), L"Text", text));
    EXPECT_EQ(text, L"%TEMP%\\Trace.LOG");
    EXPECT_TRUE(OVLogging::ReadRegString(m_key.Get(), L"Unterminated", text));
    EXPECT_EQ(text, L"abc");
    EXPECT_TRUE(OVLogging::ReadRegString(m_key.Get(), L"Empty", text));
    EXPECT_EQ(text, L"");

    text = L"before";
    EXPECT_FALSE(OVLogging::ReadRegString(m_key.Get(), L"Expandable", text));
    EXPECT_FALSE(OVLogging::ReadRegString(m_key.Get(), L"Number", text));
    EXPECT_FALSE(OVLogging::ReadRegString(m_key.Get(), L"Missing", text));
    EXPECT_FALSE(OVLogging::ReadRegString(nullptr, L"Text", text));
    EXPECT_EQ(text, L"before");
}

TEST(LogSettings, LogFileNameIsEmptyWithoutALogFile)
{
    OVLogging::CLogSettings settings;
    EXPECT_STREQ(settings.GetLogFileName(), L"");
    EXPECT_TRUE(settings.NeedsOpen);
    EXPECT_EQ(settings.LogCategories, 0u);

    OVLogging::CLogFile file;
    file.Path = L"c:\\temp\\trace.log";
    settings.LogFile = &file;
    EXPECT_STREQ(settings.GetLogFileName(), L"c:\\temp\\trace.log");
    EXPECT_TRUE(file.NeedsOpen);
    EXPECT_EQ(file.BytesWritten, 0u);
}

TEST(OwnModuleBaseName, IsTheFileNameWithoutExtensionOfTheModuleHoldingTheCode)
{
    std::wstring name = L"before";
    OVLogging::GetOwnModuleBaseName(name);
    EXPECT_EQ(name, L"logging_utils_tests");
}

} // namespace
