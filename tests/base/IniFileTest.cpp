#include "IniFile.h"

#include "ImportPatch.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace
{

using OVUtils::CIniFile;
using OVUtils::wstring_nocase;

const std::wstring kSection = L"Section";
const std::wstring kKey = L"Key";

// Writes and reads a real file in a folder of its own.
class IniFileTest : public ::testing::Test
{
protected:
    IniFileTest() : m_path(m_folder.Path() + L"test.ini") { m_ini.SetPath(m_path); }

    // The text as the platform stores it, bypassing the object under test.
    std::wstring StoredText(const std::wstring& key = kKey) const
    {
        wchar_t buffer[64] = {};
        GetPrivateProfileStringW(kSection.c_str(), key.c_str(), L"<missing>", buffer, 64,
                                 m_path.c_str());
        return buffer;
    }

    void Store(const std::wstring& text, const std::wstring& key = kKey)
    {
        ASSERT_TRUE(WritePrivateProfileStringW(kSection.c_str(), key.c_str(), text.c_str(),
                                               m_path.c_str()));
    }

    ZvTest::TempFolder m_folder;
    std::wstring m_path;
    CIniFile m_ini;
};

TEST_F(IniFileTest, ReadsLongValuesWholeAcrossTheBufferSteps)
{
    for (size_t length : {1u, 510u, 511u, 512u, 1022u, 1023u, 1024u, 3000u})
    {
        SCOPED_TRACE(::testing::Message() << "length " << length);
        std::wstring text(length, L'v');
        text.back() = L'e';
        ASSERT_TRUE(m_ini.WriteString(kSection, kKey, text));
        std::wstring value;
        EXPECT_TRUE(m_ini.GetString(kSection, kKey, value));
        EXPECT_EQ(value, text);
    }
}

// The buffer sizes that the platform's profile read is called with.
std::vector<DWORD> g_readBufferSizes;

DWORD WINAPI RecordingGetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR fallback,
                                               LPWSTR value, DWORD size, LPCWSTR file)
{
    g_readBufferSizes.push_back(size);
    const auto platform =
        reinterpret_cast<decltype(&GetPrivateProfileStringW)>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetPrivateProfileStringW")));
    return platform(section, key, fallback, value, size, file);
}

TEST_F(IniFileTest, GrowsTheReadBufferBy512WhileTheValueMayHaveBeenCut)
{
    struct Case
    {
        size_t length;
        std::vector<DWORD> sizes;
    };
    for (const Case& c :
         {Case{0, {512}}, Case{510, {512}}, Case{511, {512, 1024}}, Case{1022, {512, 1024}},
          Case{1023, {512, 1024, 1536}}, Case{2046, {512, 1024, 1536, 2048}},
          Case{2047, {512, 1024, 1536, 2048, 2560}}})
    {
        SCOPED_TRACE(::testing::Message() << "length " << c.length);
        Store(std::wstring(c.length, L'v'));
        g_readBufferSizes.clear();
        std::wstring value;
        {
            ZvTest::ImportPatch patch(GetModuleHandleW(nullptr), "kernel32.dll",
                                      "GetPrivateProfileStringW",
                                      reinterpret_cast<void*>(&RecordingGetPrivateProfileStringW));
            ASSERT_TRUE(patch.Applied());
            EXPECT_EQ(m_ini.GetString(kSection, kKey, value), c.length > 0);
        }
        EXPECT_EQ(value.size(), c.length);
        EXPECT_EQ(g_readBufferSizes, c.sizes);
    }
}

TEST_F(IniFileTest, MissingAndEmptyValuesReadAsEmptyAndFalse)
{
    std::wstring value = L"previous";
    EXPECT_FALSE(m_ini.GetString(kSection, kKey, value)) << "no file yet";
    EXPECT_EQ(value, L"");

    Store(L"");
    value = L"previous";
    EXPECT_FALSE(m_ini.GetString(kSection, kKey, value)) << "empty value";
    EXPECT_EQ(value, L"");

    value = L"previous";
    EXPECT_FALSE(m_ini.GetString(L"Other", kKey, value)) << "missing section";
    EXPECT_EQ(value, L"");
}

TEST_F(IniFileTest, WritesAndReadsIntegersToTheirLimits)
{
    for (int number : {0, 7, -1, INT_MAX, INT_MIN})
    {
        SCOPED_TRACE(::testing::Message() << "number " << number);
        ASSERT_TRUE(m_ini.WriteInt(kSection, kKey, number));
        EXPECT_EQ(StoredText(), std::to_wstring(number));
        int value = 12345;
        EXPECT_TRUE(m_ini.GetInt(kSection, kKey, value));
        EXPECT_EQ(value, number);
    }
    EXPECT_EQ(StoredText(), L"-2147483648");
}

TEST_F(IniFileTest, WritesBooleansAsTheirWords)
{
    ASSERT_TRUE(m_ini.WriteBool(kSection, kKey, true));
    EXPECT_EQ(StoredText(), L"true");
    bool value = false;
    EXPECT_TRUE(m_ini.GetBool(kSection, kKey, value));
    EXPECT_TRUE(value);

    ASSERT_TRUE(m_ini.WriteBool(kSection, kKey, false));
    EXPECT_EQ(StoredText(), L"false");
    EXPECT_TRUE(m_ini.GetBool(kSection, kKey, value));
    EXPECT_FALSE(value);
}

