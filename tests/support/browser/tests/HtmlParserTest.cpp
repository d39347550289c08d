// The scripted documents' HTML reader: broken markup still gives the tree a browser would build.
#include "HtmlParser.h"

#include <gtest/gtest.h>

using ZvScriptedBrowser::DecodeEntities;
using ZvScriptedBrowser::ParseHtmlDocument;

namespace
{

// Looks only at the body's content. The lookup result is used unchecked, which relies on the
// parser supplying a body for any input.
std::wstring BodyMarkup(const std::wstring& html)
{
    auto root = ParseHtmlDocument(html);
    return root->FindFirst(L"body")->InnerHtml();
}

TEST(HtmlParserTest, ForgivesBrokenMarkup)
{
    struct Case
    {
        const wchar_t* html;
        const wchar_t* body;
    };
    // The expected text is the tree written back out, with upper-case tags, lower-case attribute
    // names and quoted values. A new P or LI closes the open one, and closing DIV also closes the
    // SPAN inside it. An end tag without a start vanishes, a lone "<" becomes text, the first of
    // two id attributes wins, and script content is kept unescaped.
    const Case cases[] = {
        {L"<p>a<p>b", L"<P>a</P><P>b</P>"},
        {L"<div><span>x</div>y", L"<DIV><SPAN>x</SPAN></DIV>y"},
        {L"<INPUT TYPE=radio checked><br/>z", L"<INPUT type=\"radio\" checked=\"\"><BR>z"},
        {L"</b>stray<", L"stray&lt;"},
        {L"<a href='x\"y' title=plain>t</a>", L"<A href=\"x&quot;y\" title=\"plain\">t</A>"},
        {L"<ul><li>1<li>2</ul>", L"<UL><LI>1</LI><LI>2</LI></UL>"},
        {L"<body><!-- c --><p id=a id=b>", L"<!-- c --><P id=\"a\"></P>"},
        {L"<p>x</p><script>if (a<b) x='</p>';</script>",
         L"<P>x</P><SCRIPT>if (a<b) x='</p>';</SCRIPT>"},
        {L"<p>never closed", L"<P>never closed</P>"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(test.body, BodyMarkup(test.html)) << test.html;
}

TEST(HtmlParserTest, EveryDocumentHasHeadAndBody)
{
    // Neither head nor body is written here: the title must land in the one, the paragraph in the
    // other.
    auto root = ParseHtmlDocument(L"<title>T</title><p>x</p>");
    EXPECT_EQ(L"<HEAD><TITLE>T</TITLE></HEAD><BODY><P>x</P></BODY>", root->InnerHtml());
    EXPECT_EQ(L"<HEAD></HEAD><BODY></BODY>", ParseHtmlDocument(L"")->InnerHtml());
    auto full = ParseHtmlDocument(L"<!DOCTYPE html><html><head></head><body id=b>x</body></html>");
    EXPECT_EQ(L"<HEAD></HEAD><BODY id=\"b\">x</BODY>", full->InnerHtml());
    EXPECT_EQ(nullptr, full->Parent());
}

TEST(HtmlParserTest, DecodesCharacterReferences)
{
    // 65 and hexadecimal 42 are "A" and "B"; an unknown name stays as written.
    EXPECT_EQ(L"a < b AB &bogus; & \u00A0\u00A9",
              DecodeEntities(L"a &lt; b &#65;&#x42; &bogus; & &nbsp;&copy;"));
    // Zero and numbers above 10FFFF, the last Unicode code point, are not decoded.
    EXPECT_EQ(L"&#0; &#xFFFFFF;", DecodeEntities(L"&#0; &#xFFFFFF;"));
}

} // namespace
