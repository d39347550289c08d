#include "TestSupport.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

// The pages and images as Windows finds them in the DLL: by type, id and language.
namespace
{

const std::set<LANGID> kPageLanguages = {1025, 1028, 1029, 1030, 1031, 1032, 1033, 1035,
                                         1036, 1037, 1038, 1040, 1041, 1042, 1043, 1044,
                                         1045, 1046, 1049, 1053, 1055, 2052, 3082};
const WORD kTranslatedPages[] = {104, 131, 133, 175, 177, 178};
const WORD kBlankPage = 185;
const WORD kImages[] = {176, 183, 184};
const LANGID kEnglish = 1033;
const LANGID kArabic = 1025;

class PageResources : public testing::Test
{
protected:
    void SetUp() override
    {
        module_ = LoadLibraryExW(ZvTest::BesideProgram(L"zvquorelUI.dll").c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module_, nullptr) << "error " << GetLastError();
    }
    void TearDown() override
    {
        if (module_)
        {
            FreeLibrary(module_);
        }
    }

    std::set<LANGID> Languages(LPCWSTR type, WORD id) const
    {
        std::set<LANGID> languages;
        EnumResourceLanguagesW(module_, type, MAKEINTRESOURCEW(id), &CollectLanguage,
                               reinterpret_cast<LONG_PTR>(&languages));
        return languages;
    }

    std::set<WORD> Ids(LPCWSTR type) const
    {
        std::set<WORD> ids;
        EnumResourceNamesW(module_, type, &CollectId, reinterpret_cast<LONG_PTR>(&ids));
        return ids;
    }

    std::string Text(HRSRC resource) const
    {
        HGLOBAL loaded = LoadResource(module_, resource);
        auto bytes = static_cast<const char*>(LockResource(loaded));
        return bytes ? std::string(bytes, SizeofResource(module_, resource)) : std::string();
    }

    HMODULE module_ = nullptr;

private:
    static BOOL CALLBACK CollectLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR out)
    {
        reinterpret_cast<std::set<LANGID>*>(out)->insert(language);
        return TRUE;
    }
    static BOOL CALLBACK CollectId(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR out)
    {
        if (IS_INTRESOURCE(name))
        {
            reinterpret_cast<std::set<WORD>*>(out)->insert(
                LOWORD(reinterpret_cast<ULONG_PTR>(name)));
        }
        return TRUE;
    }
};

TEST_F(PageResources, EveryTranslatedPageIsThereInTheTwentyThreeLanguages)
{
    std::set<WORD> expected(std::begin(kTranslatedPages), std::end(kTranslatedPages));
    expected.insert(kBlankPage);
    EXPECT_EQ(Ids(RT_HTML), expected);
    size_t count = 0;
    for (WORD id : kTranslatedPages)
    {
        EXPECT_EQ(Languages(RT_HTML, id), kPageLanguages) << "page " << id;
        count += Languages(RT_HTML, id).size();
    }
    EXPECT_EQ(Languages(RT_HTML, kBlankPage), std::set<LANGID>{kEnglish});
    EXPECT_EQ(count + 1, 139u);
}

TEST_F(PageResources, TheImagesAreThereOnceAsPng)
{
    EXPECT_EQ(Ids(L"PNG"), std::set<WORD>(std::begin(kImages), std::end(kImages)));
    for (WORD id : kImages)
    {
        HRSRC resource = FindResourceW(module_, MAKEINTRESOURCEW(id), L"PNG");
        ASSERT_NE(resource, nullptr) << "image " << id;
        EXPECT_EQ(Text(resource).substr(0, 4), "\x89PNG") << "image " << id;
        EXPECT_EQ(Languages(L"PNG", id).size(), 1u) << "image " << id;
    }
}

TEST_F(PageResources, EachLanguageFindsItsOwnPage)
{
    HRSRC english = FindResourceExW(module_, RT_HTML, MAKEINTRESOURCEW(175), kEnglish);
    HRSRC arabic = FindResourceExW(module_, RT_HTML, MAKEINTRESOURCEW(175), kArabic);
    ASSERT_NE(english, nullptr);
    ASSERT_NE(arabic, nullptr);
    EXPECT_NE(Text(english).find("<html lang=\"en-US\" dir=\"ltr\">"), std::string::npos);
    EXPECT_NE(Text(arabic).find("<html lang=\"ar-SA\" dir=\"rtl\">"), std::string::npos);
    EXPECT_NE(Text(arabic).find("res:/PNG/#183"), std::string::npos);
}

} // namespace
