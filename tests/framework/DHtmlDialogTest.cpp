// The DHTML dialog on its own, without an event-sink map, in the scripted browser control: its
// own handlers of the browser's events, page events by element id, and the element lookup.
#include "BrowserTestSupport.h"
#include "DHtmlDialog.h"
#include "ScriptedBrowser.h"

#include "Owners.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mshtmdid.h>

#include <optional>

namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using ZvTest::ScriptedBrowser;

constexpr wchar_t kPage[] = L"http://pages.example/links";
constexpr wchar_t kNextPage[] = L"http://pages.example/next";
constexpr wchar_t kLinks[] = L"<html><body>"
                             L"<a id=\"Go\" href=\"http://pages.example/next\">go</a>"
                             L"<a id=\"Other\" href=\"http://pages.example/next\">other</a>"
                             L"</body></html>";

std::wstring IdOf(IHTMLElement* element)
{
    BSTR id = nullptr;
    if (element == nullptr || FAILED(element->get_id(&id)) || id == nullptr)
        return L"";
    OVUtils::CUniqueBstr held(id);
    return id;
}

class PlainDHtmlDialog : public CDHtmlDialog
{
public:
    PlainDHtmlDialog() : CDHtmlDialog(0, 0) {}

    std::vector<std::wstring> beforeNavigate;
    std::vector<std::wstring> documentComplete;
    std::vector<std::wstring> clicked;
    HRESULT clickResult = S_OK;

    using CDHtmlDialog::Browser;

    void OnBeforeNavigate(IDispatch* browser, LPCWSTR url) override
    {
        beforeNavigate.push_back(url);
        CDHtmlDialog::OnBeforeNavigate(browser, url);
    }
    void OnDocumentComplete(IDispatch*, LPCWSTR url) override { documentComplete.push_back(url); }

protected:
    const CDHtmlEventMap* GetDHtmlEventMap() const override
    {
        static const CDHtmlEventEntry<PlainDHtmlDialog> entries[] = {
            {DISPID_HTMLELEMENTEVENTS2_ONCLICK, L"Go", &PlainDHtmlDialog::OnGo},
            {DISPID_HTMLELEMENTEVENTS2_ONCLICK, L"Go", &PlainDHtmlDialog::OnGoAgain},
            {DISPID_HTMLELEMENTEVENTS2_ONDBLCLICK, L"Other", &PlainDHtmlDialog::OnGo},
        };
        static const CDHtmlEventTable<PlainDHtmlDialog> map(entries);
        return &map;
    }

private:
    HRESULT OnGo(IHTMLElement* element)
    {
        clicked.push_back(IdOf(element));
        return clickResult;
    }
    HRESULT OnGoAgain(IHTMLElement*)
    {
        clicked.push_back(L"second entry");
        return S_OK;
    }
};

struct EmptyTemplate
{
    DLGTEMPLATE header;
    WORD menu;
    WORD windowClass;
    WORD title;
};

class DHtmlDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_apartment.Succeeded());
        m_registration.emplace(ScriptedBrowser::Register());
        ASSERT_TRUE(m_registration->IsRegistered());
        m_registration->SetPage(kPage, kLinks);
        static const EmptyTemplate empty = {{WS_POPUP, 0, 0, 0, 0, 300, 200}, 0, 0, 0};
        ASSERT_TRUE(m_dialog.CreateIndirect(&empty.header, nullptr));
    }
    void TearDown() override
    {
        m_dialog.DestroyWindow();
        ZvTest::PumpPending();
    }

    ScriptedBrowser Browser() const { return m_registration->Latest(); }

    bool Navigate(const wchar_t* url)
    {
        VARIANT address, empty;
        VariantInit(&empty);
        VariantInit(&address);
        V_VT(&address) = VT_BSTR;
        V_BSTR(&address) = SysAllocString(url);
        HRESULT result = m_dialog.Browser()->Navigate2(&address, &empty, &empty, &empty, &empty);
        VariantClear(&address);
        return SUCCEEDED(result) && WaitForDocument(url);
    }

    bool WaitForDocument(const std::wstring& url)
    {
        return ZvTest::PumpUntil(
            [&]
            {
                auto navigations = Browser().Navigations();
                return !navigations.empty() && navigations.back().url == url &&
                       navigations.back().completed;
            });
    }

    OVUtils::CComApartment m_apartment;
    std::optional<ScriptedBrowser::Registration> m_registration;
    PlainDHtmlDialog m_dialog;
};

TEST_F(DHtmlDialogTest, WithoutAnEventSinkMapItsOwnHandlersRunAndConnectThePage)
{
    ASSERT_TRUE(Navigate(kPage));
    EXPECT_THAT(m_dialog.beforeNavigate, ElementsAre(kPage));
    EXPECT_THAT(m_dialog.documentComplete, ElementsAre(kPage));
    EXPECT_EQ(1u, Browser().DocumentEventSinkCount());
}

TEST_F(DHtmlDialogTest, AClickGoesToTheFirstEntryOfItsElementIdAndItsResultDecidesTheLink)
{
    ASSERT_TRUE(Navigate(kPage));
    m_dialog.clickResult = S_FALSE;
    EXPECT_FALSE(Browser().ClickElement(L"Go"));
    EXPECT_THAT(m_dialog.clicked, ElementsAre(L"Go"));
    EXPECT_EQ(kPage, Browser().LocationUrl());

    // No click entry for this element: the link is followed.
    EXPECT_TRUE(Browser().ClickElement(L"Other"));
    EXPECT_TRUE(WaitForDocument(kNextPage));
    EXPECT_THAT(m_dialog.clicked, ElementsAre(L"Go"));

    ASSERT_TRUE(Navigate(kPage));
    m_dialog.clickResult = S_OK;
    EXPECT_TRUE(Browser().ClickElement(L"Go"));
    EXPECT_TRUE(WaitForDocument(kNextPage));
    EXPECT_THAT(m_dialog.clicked, ElementsAre(L"Go", L"Go"));
}

TEST_F(DHtmlDialogTest, ElementsAreFoundOnlyOnTheCurrentDocument)
{
    OVUtils::CUniqueComPtr<IHTMLDocument2> document;
    OVUtils::CUniqueComPtr<IHTMLElement> element;
    EXPECT_TRUE(FAILED(m_dialog.GetDHtmlDocument(document.Put())));
    EXPECT_FALSE(document);
    EXPECT_NE(S_OK, m_dialog.GetElement(L"Go", element.Put()));
    EXPECT_FALSE(element);

    ASSERT_TRUE(Navigate(kPage));
    EXPECT_EQ(S_OK, m_dialog.GetDHtmlDocument(document.Put()));
    EXPECT_TRUE(document);
    EXPECT_EQ(S_OK, m_dialog.GetElement(L"Go", element.Put()));
    EXPECT_EQ(L"Go", IdOf(element.Get()));
    EXPECT_EQ(S_FALSE, m_dialog.GetElement(L"Missing", element.Put()));
    EXPECT_FALSE(element);
}

TEST_F(DHtmlDialogTest, CarriesItsRunTimeClass)
{
    EXPECT_STREQ("CDHtmlDialog", m_dialog.GetRuntimeClass()->m_lpszClassName);
    EXPECT_TRUE(m_dialog.IsKindOf(&CDialog::s_runtimeClass));
}

} // namespace
