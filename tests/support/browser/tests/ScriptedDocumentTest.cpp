// Documents of the scripted control: clicks reaching the document's onclick sinks with their
// source element, the default actions a handler can prevent, and element markup round trips.
#include "EmbeddedBrowser.h"
#include "ScriptedBrowser.h"

#include <gtest/gtest.h>

#include <exdispid.h>
#include <mshtmdid.h>
#include <mshtml.h>

#include <vector>

using ZvBrowserTest::CEmbeddedBrowser;
using ZvBrowserTest::CTestHost;
using ZvBrowserTest::FixturePageUrl;
using ZvBrowserTest::PumpMessages;
using ZvTest::ScriptedBrowser;

namespace
{

// Frees the BSTR it is given and turns null into an empty string, so one BSTR variable can serve a
// row of getters. It lives in the unnamed namespace and cannot clash with a helper of the same
// name in another test file.
std::wstring Text(BSTR text)
{
    std::wstring result = text != nullptr ? text : L"";
    SysFreeString(text);
    return result;
}

// Owns a BSTR for input arguments. Copying is deleted because two owners would free the same
// string twice.
class OVBstr
{
public:
    explicit OVBstr(const wchar_t* text) : m_text(SysAllocString(text)) {}
    ~OVBstr() { SysFreeString(m_text); }
    OVBstr(const OVBstr&) = delete;
    OVBstr& operator=(const OVBstr&) = delete;
    // Lends the string without giving it up. The object has to outlive the call it is passed to,
    // and the callee must not free it.
    BSTR Get() const { return m_text; }

private:
    BSTR m_text;
};

// The fixture page, loaded, with the document's events connected as a DHTML host does it.
class ScriptedDocumentTest : public ::testing::Test
{
protected:
    // The handler is set before the navigation, because the document to connect to exists only
    // once the load has completed. It stays set, so a later load in a test body connects its new
    // document the same way.
    void SetUp() override
    {
        m_embedded.Events().onDocumentComplete = [this] { m_embedded.ConnectDocument(); };
        m_embedded.Navigate(FixturePageUrl(L"501"));
        PumpMessages();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests may take a
        // loaded document with one connected sink for granted.
        ASSERT_TRUE(m_browser.HasDocument());
        ASSERT_EQ(1u, m_browser.DocumentEventSinkCount());
    }

    // Looks the element up afresh on each call and returns an owning pointer. For an unknown id
    // the pointer is empty, so callers test it before use.
    OVUtils::CUniqueComPtr<IHTMLElement> Element(const wchar_t* id)
    {
        OVUtils::CUniqueComPtr<IHTMLElement> element;
        OVBstr name(id);
        m_embedded.Document3()->getElementById(name.Get(), element.Put());
        return element;
    }

    // Returns the sink's own list by reference, so a test can clear it between two steps.
    std::vector<std::wstring>& Clicked() { return m_embedded.DocumentEvents().clickedIds; }

