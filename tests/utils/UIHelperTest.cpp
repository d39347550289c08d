#include "UIHelper.h"

#include "Owners.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace
{

using OVUtils::CUIHelper;

const wchar_t kUITestingKey[] = L"SOFTWARE\\ZV\\OV\\UITesting";

struct Flags
{
    bool on = true;
    bool usePseudoStrings = true;
    LANGID languageId = 0;
};

Flags GetFlags(LANGID languageId)
{
    Flags flags;
    flags.languageId = languageId;
    CUIHelper::GetUIFlags(flags.on, flags.usePseudoStrings, flags.languageId);
    return flags;
}

// A registry value as raw bytes of any type.
struct RawValue
{
    DWORD type;
    DWORD size;
    BYTE data[8];
};

RawValue Dword(DWORD number)
{
    return {REG_DWORD,
            sizeof number,
            {LOBYTE(LOWORD(number)), HIBYTE(LOWORD(number)), LOBYTE(HIWORD(number)),
             HIBYTE(HIWORD(number))}};
}

// Each case starts and ends without the tester's key.
class UIHelperRegistryTest : public ::testing::Test
{
protected:
    UIHelperRegistryTest() { RemoveKey(); }
    ~UIHelperRegistryTest() override { RemoveKey(); }

    static void RemoveKey() { ZvTest::DeleteRegistryTree(HKEY_CURRENT_USER, kUITestingKey); }

    static void Set(const wchar_t* name, const RawValue& value)
    {
        OVUtils::CUniqueRegKey key;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kUITestingKey, 0, nullptr, 0, KEY_SET_VALUE,
                                  nullptr, key.Put(), nullptr),
                  ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueExW(key.Get(), name, 0, value.type, value.data, value.size),
                  ERROR_SUCCESS);
    }

    static LANGID UserLanguage()
    {
        return CUIHelper::ResolveUILanguage(GetUserDefaultUILanguage());
    }
};

TEST_F(UIHelperRegistryTest, WithoutTheKeyTheFlagsAreOffAndTheCallersLanguageResolves)
{
    Flags flags = GetFlags(0);
    EXPECT_FALSE(flags.on);
    EXPECT_FALSE(flags.usePseudoStrings);
    EXPECT_EQ(flags.languageId, UserLanguage());

    EXPECT_EQ(GetFlags(0x0C0A).languageId, 0x040A);
    EXPECT_EQ(GetFlags(0x041E).languageId, 0x0409);
}

// Data of up to four bytes count whatever their registry type; larger data are not read.
struct SmallValueCase
{
    const char* label;
    RawValue value;
    bool set;
};

const std::vector<SmallValueCase>& SmallValueCases()
{
    static const std::vector<SmallValueCase> cases = {
        {"DWORD 1", Dword(1), true},
        {"DWORD 0", Dword(0), false},
        {"DWORD high byte only", Dword(0x01000000), true},
        {"binary one byte", {REG_BINARY, 1, {0x01}}, true},
        {"binary zero bytes", {REG_BINARY, 0, {}}, false},
        {"binary three zero bytes", {REG_BINARY, 3, {0, 0, 0}}, false},
        {"string \"1\" (four bytes)", {REG_SZ, 4, {'1', 0, 0, 0}}, true},
        {"empty string (two bytes)", {REG_SZ, 2, {0, 0}}, false},
        {"binary five bytes", {REG_BINARY, 5, {1, 1, 1, 1, 1}}, false},
        {"QWORD 1", {REG_QWORD, 8, {1, 0, 0, 0, 0, 0, 0, 0}}, false},
    };
    return cases;
}

TEST_F(UIHelperRegistryTest, OnCountsForAnyValueOfUpToFourBytes)
{
    for (const SmallValueCase& c : SmallValueCases())
    {
        SCOPED_TRACE(c.label);
        RemoveKey();
        Set(L"On", c.value);
        Set(L"UsePseudoStrings", Dword(1));
        Flags flags = GetFlags(0x0407);
        EXPECT_EQ(flags.on, c.set);
        EXPECT_EQ(flags.usePseudoStrings, c.set) << "read only when the test mode is on";
        EXPECT_EQ(flags.languageId, 0x0407);
    }
}

TEST_F(UIHelperRegistryTest, UsePseudoStringsCountsForAnyValueOfUpToFourBytes)
{
    for (const SmallValueCase& c : SmallValueCases())
    {
        SCOPED_TRACE(c.label);
        RemoveKey();
        // High bits left over from "On" must not leak into a shorter value.
        Set(L"On", Dword(0x01000000));
        Set(L"UsePseudoStrings", c.value);
        Set(L"LangID", Dword(0x0411));
        Flags flags = GetFlags(0);
        EXPECT_TRUE(flags.on);
        EXPECT_EQ(flags.usePseudoStrings, c.set);
        EXPECT_EQ(flags.languageId, 0x0411) << "read with its own size after any other value";
    }
}

TEST_F(UIHelperRegistryTest, LangIdIsReadOnlyInTestModeAndWhenNoLanguageIsAsked)
{
    Set(L"LangID", Dword(0x0411));
    Set(L"UsePseudoStrings", Dword(1));
    Set(L"On", Dword(0));
    EXPECT_EQ(GetFlags(0).languageId, UserLanguage()) << "test mode off";
    EXPECT_EQ(GetFlags(0x0407).languageId, 0x0407) << "test mode off";
    EXPECT_FALSE(GetFlags(0).usePseudoStrings);

    Set(L"On", Dword(1));
    EXPECT_EQ(GetFlags(0).languageId, 0x0411);
    EXPECT_EQ(GetFlags(0x0C0A).languageId, 0x040A) << "the caller's language wins, resolved";
}

