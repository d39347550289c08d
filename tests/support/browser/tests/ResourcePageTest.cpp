// "res://" addresses in the forms the res protocol takes, read from the fixture library.
#include "ResourcePage.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using ZvScriptedBrowser::IsResourceUrl;
using ZvScriptedBrowser::LoadResourcePage;

namespace
{

TEST(ResourcePageTest, FindsThePageInEveryAddressForm)
{
    std::wstring module = ZvTest::BesideProgram(L"browser_pages.dll");
    struct Case
    {
        std::wstring url;
        bool found;
    };
    // The scheme matches in any case, and "#" before a number is optional. A middle part names the
    // resource type: 23 is RT_HTML, so the page is found there but not under 2. A missing page,
    // module or name gives no page, as does another scheme.
    const Case cases[] = {
        {L"res://" + module + L"/501", true},           {L"RES://" + module + L"/#501", true},
        {L"res://" + module + L"/23/501", true},        {L"res://" + module + L"/#23/#501", true},
        {L"res://" + module + L"/2/501", false}, // a bitmap of that number there is none
        {L"res://" + module + L"/999", false},          {L"res://" + module + L"/", false},
        {L"res://C:\\no\\such\\module.dll/501", false}, {L"res://", false},
        {L"http://www.lumavest.example/501", false},
    };
    for (const Case& test : cases)
    {
        auto page = LoadResourcePage(test.url);
        EXPECT_EQ(test.found, page.has_value()) << test.url.c_str();
        // Content is checked only for a page that was found; the expectation above already reports
        // a wrong outcome.
        if (page)
        {
            EXPECT_NE(std::wstring::npos, page->find(L"<title>Fixture Page</title>"));
        }
    }
    // A single slash after "res:" does not make a resource address.
    EXPECT_FALSE(IsResourceUrl(L"res:/PNG/#176"));
}

} // namespace