    OVUtils::CComApartment m_apartment;
    ScriptedBrowser::Registration m_registration = ScriptedBrowser::Register();
    CTestHost m_host;
    // Built from m_host, which therefore has to be declared above it and is destroyed after it.
    CEmbeddedBrowser m_embedded{m_host};
    // Has to follow m_embedded, whose construction creates the control that Latest() then finds.
    ScriptedBrowser m_browser = m_registration.Latest();
};

// The return value of ClickElement tells that the default action went ahead. For a radio this
// means it becomes checked and the one checked before, checkBox_Week, does not stay so.
TEST_F(ScriptedDocumentTest, ClickReachesTheSinksWithItsSourceAndChecksTheRadio)
{
    EXPECT_TRUE(m_browser.ClickElement(L"checkBox_Tom"));
    EXPECT_EQ(std::vector<std::wstring>{L"checkBox_Tom"}, Clicked());
    const auto& event = m_embedded.DocumentEvents().events.at(0);
    EXPECT_EQ(DISPID_HTMLDOCUMENTEVENTS2_ONCLICK, event.dispid);
    EXPECT_EQ(DISPATCH_METHOD, event.flags);
    // The only argument is the event object. The click's type and source element are not passed
    // separately and have to be read from it.
    EXPECT_EQ(std::vector<VARTYPE>{VT_DISPATCH}, event.types);
    EXPECT_EQ(L"click", m_embedded.DocumentEvents().eventTypes.at(0));
    EXPECT_TRUE(m_browser.IsChecked(L"checkBox_Tom"));
    EXPECT_FALSE(m_browser.IsChecked(L"checkBox_Week")); // one radio of a group is checked
}

// The sink hears the click but refuses the default action. The radio group stays as it was, the
// link starts no navigation, and ClickElement answers false in both cases.
TEST_F(ScriptedDocumentTest, ReturnValueFalseKeepsTheDefaultAction)
{
    m_embedded.DocumentEvents().preventDefaultFor = {L"checkBox_Tom", L"Privacy"};
    EXPECT_FALSE(m_browser.ClickElement(L"checkBox_Tom"));
    EXPECT_FALSE(m_browser.IsChecked(L"checkBox_Tom"));
    EXPECT_TRUE(m_browser.IsChecked(L"checkBox_Week"));
    EXPECT_FALSE(m_browser.ClickElement(L"Privacy"));
    EXPECT_EQ(1u, m_browser.Navigations().size()); // only the page's own load
}

// A click on a label is heard twice, first from the label and then from the radio it belongs to.
// With a disabled radio only the label is heard, and clicking that radio directly answers false,
// just like an unknown id.
TEST_F(ScriptedDocumentTest, LabelClicksItsRadioAndDisabledElementsHearNothing)
{
    EXPECT_TRUE(m_browser.ClickElement(L"onCheckTom"));
    EXPECT_EQ((std::vector<std::wstring>{L"onCheckTom", L"checkBox_Tom"}), Clicked());
    EXPECT_TRUE(m_browser.IsChecked(L"checkBox_Tom"));
    // Clicks pile up in the list, so it is emptied before the disabled elements are tried.
    Clicked().clear();
    EXPECT_FALSE(m_browser.ClickElement(L"checkBox_Month"));
    EXPECT_TRUE(m_browser.ClickElement(L"onCheckMonth"));
    EXPECT_EQ(std::vector<std::wstring>{L"onCheckMonth"}, Clicked());
    EXPECT_FALSE(m_browser.IsChecked(L"checkBox_Month"));
    EXPECT_FALSE(m_browser.ClickElement(L"NoSuchElement"));
}

TEST_F(ScriptedDocumentTest, LinksNavigateThroughTheHost)
{
    // The number of events so far is also the index of the first event the click will cause.
    size_t before = m_embedded.Events().events.size();
    EXPECT_TRUE(m_browser.ClickElement(L"Privacy"));
    ASSERT_EQ(2u, m_browser.Navigations().size());
    EXPECT_EQ(L"app:privacy", m_browser.Navigations()[1].url);
    // The click itself answered true although the navigation was cancelled: its result speaks for
    // the click handlers, not for the host's decision in BeforeNavigate2.
    EXPECT_TRUE(m_browser.Navigations()[1].cancelled);
    EXPECT_EQ(L"app:privacy", m_browser.Translations().back().urlIn);
    EXPECT_EQ(DISPID_BEFORENAVIGATE2, m_embedded.Events().events.at(before).dispid);
    EXPECT_FALSE(m_browser.HasPendingNavigation());

    EXPECT_TRUE(m_browser.ClickElement(L"Next"));
    std::wstring page = FixturePageUrl(L"501");
    // Works out the relative link by hand: everything up to and including the last slash is kept
    // and the page name replaced, so an address ending in /501 becomes one ending in /page2.html.
    EXPECT_EQ(page.substr(0, page.rfind(L'/') + 1) + L"page2.html",
              m_browser.Navigations().back().url);
    // Nothing has been pumped since the click, so the load is still waiting. The click on the next
    // link happens in this state.
    EXPECT_TRUE(m_browser.HasPendingNavigation());

    // A link for a new window asks the host through NewWindow2 and navigates nothing.
    size_t navigations = m_browser.Navigations().size();
    EXPECT_TRUE(m_browser.ClickElement(L"External"));
    EXPECT_EQ(DISPID_NEWWINDOW2, m_embedded.Events().events.back().dispid);
    EXPECT_EQ(L"http://www.lumavest.example/", m_browser.Translations().back().urlIn);
    EXPECT_EQ(navigations, m_browser.Navigations().size());
}

TEST_F(ScriptedDocumentTest, ElementClickRunsThePageScriptFirst)
{
    std::vector<std::wstring> order;
    // The script reads the element's markup while it runs. Finding DE there shows that the earlier
    // put_innerHTML is already in effect during the click.
    m_browser.SetClickScript(
        L"ChangeSelection",
        [&] {
            order.push_back(L"script:" + m_browser.GetInnerHtml(L"ChangeSelection").value_or(L""));
        });
    auto element = Element(L"ChangeSelection");
    ASSERT_TRUE(element);
    OVBstr country(L"DE");
    EXPECT_EQ(S_OK, element->put_innerHTML(country.Get()));
    // Clicks through the element's own interface and not through the control's helper. The page
    // script and the document's sink must both be reached this way too.
    EXPECT_EQ(S_OK, element->click());
    EXPECT_EQ(std::vector<std::wstring>{L"script:DE"}, order);
    EXPECT_EQ(std::vector<std::wstring>{L"ChangeSelection"}, Clicked());
}

// Puts markup into one element and reads it back as markup and as text, then does the same
// starting from text.
TEST_F(ScriptedDocumentTest, MarkupAndTextRoundTrip)
{
    struct Case
    {
        const wchar_t* html;
        const wchar_t* innerHtml;
        const wchar_t* innerText;
    };
    // Markup comes back normalised: tag names in upper case, an open paragraph closed by the next
    // one, attribute values in double quotes. In the text a line break becomes CR LF, entities are
    // decoded, and two paragraphs join without a separator, giving onetwo.
    const Case cases[] = {
        {L"plain", L"plain", L"plain"},
        {L"<b>bold</b> &amp; more", L"<B>bold</B> &amp; more", L"bold & more"},
        {L"<p>one<p>two", L"<P>one</P><P>two</P>", L"onetwo"},
        {L"a<br>b<img src='x.png'>", L"a<BR>b<IMG src=\"x.png\">", L"a\r\nb"},
        {L"", L"", L""},
    };
    auto box = Element(L"Box");
    ASSERT_TRUE(box);
    // The same element serves all cases, so each one also shows that new content replaces the old.
    // The empty string comes last and must leave nothing behind.
    for (const Case& test : cases)
    {
        OVBstr html(test.html);
        EXPECT_EQ(S_OK, box->put_innerHTML(html.Get()));
        BSTR text = nullptr;
        box->get_innerHTML(&text);
        EXPECT_EQ(test.innerHtml, Text(text)) << test.html;
        box->get_innerText(&text);
        EXPECT_EQ(test.innerText, Text(text)) << test.html;
    }
    // Text that looks like markup must not be parsed. Its angle brackets and ampersand are escaped
    // in the markup and come back unchanged as text.
    OVBstr markup(L"<i>x</i> & y");
    EXPECT_EQ(S_OK, box->put_innerText(markup.Get()));
    BSTR text = nullptr;
    box->get_innerHTML(&text);
    EXPECT_EQ(L"&lt;i&gt;x&lt;/i&gt; &amp; y", Text(text));
    box->get_innerText(&text);
    EXPECT_EQ(L"<i>x</i> & y", Text(text));
    EXPECT_EQ(L"&lt;i&gt;x&lt;/i&gt; &amp; y", m_browser.GetInnerHtml(L"Box").value_or(L""));
    box->get_outerHTML(&text);
    // The outer markup adds the element's own tag. Its attributes have survived all the content
    // changes above.
    EXPECT_EQ(L"<DIV id=\"Box\" class=\"Gradient\">&lt;i&gt;x&lt;/i&gt; &amp; y</DIV>", Text(text));
}

TEST_F(ScriptedDocumentTest, ElementsAnswerForTheirAttributesAndPlace)
{
    auto greeting = Element(L"Greeting");
    ASSERT_TRUE(greeting);
    BSTR text = nullptr;
    greeting->get_tagName(&text);
    EXPECT_EQ(L"P", Text(text));
    greeting->get_innerText(&text);
    EXPECT_EQ(L"Grüße & welcome", Text(text));
    OVUtils::CUniqueComPtr<IHTMLElement> parent;
    greeting->get_parentElement(parent.Put());
    ASSERT_TRUE(parent);
    parent->get_id(&text);
    EXPECT_EQ(L"Reminder", Text(text));
    // One element, one object.
    EXPECT_EQ(greeting.Get(), Element(L"Greeting").Get());
    EXPECT_FALSE(Element(L"NoSuchElement"));

    auto button = Element(L"ButtonOK");
    OVBstr disabled(L"disabled");
    VARIANT value;
    button->getAttribute(disabled.Get(), 0, &value);
    EXPECT_EQ(VT_BOOL, value.vt);
    EXPECT_EQ(VARIANT_TRUE, value.boolVal);
    // Writing false to a boolean attribute removes it, so the control reports no value at all
    // afterwards and not the text of a false one.
    value.boolVal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, button->setAttribute(disabled.Get(), value, 0));
    EXPECT_FALSE(m_browser.GetAttribute(L"ButtonOK", L"disabled").has_value());
    OVBstr gradient(L"Gradient");
    // The class name property and the attribute called class are the same value under two names.
    button->put_className(gradient.Get());
    EXPECT_EQ(L"Gradient", m_browser.GetAttribute(L"ButtonOK", L"class").value_or(L""));
    OVBstr missing(L"title");
    button->getAttribute(missing.Get(), 0, &value);
    // An attribute the element does not have is reported as VT_NULL, which keeps it apart from one
    // with an empty value.
    EXPECT_EQ(VT_NULL, value.vt);
}