TEST_F(UIHelperRegistryTest, LangIdKeepsItsLowSixteenBitsAndZeroMeansTheUsersLanguage)
{
    Set(L"On", Dword(1));
    // Left over in the number, "German" would turn the one-byte 0x07 into 0x0407.
    Set(L"UsePseudoStrings", Dword(0x0400));
    struct Case
    {
        const char* label;
        RawValue value;
        LANGID expected;
    };
    const Case cases[] = {
        {"above 16 bits", Dword(0x10411), 0x0411},
        {"two bytes", {REG_BINARY, 2, {0x11, 0x04}}, 0x0411},
        {"three bytes", {REG_BINARY, 3, {0x0C, 0x04, 0x01}}, 0x040C},
        {"one byte, a neutral language", {REG_BINARY, 1, {0x07}}, 0x0409},
        {"Spanish (Spain, modern)", Dword(0x0C0A), 0x040A},
        {"zero", Dword(0), UserLanguage()},
        {"too large", {REG_QWORD, 8, {0x11, 0x04, 0, 0, 0, 0, 0, 0}}, UserLanguage()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        Set(L"LangID", c.value);
        EXPECT_EQ(GetFlags(0).languageId, c.expected);
    }
}

TEST(UIHelperLanguage, ResolvesASampleOfTheTable)
{
    struct Case
    {
        LANGID given;
        LANGID expected;
    };
    const Case cases[] = {
        {0x0401, 0x0401}, {0x4001, 0x0401}, {0x4401, 0x0409}, // Arabic: sublanguages 1 to 16
        {0x0804, 0x0804}, {0x1004, 0x0804}, {0x0404, 0x0404}, {0x0C04, 0x0404}, {0x1404, 0x0404},
        {0x7C04, 0x0404}, {0x0004, 0x0409}, {0x1804, 0x0409}, {0x0405, 0x0405}, {0x0805, 0x0409},
        {0x0406, 0x0406}, {0x0C07, 0x0407}, {0x1407, 0x0407}, {0x1807, 0x0409}, {0x0408, 0x0408},
        {0x3809, 0x0409}, {0x4809, 0x0409}, {0x040A, 0x040A}, {0x0C0A, 0x040A}, {0x540A, 0x040A},
        {0x580A, 0x0409}, {0x040B, 0x040B}, {0x180C, 0x040C}, {0x1C0C, 0x0409}, {0x040D, 0x040D},
        {0x040E, 0x040E}, {0x0810, 0x0410}, {0x0411, 0x0411}, {0x0412, 0x0412}, {0x0813, 0x0413},
        {0x0814, 0x0414}, {0x0C14, 0x0409}, {0x0415, 0x0415}, {0x0816, 0x0416}, {0x0419, 0x0419},
        {0x0819, 0x0409}, {0x081D, 0x041D}, {0x0C1D, 0x0409}, {0x041F, 0x041F}, {0x041E, 0x0409},
        {0x0007, 0x0409}, {0xFFFF, 0x0409},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CUIHelper::ResolveUILanguage(c.given), c.expected)
            << "given " << std::hex << c.given;
}

TEST(UIHelperLanguage, OnlyTheTablesOwnLanguagesLeaveTheDefault)
{
    // 91 entries, 16 of them English, which resolve to the default anyway. Every language
    // shows as its sublanguage 1, but Simplified Chinese as 0x0804.
    int resolvedElsewhere = 0;
    std::set<LANGID> results;
    for (unsigned id = 1; id <= 0xFFFF; ++id)
    {
        LANGID result = CUIHelper::ResolveUILanguage(static_cast<LANGID>(id));
        results.insert(result);
        if (result != 0x0409)
        {
            ++resolvedElsewhere;
            const bool simplifiedChinese =
                PRIMARYLANGID(id) == LANG_CHINESE && (SUBLANGID(id) == 2 || SUBLANGID(id) == 4);
            EXPECT_EQ(result, simplifiedChinese ? 0x0804 : MAKELANGID(PRIMARYLANGID(id), 1))
                << std::hex << id;
        }
    }
    EXPECT_EQ(resolvedElsewhere, 75);
    EXPECT_EQ(results.size(), 23u);
}

// Run once more under several process locales, which decide the user's own language.
class UIHelperUserLanguage : public UIHelperRegistryTest
{
};

TEST_F(UIHelperUserLanguage, NoLanguageAskedGivesTheUsersOwnResolved)
{
    struct Case
    {
        const char* locale;
        LANGID user;
        LANGID expected;
    };
    const Case cases[] = {
        {"de_AT.UTF-8", 0x0C07, 0x0407},
        {"th_TH.UTF-8", 0x041E, 0x0409},
        {"zh_HK.UTF-8", 0x0C04, 0x0404},
        {"es_ES.UTF-8", 0x0C0A, 0x040A},
    };
    const char* locale = std::getenv("LC_ALL");
    const std::string current = locale ? locale : "";
    for (const Case& c : cases)
    {
        if (current != c.locale)
            continue;
        EXPECT_EQ(GetUserDefaultUILanguage(), c.user);
        EXPECT_EQ(GetFlags(0).languageId, c.expected);
        return;
    }
    EXPECT_EQ(GetFlags(0).languageId, UserLanguage()) << "locale " << current;
}

} // namespace
