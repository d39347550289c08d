// The text operations of the registration URL: the value escaping while the URL is assembled,
// EncodeUrl, ReverseString and the letter-case helpers.
#include "AsciiCase.h"
#include "QueryValue.h"
#include "RegistrationData.h"

#include <gtest/gtest.h>

namespace
{

struct TextCase
{
    std::wstring input;
    std::wstring output;
};

class QueryValueEscape : public testing::TestWithParam<TextCase>
{
};

TEST_P(QueryValueEscape, EscapesOnlyWhatCouldChangeTheQuery)
{
    EXPECT_EQ(EscapeQueryValue(GetParam().input), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Values, QueryValueEscape,
    testing::Values(TextCase{L"", L""}, TextCase{L"Model K7", L"Model K7"},
                    TextCase{L"a=b?c/d:e;f'g\"h", L"a=b?c/d:e;f'g\"h"},
                    TextCase{L"\u00e9\u20ac\U0001F600", L"\u00e9\u20ac\U0001F600"},
                    TextCase{L"%&#+", L"%25%26%23%2B"}, TextCase{L"%20", L"%2520"},
                    TextCase{std::wstring(L"a\0b", 3), L"a%00b"},
                    TextCase{L"\x01\t\n\x1f\x20\x7f\x80", L"%01%09%0A%1F %7F\x80"}));

TEST(EncodeUrl, EveryBlankBecomesPercent20AndNothingElseChanges)
{
    CRegistrationData record;
    std::wstring encoded = L"left over";
    record.EncodeUrl(L"a b  c", encoded);
    EXPECT_EQ(encoded, L"a%20b%20%20c");
    record.EncodeUrl(L"&=%#+\u00e9%20", encoded);
    EXPECT_EQ(encoded, L"&=%#+\u00e9%20");
    record.EncodeUrl(L"", encoded);
    EXPECT_EQ(encoded, L"");
}

TEST(EncodeUrl, TextEndsAtItsFirstNullCharacter)
{
    CRegistrationData record;
    std::wstring encoded;
    record.EncodeUrl(std::wstring(L"a b\0c d", 7), encoded);
    EXPECT_EQ(encoded, L"a%20b");
}

TEST(ReverseString, ReversesCodeUnitByCodeUnit)
{
    CRegistrationData record;
    std::wstring text = L"abc";
    record.ReverseString(text);
    EXPECT_EQ(text, L"cba");
    text.clear();
    record.ReverseString(text);
    EXPECT_EQ(text, L"");
    text = L"a\U0001F600";
    record.ReverseString(text);
    EXPECT_EQ(text, (std::wstring{L'\xDE00', L'\xD83D', L'a'}));
}

TEST(AsciiCase, ChangesOnlyTheLettersAToZ)
{
    EXPECT_EQ(ToUpperAscii(L"rs-\u00e4\u00df_z@"), L"RS-\u00e4\u00df_Z@");
    EXPECT_EQ(ToLowerAscii(L"RS-\u00c4_Z[\u212a"), L"rs-\u00c4_z[\u212a");
}

} // namespace
