#include "ResourceModule.h"
#include "UIHelper.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using ZvResourceTest::FindString;
using ZvResourceTest::Library;

constexpr LANGID kEnglish = 0x0409;

// The languages of the pages, which the library's strings follow.
const std::set<LANGID> kPageLanguages = {
    1025, 1028, 1029, 1030, 1031, 1032, 1033, 1035, 1036, 1037, 1038, 1040,
    1041, 1042, 1043, 1044, 1045, 1046, 1049, 1053, 1055, 2052, 3082,
};

constexpr UINT kRegistrationStrings[] = {IDS_CAPTION_PREFIX, IDS_STATUS_CONNECTING,
                                         IDS_STATUS_TRANSFERRING, IDS_STATUS_DONE};

constexpr UINT kDialogLibraryStrings[] = {
    IDS_ERROR_FFFD,
    IDS_ERROR_FFFC,
    IDS_ERROR_FFFE,
    IDS_ERROR_FFFB,
    IDS_ERROR_FFFA,
    IDS_ERROR_UNKNOWN_CODE,
    IDS_ERROR_NONE,
    IDS_ERROR_FFF9,
    IDS_ERROR_FFF8,
    IDS_PROGRESS_CANCEL,
    IDS_PROGRESS_STOP,
    IDS_PROGRESS_CANCELLING,
    IDS_PROGRESS_INITIAL_TEXT,
};

// Translations that are truly the English word.
const std::set<std::pair<LANGID, UINT>> kSameAsEnglish = {
    {1030, IDS_PROGRESS_STOP}, // Danish "Stop"
};

std::wstring StringOrNothing(UINT id, LANGID language)
{
    std::wstring text;
    return FindString(Library(), id, language, text) ? text : L"(missing)";
}

void ExpectTranslated(UINT id, const std::set<LANGID>& languages)
{
    std::wstring english;
    ASSERT_TRUE(FindString(Library(), id, kEnglish, english)) << "string " << id;
    for (LANGID language : languages)
    {
        SCOPED_TRACE("string " + std::to_string(id) + " in language " + std::to_string(language));
        std::wstring text;
        ASSERT_TRUE(FindString(Library(), id, language, text));
        if (language != kEnglish && !kSameAsEnglish.count({language, id}))
        {
            EXPECT_NE(text, english) << "English left in place of a translation";
        }
    }
}

TEST(RegistrationStrings, EveryStringIsTranslatedIntoEveryPageLanguage)
{
    for (UINT id : kRegistrationStrings)
        ExpectTranslated(id, kPageLanguages);
}

TEST(RegistrationStrings, TheirBlockExistsInThePageLanguagesOnly)
{
    EXPECT_EQ(Library().Languages(RT_STRING, MAKEINTRESOURCEW(IDS_CAPTION_PREFIX / 16 + 1)),
              kPageLanguages);
}

TEST(RegistrationStrings, EnglishTextsAreTheDialogsOwn)
{
    EXPECT_EQ(StringOrNothing(IDS_CAPTION_PREFIX, kEnglish), L"Register this Product - ");
    EXPECT_EQ(StringOrNothing(IDS_STATUS_CONNECTING, kEnglish), L"Trying to connect to website...");
    EXPECT_EQ(StringOrNothing(IDS_STATUS_TRANSFERRING, kEnglish),
              L"Transferring data from website...");
    EXPECT_EQ(StringOrNothing(IDS_STATUS_DONE, kEnglish), L"Done");
}

TEST(RegistrationStrings, CaptionPrefixEndsInASeparatorBeforeTheModel)
{
    for (LANGID language : kPageLanguages)
    {
        std::wstring prefix = StringOrNothing(IDS_CAPTION_PREFIX, language);
        EXPECT_GE(prefix.size(), 3u);
        EXPECT_EQ(prefix.substr(prefix.size() - 3), L" - ") << "language " << language;
    }
}

