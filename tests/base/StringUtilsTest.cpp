#include "StringUtils.h"

#include <gtest/gtest.h>

namespace
{

using OVUtils::CStringUtils;

struct AffixCase
{
    const wchar_t* s;
    const wchar_t* affix;
    bool endsWith;
    bool startsWith;
};

TEST(StringUtils, EndsWithAndStartsWithCompareUnitByUnit)
{
    for (const AffixCase& c :
         {AffixCase{L"ABC", L"c", false, false}, AffixCase{L"ABC", L"C", true, false},
          AffixCase{L"abc", L"", true, true}, AffixCase{L"", L"", true, true},
          AffixCase{L"ab", L"abc", false, false}, AffixCase{L"abc", L"abc", true, true},
          AffixCase{L"abc", L"ab", false, true}, AffixCase{L"abc", L"A", false, false}})
    {
        SCOPED_TRACE(::testing::Message() << c.s << " / " << c.affix);
        EXPECT_EQ(CStringUtils::EndsWith(c.s, c.affix), c.endsWith);
        EXPECT_EQ(CStringUtils::StartsWith(c.s, c.affix), c.startsWith);
    }
}

TEST(StringUtils, ReplaceAllTakesOccurrencesLeftToRightWithoutOverlap)
{
    struct Case
    {
        const wchar_t* source;
        const wchar_t* find;
        const wchar_t* replacement;
        const wchar_t* result;
    };
    for (const Case& c :
         {Case{L"aaa", L"aa", L"b", L"ba"}, Case{L"aaa", L"a", L"", L""},
          Case{L"a b  c", L" ", L"_", L"a_b__c"}, Case{L"", L"a", L"b", L""},
          Case{L"abc", L"", L"x", L"abc"}, Case{L"abc", L"x", L"y", L"abc"},
          Case{L"abab", L"ab", L"abab", L"abababab"}, Case{L"Model X 2", L"X", L"x", L"Model x 2"},
          Case{L"a\tb c", L" ", L"_", L"a\tb_c"}})
    {
        SCOPED_TRACE(::testing::Message() << c.source << " / " << c.find);
        EXPECT_EQ(CStringUtils::ReplaceAll(c.source, c.find, c.replacement), c.result);
    }
}

} // namespace
