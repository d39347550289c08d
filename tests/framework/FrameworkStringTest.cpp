// The framework string: the system's formats, resource strings and the small operations.
#include "FrameworkExceptions.h"
#include "FrameworkString.h"
#include "fixtures/FrameworkFixtureIds.h"

#include <gtest/gtest.h>

namespace
{

// Passes its own variable arguments on as a va_list, so that FormatV is tested directly and not
// only through Format. The list is closed with va_end before the text is returned.
CString FormatList(const wchar_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    CString text;
    text.FormatV(format, arguments);
    va_end(arguments);
    return text;
}

} // namespace

TEST(FrameworkString, FormatsWithTheSystemsFormats)
{
    CString text;
    // The LL suffix matters: 1 << 40 would overflow a 32-bit int, while 1LL << 40 is
    // 1099511627776, which needs the 64-bit %I64d.
    text.Format(L"%s=%d (%I64d) 0x%X %c", L"wide", -7, 1LL << 40, 0xBEEFu, L'z');
    EXPECT_EQ(text, L"wide=-7 (1099511627776) 0xBEEF z");
    text.Format(L"%S", "narrow");
    EXPECT_EQ(text, L"narrow");
    // Longer than any fixed buffer a formatter might start with.
    const std::wstring longText(5000, L'x');
    text.Format(L"[%s]", longText.c_str());
    EXPECT_EQ(text.GetLength(), 5002);
    EXPECT_EQ(FormatList(L"%s and %s", L"one", L"two"), L"one and two");
}

TEST(FrameworkString, LoadsStringsOfTheResourceModule)
{
    CString text(L"unchanged");
    // A failed load has to leave the old text in place, which the next check confirms.
    EXPECT_FALSE(text.LoadString(9999));
    EXPECT_EQ(text, L"unchanged");
    EXPECT_FALSE(text.LoadString(IDS_FIXTURE_EMPTY));
    ASSERT_TRUE(text.LoadString(IDS_FIXTURE_OWNER));
    EXPECT_EQ(text, L"String of the program");

    CString formatted;
    formatted.Format(IDS_FIXTURE_FORMAT, L"Quorel", 3);
    EXPECT_EQ(formatted, L"Quorel has 3 pages");
    // Where LoadString answers FALSE for an unknown id, Format with an id has no result to report
    // with, so it throws.
    EXPECT_THROW(formatted.Format(9999U, 1), CResourceException);
}

TEST(FrameworkString, OffersTheSmallOperations)
{
    CString text(L"Hello World");
    EXPECT_FALSE(text.IsEmpty());
    EXPECT_EQ(text.Left(5), L"Hello");
    EXPECT_EQ(text.Right(5), L"World");
    EXPECT_EQ(text.Mid(6), L"World");
    EXPECT_EQ(text.Mid(3, 2), L"lo");
    EXPECT_EQ(text.Left(99), L"Hello World");
    EXPECT_EQ(text.Find(L"World"), 6);
    // The search starts at index 5, past the first 'o' at 4, and finds the one at 7. The result
    // counts from the start of the text, not from the starting index.
    EXPECT_EQ(text.Find(L'o', 5), 7);
    EXPECT_EQ(text.Find(L"absent"), -1);
    EXPECT_EQ(text.CompareNoCase(L"hello world"), 0);
    EXPECT_NE(text.Compare(L"hello world"), 0);
    text += L'!';
    EXPECT_EQ(text + L"?", L"Hello World!?");
    text.MakeUpper();
    EXPECT_EQ(text, L"HELLO WORLD!");
    const wchar_t* raw = text;
    EXPECT_STREQ(raw, L"HELLO WORLD!");

    CString buffer;
    wchar_t* writable = buffer.GetBuffer(16);
    wcscpy(writable, L"abc");
    // The characters were written past the object, so ReleaseBuffer has to find the length again
    // from the terminator: 3, not the 16 asked for.
    buffer.ReleaseBuffer();
    EXPECT_EQ(buffer.GetLength(), 3);
    EXPECT_EQ(CString(static_cast<const wchar_t*>(nullptr)).GetLength(), 0);
    buffer.Empty();
    EXPECT_TRUE(buffer.IsEmpty());
}