// Loads a second page into the same control. The root element's markup covers more than the body,
// so a comment placed outside the body can be found in it.
TEST_F(ScriptedDocumentTest, RootMarkupHoldsCommentsOutsideTheBody)
{
    m_embedded.Navigate(FixturePageUrl(L"502"));
    PumpMessages();
    OVUtils::CUniqueComPtr<IHTMLElement> root;
    // The document is fetched again after the load, because a pointer from before would belong to
    // the previous page.
    ASSERT_EQ(S_OK, m_embedded.Document3()->get_documentElement(root.Put()));
    BSTR text = nullptr;
    root->get_innerHTML(&text);
    std::wstring markup = Text(text);
    EXPECT_NE(std::wstring::npos, markup.find(L"<!-- ROLE_ProductRegistrationThankYou -->"));
    EXPECT_EQ(markup, m_browser.DocumentInnerHtml());
    // The new document got its own sink; the old one let go of its sinks with the document.
    EXPECT_EQ(1u, m_browser.DocumentEventSinkCount());
}

TEST_F(ScriptedDocumentTest, CollectionsAndInputElementsAnswerLikeMshtml)
{
    OVUtils::CUniqueComPtr<IDispatch> dispatch;
    m_embedded.Browser()->get_Document(dispatch.Put());
    OVUtils::CUniqueComPtr<IHTMLDocument2> document;
    dispatch->QueryInterface(IID_IHTMLDocument2, document.PutVoid());
    OVUtils::CUniqueComPtr<IHTMLElementCollection> all;
    ASSERT_EQ(S_OK, document->get_all(all.Put()));
    VARIANT name;
    name.vt = VT_BSTR;
    name.bstrVal = SysAllocString(L"ButtonOK");
    // The second argument of item is an index, left empty here so that the name alone selects the
    // element.
    VARIANT none;
    VariantInit(&none);
    OVUtils::CUniqueComPtr<IDispatch> found;
    ASSERT_EQ(S_OK, all->item(name, none, found.Put()));
    VariantClear(&name);
    OVUtils::CUniqueComPtr<IHTMLElement> button;
    ASSERT_TRUE(found);
    found->QueryInterface(IID_IHTMLElement, button.PutVoid());
    // The collection and getElementById must give the same object, so the bare pointers are
    // compared while both owners still hold them.
    EXPECT_EQ(Element(L"ButtonOK").Get(), button.Get());

    OVUtils::CUniqueComPtr<IHTMLElementCollection> inputs;
    OVBstr input(L"INPUT");
    ASSERT_EQ(S_OK, m_embedded.Document3()->getElementsByTagName(input.Get(), inputs.Put()));
    LONG length = 0;
    inputs->get_length(&length);
    EXPECT_EQ(3, length);

    // Checking a radio through its input interface unchecks the rest of its group.
    OVUtils::CUniqueComPtr<IHTMLInputElement> tomorrow;
    ASSERT_EQ(S_OK,
              Element(L"checkBox_Tom")->QueryInterface(IID_IHTMLInputElement, tomorrow.PutVoid()));
    // Sets the state without any click. The rule of one checked radio per group has to hold on
    // this path as well.
    EXPECT_EQ(S_OK, tomorrow->put_checked(VARIANT_TRUE));
    EXPECT_TRUE(m_browser.IsChecked(L"checkBox_Tom"));
    EXPECT_FALSE(m_browser.IsChecked(L"checkBox_Week"));
    BSTR text = nullptr;
    tomorrow->get_type(&text);
    EXPECT_EQ(L"radio", Text(text));
    OVUtils::CUniqueComPtr<IHTMLInputElement> notInput;
    // The button offers IHTMLElement but not the input interface, so a caller can tell the two
    // kinds apart by QueryInterface.
    EXPECT_EQ(E_NOINTERFACE, button->QueryInterface(IID_IHTMLInputElement, notInput.PutVoid()));
}