TEST_F(IniFileTest, TypedReadsOfAMissingKeyLeaveTheirValue)
{
    int number = 17;
    EXPECT_FALSE(m_ini.GetInt(kSection, kKey, number));
    EXPECT_EQ(number, 17);
    bool flag = true;
    EXPECT_FALSE(m_ini.GetBool(kSection, kKey, flag));
    EXPECT_TRUE(flag);
    wstring_nocase text = L"kept";
    EXPECT_FALSE(m_ini.GetStringNoCase(kSection, kKey, text));
    EXPECT_EQ(std::wstring(text.c_str()), L"kept");
}

TEST_F(IniFileTest, NoCaseTextsRoundTripUpToTheirFirstNul)
{
    wstring_nocase written(L"Mixed Case\0tail", 15);
    ASSERT_TRUE(m_ini.WriteStringNoCase(kSection, kKey, written));
    EXPECT_EQ(StoredText(), L"Mixed Case");
    wstring_nocase value;
    EXPECT_TRUE(m_ini.GetStringNoCase(kSection, kKey, value));
    EXPECT_EQ(std::wstring(value.c_str(), value.size()), L"Mixed Case");
}

// Serves a fixed text through the overridable read, so the typed reads see exactly that text
// (the platform would trim its blanks).
class FixedTextIniFile : public CIniFile
{
public:
    explicit FixedTextIniFile(std::wstring text) : m_text(std::move(text)) {}
    bool GetString(const std::wstring&, const std::wstring&, std::wstring& value) const override
    {
        value = m_text;
        return !m_text.empty();
    }

private:
    std::wstring m_text;
};

TEST(IniFileTypedRead, ConvertsIntegersLikeTheRuntime)
{
    struct Case
    {
        const wchar_t* text;
        int value;
        bool result;
    };
    const Case cases[] = {
        {L"0", 0, true},
        {L"00", 0, false},
        {L"-0", 0, false},
        {L"zero", 0, false},
        {L" 0", 0, false},
        {L" 42abc", 42, true},
        {L"+13", 13, true},
        {L"-2147483648", INT_MIN, true},
        {L"99999999999", INT_MAX, true},
        {L"-99999999999", INT_MIN, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "text \"" << ZvTest::ToUtf8(c.text) << "\"");
        FixedTextIniFile ini(c.text);
        int value = 12345;
        EXPECT_EQ(ini.GetInt(kSection, kKey, value), c.result);
        EXPECT_EQ(value, c.value);
    }
}

TEST(IniFileTypedRead, OnlyTheWordTrueInAnyCaseIsTrue)
{
    struct Case
    {
        const wchar_t* text;
        bool value;
    };
    const Case cases[] = {
        {L"true", true},   {L"TRUE", true},   {L"True", true}, {L"tRuE", true},
        {L"1", false},     {L"yes", false},   {L"on", false},  {L"false", false},
        {L"true ", false}, {L"truex", false}, {L"tru", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "text \"" << ZvTest::ToUtf8(c.text) << "\"");
        FixedTextIniFile ini(c.text);
        bool value = !c.value;
        EXPECT_TRUE(ini.GetBool(kSection, kKey, value));
        EXPECT_EQ(value, c.value);
    }
}

TEST(IniFilePath, AnEmptyPathIsRefusedAndTheOldOneKept)
{
    CIniFile ini;
    EXPECT_EQ(ini.GetPath(), L"");
    EXPECT_FALSE(ini.SetPath(L""));
    EXPECT_EQ(ini.GetPath(), L"");
    EXPECT_TRUE(ini.SetPath(L"C:\\nowhere\\a.ini")) << "the disk is not consulted";
    EXPECT_FALSE(ini.SetPath(L""));
    EXPECT_EQ(ini.GetPath(), L"C:\\nowhere\\a.ini");
}

TEST(IniFilePath, WithoutAPathNothingIsWrittenOrRead)
{
    CIniFile ini;
    EXPECT_FALSE(ini.WriteString(kSection, kKey, L"value"));
    std::wstring value = L"previous";
    EXPECT_FALSE(ini.GetString(kSection, kKey, value));
    EXPECT_EQ(value, L"");
}

TEST(IniFilePath, AFileInAMissingFolderIsNeitherWrittenNorRead)
{
    ZvTest::TempFolder folder;
    const std::wstring path = folder.Path() + L"missing\\test.ini";
    CIniFile ini;
    ASSERT_TRUE(ini.SetPath(path));
    EXPECT_FALSE(ini.WriteString(kSection, kKey, L"value"));
    EXPECT_FALSE(ini.WriteInt(kSection, kKey, 1));
    EXPECT_FALSE(ini.WriteBool(kSection, kKey, true));
    std::wstring value = L"previous";
    EXPECT_FALSE(ini.GetString(kSection, kKey, value));
    EXPECT_EQ(value, L"");
    EXPECT_EQ(GetFileAttributesW((folder.Path() + L"missing").c_str()), INVALID_FILE_ATTRIBUTES);
}

} // namespace
