#include "LoadStringUtils.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using StringRes::CLoadStringUtils;

const wchar_t Untouched[] = L"untouched";

TEST(LoadStringUtils, LoadsStringsOfTheProgramsOwnTable)
{
    struct Case
    {
        UINT id;
        const wchar_t* text;
    };
    for (const Case& c : {Case{7, L"Seven"}, Case{2001, L"Register this Product - "},
                          Case{2004, L"Done"}, Case{2007, L"Before"}})
    {
        SCOPED_TRACE(c.id);
        std::wstring text = Untouched;
        EXPECT_TRUE(CLoadStringUtils().LoadString(c.id, text));
        EXPECT_EQ(text, c.text);
    }
}

TEST(LoadStringUtils, MissingOrEmptyStringsLeaveTheTextUntouched)
{
    // 2005: a gap in an existing block; 2006: an entry of length 0; 5000: no block at all;
    // 0x100007: a block number beyond 16 bits, which cut short would name the block of 7.
    for (UINT id : {2005u, 2006u, 5000u, 0x100007u, 0xFFFFFFFFu})
    {
        SCOPED_TRACE(id);
        std::wstring text = Untouched;
        EXPECT_FALSE(CLoadStringUtils().LoadString(id, text));
        EXPECT_EQ(text, Untouched);
    }
}

TEST(LoadStringUtils, ReadsTheTableOfTheModuleThatHoldsItsCode)
{
    HMODULE library = LoadLibraryW(ZvTest::BesideProgram(L"LoadStringLibrary.dll").c_str());
    ASSERT_NE(library, nullptr);
    using LoadInLibrary = bool (*)(UINT, wchar_t*, size_t);
    auto load = reinterpret_cast<LoadInLibrary>(
        reinterpret_cast<void*>(GetProcAddress(library, "ZvLoadStringInLibrary")));
    ASSERT_NE(load, nullptr);
    wchar_t text[64] = {};
    EXPECT_TRUE(load(7, text, 64));
    EXPECT_STREQ(text, L"Seven of the library");
    // The program's own strings are not the library's.
    EXPECT_FALSE(load(2004, text, 64));
    FreeLibrary(library);
}

TEST(LoadStringUtils, FollowsTheThreadLocale)
{
    const LCID saved = GetThreadLocale();
    std::wstring german, arabic;
    ASSERT_TRUE(SetThreadLocale(MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT)));
    EXPECT_TRUE(CLoadStringUtils().LoadString(2004, german));
    SetThreadLocale(MAKELCID(MAKELANGID(LANG_ARABIC, SUBLANG_ARABIC_SAUDI_ARABIA), SORT_DEFAULT));
    EXPECT_TRUE(CLoadStringUtils().LoadString(2004, arabic));
    SetThreadLocale(saved);
    EXPECT_EQ(german, L"Fertig");
    EXPECT_EQ(arabic, L"\u062A\u0645");
}

// A Wine process takes its user-interface language from LC_ALL; ctest runs this case also under
// LC_ALL=de_DE.UTF-8 and LC_ALL=ar_SA.UTF-8.
TEST(LoadStringUtils, FollowsTheUserInterfaceLanguageOfTheProcess)
{
    struct Case
    {
        const wchar_t* locale;
        LANGID language;
        const wchar_t* text;
    };
    const Case cases[] = {{L"en_US", 0x0409, L"Done"},
                          {L"de_DE", 0x0407, L"Fertig"},
                          {L"ar_SA", 0x0401, L"\u062A\u0645"}};
    wchar_t locale[64] = {};
    GetEnvironmentVariableW(L"LC_ALL", locale, 64);
    const LANGID language = GetUserDefaultUILanguage();
    std::wstring text;
    ASSERT_TRUE(CLoadStringUtils().LoadString(2004, text));
    for (const Case& c : cases)
    {
        if (std::wstring(locale).rfind(c.locale, 0) == 0)
        {
            EXPECT_EQ(language, c.language) << "LC_ALL did not reach the process";
        }
        if (language == c.language)
        {
            EXPECT_EQ(text, c.text);
        }
    }
}

} // namespace