TEST(RightToLeftStrings, PunctuationAtTheEndIsFollowedByARightToLeftMark)
{
    constexpr wchar_t kRightToLeftMark = 0x200F;
    std::vector<UINT> ids(std::begin(kRegistrationStrings), std::end(kRegistrationStrings));
    ids.insert(ids.end(), std::begin(kDialogLibraryStrings), std::end(kDialogLibraryStrings));
    for (LANGID language : {LANGID{0x0401}, LANGID{0x040D}})
    {
        for (UINT id : ids)
        {
            std::wstring text = StringOrNothing(id, language);
            bool marked = text.back() == kRightToLeftMark;
            if (marked)
                text.pop_back();
            EXPECT_EQ(marked, text.back() == L'.')
                << "string " << id << " in language " << language;
        }
    }
}

// Every language the in-house dialogs can resolve to, asked of the resolution itself.
std::set<LANGID> DialogLanguages()
{
    std::set<LANGID> languages;
    for (UINT language = 1; language <= 0xFFFF; ++language)
        languages.insert(OVUtils::CUIHelper::ResolveUILanguage(static_cast<LANGID>(language)));
    return languages;
}

TEST(DialogLibraryStrings, EveryStringIsTranslatedIntoEveryPageLanguage)
{
    for (UINT id : kDialogLibraryStrings)
        ExpectTranslated(id, kPageLanguages);
}

TEST(DialogLibraryStrings, EveryLanguageTheDialogsResolveToHasThem)
{
    std::set<LANGID> languages = DialogLanguages();
    EXPECT_EQ(languages.size(), 23u);
    for (UINT id : kDialogLibraryStrings)
        ExpectTranslated(id, languages);
}

TEST(DialogLibraryStrings, SpanishOfTheDialogsMatchesSpanishOfThePages)
{
    for (UINT id : kDialogLibraryStrings)
        EXPECT_EQ(StringOrNothing(id, 0x040A), StringOrNothing(id, 0x0C0A)) << "string " << id;
}

TEST(DialogLibraryStrings, ProgressWindowTextsInEnglish)
{
    EXPECT_EQ(StringOrNothing(IDS_PROGRESS_CANCEL, kEnglish), L"Cancel");
    EXPECT_EQ(StringOrNothing(IDS_PROGRESS_STOP, kEnglish), L"Stop");
    EXPECT_EQ(StringOrNothing(IDS_PROGRESS_CANCELLING, kEnglish), L"Cancelling...");
    EXPECT_EQ(StringOrNothing(IDS_PROGRESS_INITIAL_TEXT, kEnglish), L"Please wait...");
}

TEST(DialogLibraryStrings, EachErrorTextIsDistinctWithinItsLanguage)
{
    const UINT errors[] = {IDS_ERROR_FFFD, IDS_ERROR_FFFC, IDS_ERROR_FFFE, IDS_ERROR_FFFB,
                           IDS_ERROR_FFFA, IDS_ERROR_NONE, IDS_ERROR_FFF9, IDS_ERROR_FFF8};
    for (LANGID language : kPageLanguages)
    {
        std::set<std::wstring> texts;
        for (UINT id : errors)
            texts.insert(StringOrNothing(id, language));
        EXPECT_EQ(texts.size(), std::size(errors)) << "language " << language;
    }
}

// The fallback text is a format with exactly one integer: anything else would read arguments
// that are not there.
bool HasOneHexadecimalArgument(const std::wstring& format)
{
    size_t first = format.find(L'%');
    return first != std::wstring::npos && format.compare(first, 4, L"%08X") == 0 &&
           format.find(L'%', first + 1) == std::wstring::npos;
}

TEST(DialogLibraryStrings, UnknownCodeTextFormatsTheCodeInEveryLanguage)
{
    std::set<LANGID> languages = kPageLanguages;
    languages.insert(LANG_NEUTRAL);
    languages.insert(0x040A);
    for (LANGID language : languages)
    {
        SCOPED_TRACE("language " + std::to_string(language));
        std::wstring format;
        ASSERT_TRUE(FindString(Library(), IDS_ERROR_UNKNOWN_CODE, language, format));
        EXPECT_TRUE(HasOneHexadecimalArgument(format)) << "format has other arguments";
        wchar_t text[256] = {};
        _snwprintf(text, std::size(text) - 1, format.c_str(), 0x83E8FFF7u);
        EXPECT_NE(std::wstring(text).find(L"0x83E8FFF7"), std::wstring::npos);
    }
}

} // namespace