TEST_F(ScriptedDocumentTest, ClickSurvivesAScriptThatRemovesTheElement)
{
    // The two labels name each other, so passing a click on without a limit would go round
    // forever. The expected list holds only the clicked label, so the click is not handed to
    // another label.
    m_browser.SetPage(L"http://loops.example/",
                      L"<label id=a for=b>a</label><label id=b for=a>b</label>"
                      L"<div id=box><span id=gone>x</span></div>");
    m_embedded.Navigate(L"http://loops.example/");
    PumpMessages();
    Clicked().clear();
    EXPECT_TRUE(m_browser.ClickElement(L"a"));
    EXPECT_EQ(std::vector<std::wstring>{L"a"}, Clicked());
    // The script empties the parent and so removes the very element being clicked, in the middle
    // of that click.
    m_browser.SetClickScript(L"gone",
                             [&]
                             {
                                 OVBstr empty(L"");
                                 Element(L"box")->put_innerHTML(empty.Get());
                             });
    EXPECT_TRUE(m_browser.ClickElement(L"gone"));
    EXPECT_EQ(L"", m_browser.GetInnerHtml(L"box").value_or(L"missing"));
    // The sink is still told the id of the removed element, so the click has to keep its source
    // alive until all sinks have been called.
    EXPECT_EQ(L"gone", Clicked().back());
}

} // namespace
