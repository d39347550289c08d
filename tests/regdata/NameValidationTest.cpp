#include "NameValidation.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{

struct NameCase
{
    std::wstring text;
    bool usableModel;
    bool usableSerialNumber;
};

void PrintTo(const NameCase& nameCase, std::ostream* out)
{
    *out << '"' << ZvTest::ToUtf8(nameCase.text) << '"';
}

class NameValidationTest : public testing::TestWithParam<NameCase>
{
};

TEST_P(NameValidationTest, SaysWhetherTheTextCanBeAModelAndASerialNumber)
{
    EXPECT_EQ(GetParam().usableModel, IsUsableModelName(GetParam().text));
    EXPECT_EQ(GetParam().usableSerialNumber, IsUsableSerialNumber(GetParam().text));
}

std::string CaseName(const testing::TestParamInfo<NameCase>& info)
{
    return "Case" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameValidationTest,
    testing::Values(NameCase{L"Model K7", true, true}, NameCase{L"xxxxxxxxxx", true, true},
                    NameCase{L"ABC-123_x.y", true, true},
                    NameCase{L"Mod\u00e8le \u4e00", true, true}, NameCase{L"", false, true},
                    NameCase{L"..\\x", false, false}, NameCase{L"../x", false, false},
                    NameCase{L"a\\b", false, false}, NameCase{L"C:x", false, false},
                    NameCase{L"a*", false, false}, NameCase{L"a?", false, false},
                    NameCase{L"a\"b", false, false}, NameCase{L"a<b", false, false},
                    NameCase{L"a>b", false, false}, NameCase{L"a|b", false, false},
                    NameCase{L"a\tb", false, false}, NameCase{L"a\nb", false, false},
                    NameCase{std::wstring(L"a\0b", 3), false, false},
                    NameCase{L"a\u007fb", false, false}, NameCase{L"a\u0085b", false, false},
                    NameCase{L".", false, true}, NameCase{L"..", false, true},
                    NameCase{L"Model.", false, true}, NameCase{L"Model ", false, false},
                    NameCase{L" Model", true, false}, NameCase{L"CON", false, true},
                    NameCase{L"con", false, true}, NameCase{L"CON.txt", false, true},
                    NameCase{L"Con .x", false, true}, NameCase{L"PRN", false, true},
                    NameCase{L"AUX", false, true}, NameCase{L"NUL.ini", false, true},
                    NameCase{L"COM1", false, true}, NameCase{L"com9", false, true},
                    NameCase{L"LPT1", false, true}, NameCase{L"LPT9.a.b", false, true},
                    NameCase{L"COM0", true, true}, NameCase{L"COM10", true, true},
                    NameCase{L"CONSOLE", true, true}, NameCase{L"XCON", true, true},
                    NameCase{L"a=b", true, false}, NameCase{L"[x]", true, false},
                    NameCase{L";x", true, false}, NameCase{L"x[y];", true, true},
                    // Windows reserves the superscript digits one to three after COM and LPT.
                    NameCase{L"COM\u00b9", false, true}, NameCase{L"com\u00b2", false, true},
                    NameCase{L"COM\u00b3", false, true}, NameCase{L"LPT\u00b9", false, true},
                    NameCase{L"LPT\u00b2 .x", false, true}, NameCase{L"lpt\u00b3.txt", false, true},
                    NameCase{L"COM\u2074", true, true}, NameCase{L"LPT\u00b9\u00b9", true, true}),
    CaseName);

} // namespace
