// The scripted control as an embedded OLE object: activation, navigation events and their
// arguments, completion, and a teardown that leaves nothing behind.
#include "EmbeddedBrowser.h"
#include "ScriptedBrowser.h"

#include <gtest/gtest.h>

#include <exdispid.h>
#include <mshtmdid.h>
#include <mshtml.h>

#include <algorithm>
#include <vector>

using ZvBrowserTest::CEmbeddedBrowser;
using ZvBrowserTest::CTestHost;
using ZvBrowserTest::FixturePageUrl;
using ZvBrowserTest::PumpMessages;
using ZvBrowserTest::RecordedEvent;
using ZvTest::ScriptedBrowser;

namespace
{

// Navigation events pass most arguments as a VARIANT that points at another VARIANT, so the outer
// type alone does not tell what was sent. The type inside has to be looked at separately, as the
// tests do for post data.
const VARTYPE kVariantReference = VT_BYREF | VT_VARIANT;
// A by-reference flag is how a sink answers an event: it writes through the pointer during Invoke
// and the firing side reads the value afterwards.
const VARTYPE kFlagReference = VT_BYREF | VT_BOOL;

// A full load after BeforeNavigate2.
const std::vector<DISPID> kLoadEvents = {DISPID_DOWNLOADBEGIN,      DISPID_COMMANDSTATECHANGE,
                                         DISPID_COMMANDSTATECHANGE, DISPID_NAVIGATECOMPLETE2,
                                         DISPID_TITLECHANGE,        DISPID_DOWNLOADCOMPLETE,
                                         DISPID_DOCUMENTCOMPLETE};

// Takes the first list by value, so the append changes only this call's copy and a shared list
// such as kLoadEvents stays as it is.
std::vector<DISPID> Concatenated(std::vector<DISPID> first, const std::vector<DISPID>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Takes over the BSTR and frees it, so a caller may hand the same variable to the next getter but
// must not read it again after this call. A null BSTR comes back as an empty string.
std::wstring Text(BSTR text)
{
    // The null check is needed because a std::wstring cannot be built from a null pointer.
    // SysFreeString accepts null, so the line below needs no check of its own.
    std::wstring result = text != nullptr ? text : L"";
    SysFreeString(text);
    return result;
}

// Asks through a static call, so it works after the control itself is gone. A single interface
// pointer still held by a test is enough to keep a count above zero, which is why tests reset
// their pointers first.
bool AllGone()
{
    ZvTest::ScriptedLiveObjects live = ScriptedBrowser::LiveObjects();
    return live.controls == 0 && live.documents == 0 && live.elements == 0 &&
           live.eventObjects == 0 && live.collections == 0 && live.windows == 0 && live.frames == 0;
}

// Members are built in declaration order and destroyed in reverse, so the apartment outlives the
// registration and the host. Each test creates its CEmbeddedBrowser as a local, which goes away
// before any of them.
class ScriptedControlTest : public ::testing::Test
{
protected:
    OVUtils::CComApartment m_apartment;
    ScriptedBrowser::Registration m_registration = ScriptedBrowser::Register();
    CTestHost m_host;
};

// Follows one control through its whole life: activation calls on the host, the events of one
// load, the loaded document, and the reference counts after teardown. Later steps rely on earlier
// ones, hence the fatal assertions between them.
TEST_F(ScriptedControlTest, EmbedsNavigatesAndTearsDownToNothing)
{
    ASSERT_TRUE(m_registration.IsRegistered());
    CEmbeddedBrowser embedded(m_host);
    ASSERT_EQ(S_OK, embedded.CreateResult());
    ASSERT_EQ(S_OK, embedded.VerbResult());
    ScriptedBrowser browser = m_registration.Latest();
    // The whole call list is compared, so an extra, missing or reordered call fails. TranslateUrl
    // is not in it because nothing has been navigated yet.
    EXPECT_EQ((std::vector<std::string>{"CanInPlaceActivate", "OnInPlaceActivate", "GetWindow",
                                        "GetWindowContext", "GetHostInfo"}),
              m_host.Calls());
    EXPECT_EQ(CTestHost::kHostInfoFlags, browser.HostInfoFlags());
    ASSERT_TRUE(browser.WindowExists());
    EXPECT_EQ(m_host.Window(), GetParent(browser.Window()));
    RECT placed;
    GetWindowRect(browser.Window(), &placed);
    // GetWindowRect answers in screen coordinates while the host's position is relative to its
    // client area. The RECT is converted as two points, which is what the count of 2 stands for.
    MapWindowPoints(nullptr, m_host.Window(), reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_EQ(m_host.position.left, placed.left);
    EXPECT_EQ(m_host.position.bottom, placed.bottom);

    std::wstring url = FixturePageUrl(L"501");
    ASSERT_EQ(S_OK, embedded.Navigate(url));
    // BeforeNavigate2 came inside Navigate2; the rest waits for the message loop.
    ASSERT_EQ(std::vector<DISPID>{DISPID_BEFORENAVIGATE2}, embedded.Events().Ids());
    // The control already reports itself busy here, before the message loop has run and with only
    // the first event fired.
    VARIANT_BOOL busy = VARIANT_FALSE;
    embedded.Browser()->get_Busy(&busy);
    EXPECT_EQ(VARIANT_TRUE, busy);
    PumpMessages();
    EXPECT_EQ(Concatenated({DISPID_BEFORENAVIGATE2}, kLoadEvents), embedded.Events().Ids());
    // Compares what the sink received with what the control says it fired, so an event lost or
    // doubled on the way shows up.
    EXPECT_EQ(embedded.Events().Ids(), browser.FiredEvents());
    for (const auto& event : embedded.Events().events)
        EXPECT_EQ(DISPATCH_METHOD, event.flags);

    const auto& before = embedded.Events().events[0];
    // DISPPARAMS holds arguments last to first. The cancel flag, declared last, is therefore at
    // index 0, and the browser object, declared first, is at index 6.
    EXPECT_EQ((std::vector<VARTYPE>{kFlagReference, kVariantReference, kVariantReference,
                                    kVariantReference, kVariantReference, kVariantReference,
                                    VT_DISPATCH}),
              before.types);
    // A navigation without post data still passes the argument, as a variant with nothing in it.
    EXPECT_EQ(VT_EMPTY, before.postDataInnerType);
    EXPECT_TRUE(before.browserIsControl);
    EXPECT_EQ(url, before.url);
    // One BeforeNavigate2 is followed by the seven load events, which puts NavigateComplete2 at
    // index 4 and DocumentComplete at index 7.
    for (size_t index : {4u, 7u})
    {
        const auto& event = embedded.Events().events[index];
        EXPECT_EQ((std::vector<VARTYPE>{kVariantReference, VT_DISPATCH}), event.types);
        EXPECT_EQ(url, event.url);
        EXPECT_TRUE(event.browserIsControl);
    }
    // The host is asked to translate every navigated address, even though it has no entry for this
    // one and answers S_FALSE. The address then stays as requested.
    ASSERT_EQ(1u, browser.Translations().size());
    EXPECT_EQ(url, browser.Translations()[0].urlIn);
    // The host information was fetched during activation, and loading a page does not fetch it
    // again.
    EXPECT_EQ(1, m_host.Count("GetHostInfo"));

    OVUtils::CUniqueComPtr<IDispatch> dispatch;
    ASSERT_EQ(S_OK, embedded.Browser()->get_Document(dispatch.Put()));
    OVUtils::CUniqueComPtr<IHTMLDocument2> document;
    ASSERT_EQ(S_OK, dispatch->QueryInterface(IID_IHTMLDocument2, document.PutVoid()));
    BSTR text = nullptr;
    document->get_title(&text);
    EXPECT_EQ(L"Fixture Page", Text(text));
    document->get_readyState(&text);
    EXPECT_EQ(L"complete", Text(text));
    embedded.Browser()->get_LocationURL(&text);
    EXPECT_EQ(url, Text(text));
    READYSTATE state = READYSTATE_UNINITIALIZED;
    embedded.Browser()->get_ReadyState(&state);
    EXPECT_EQ(READYSTATE_COMPLETE, state);
    // Both pointers keep document objects alive, so they have to go before the teardown for the
    // counts below to reach zero.
    document.Reset();
    dispatch.Reset();

    embedded.TearDown();
    // Zero on the sink and the host means the control gave back each reference it took on them.
    // Neither object deletes itself, so a leak would show only in these counts.
    EXPECT_EQ(0u, embedded.Events().OutsideReferences());
    EXPECT_EQ(0u, m_host.OutsideReferences());
    EXPECT_EQ(1, m_host.Count("OnInPlaceDeactivate"));
    // The ScriptedBrowser handle can still be asked after the control is gone, so it does not
    // itself keep the control alive.
    EXPECT_FALSE(browser.IsAlive());
    EXPECT_EQ(0u, browser.ReferenceCount());
    EXPECT_TRUE(AllGone());
}

// Starts with the UI-activate verb instead of the default one, then walks the control through a
// move, a deactivation and a second activation.
TEST_F(ScriptedControlTest, UIActivationMovesAndDeactivatesInOrder)
{
    CEmbeddedBrowser embedded(m_host, OLEIVERB_UIACTIVATE);
    ScriptedBrowser browser = m_registration.Latest();
    EXPECT_TRUE(browser.IsUIActive());
    EXPECT_EQ(1, m_host.Count("OnUIActivate"));
    OVUtils::CUniqueComPtr<IOleInPlaceObject> inPlace;
    ASSERT_EQ(S_OK, embedded.Browser()->QueryInterface(IID_IOleInPlaceObject, inPlace.PutVoid()));
    // Position and size are both changed. The width is 105 - 5 = 100 and the height 56 - 6 = 50,
    // and since a client rectangle starts at 0,0 these are its right and bottom values.
    RECT moved = {5, 6, 105, 56};
    EXPECT_EQ(S_OK, inPlace->SetObjectRects(&moved, &moved));
    RECT client;
    GetClientRect(browser.Window(), &client);
    EXPECT_EQ(100, client.right);
    EXPECT_EQ(50, client.bottom);
    // The handle is kept because the control has no window to report after the deactivation, and
    // the old one must be shown to be destroyed.
    HWND window = browser.Window();
    // Called while the UI is still active, so the control has to leave the UI-active state by
    // itself before it leaves the in-place state.
    EXPECT_EQ(S_OK, inPlace->InPlaceDeactivate());
    EXPECT_FALSE(IsWindow(window));
    HWND none = nullptr;
    EXPECT_EQ(E_FAIL, inPlace->GetWindow(&none));
    auto calls = m_host.Calls();
    // Only the last two calls matter here, since the list still holds everything from the
    // activation. The UI notification must come before the in-place one.
    EXPECT_EQ((std::vector<std::string>{"OnUIDeactivate", "OnInPlaceDeactivate"}),
              std::vector<std::string>(calls.end() - 2, calls.end()));
    // Activated again, it asks for the host information no more.
    OVUtils::CUniqueComPtr<IOleObject> object;
    embedded.Browser()->QueryInterface(IID_IOleObject, object.PutVoid());
    EXPECT_EQ(S_OK, object->DoVerb(OLEIVERB_SHOW, nullptr, &m_host, 0, m_host.Window(), nullptr));
    EXPECT_TRUE(browser.WindowExists());
    EXPECT_EQ(1, m_host.Count("GetHostInfo"));
    // Both interfaces belong to the control and would keep it alive past the teardown, so AllGone
    // would fail.
    inPlace.Reset();
    object.Reset();
    embedded.TearDown();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(AllGone());
}

// Navigate succeeds even though the sink cancels the navigation. The cancellation shows only in
// the control's record, and pumping afterwards brings no further event, document or pending load.
TEST_F(ScriptedControlTest, CancelledNavigationEndsAtBeforeNavigate2)
{
    CEmbeddedBrowser embedded(m_host);
    ScriptedBrowser browser = m_registration.Latest();
    ASSERT_EQ(S_OK, embedded.Navigate(L"APP:Minimise"));
    PumpMessages();
    EXPECT_EQ(std::vector<DISPID>{DISPID_BEFORENAVIGATE2}, embedded.Events().Ids());
    ASSERT_EQ(1u, browser.Navigations().size());
    EXPECT_TRUE(browser.Navigations()[0].cancelled);
    EXPECT_FALSE(browser.HasPendingNavigation());
    EXPECT_FALSE(browser.HasDocument());
}

// In the held mode pumping messages does not finish a load. It stays pending until CompletePending
// is called, which lets a test look at the state in between.
TEST_F(ScriptedControlTest, HeldNavigationCompletesOnlyWhenAsked)
{
    m_registration.SetCompletion(ZvTest::ScriptedCompletion::Held);
    m_registration.SetPage(L"http://held.example/", L"<title>Held</title><p id=x>x</p>");
    CEmbeddedBrowser embedded(m_host);
    ScriptedBrowser browser = m_registration.Latest();
    embedded.Navigate(L"http://held.example/");
    PumpMessages();
    EXPECT_EQ(std::vector<DISPID>{DISPID_BEFORENAVIGATE2}, embedded.Events().Ids());
    EXPECT_TRUE(browser.HasPendingNavigation());
    // The first call finishes the load and fires its events before it returns, as no pump follows.
    // The second finds nothing pending and answers false.
    EXPECT_TRUE(browser.CompletePending());
    EXPECT_FALSE(browser.CompletePending());
    EXPECT_EQ(Concatenated({DISPID_BEFORENAVIGATE2}, kLoadEvents), embedded.Events().Ids());
    // The fallback differs from the expected text and from an empty one, so a missing element
    // cannot pass for an element without text.
    EXPECT_EQ(L"x", browser.GetElementText(L"x").value_or(L"missing"));
    EXPECT_TRUE(browser.Navigations()[0].completed);
}

// Gives the host one translation and a page only under the translated address, so the text read at
// the end proves which address was loaded. The record keeps both the requested and the final
// address.
TEST_F(ScriptedControlTest, TranslatedAddressIsTheOneNavigated)
{
    m_registration.SetPage(L"http://translated.example/", L"<p id=where>translated</p>");
    m_host.translations[L"http://asked.example/"] = L"http://translated.example/";
    CEmbeddedBrowser embedded(m_host);
    ScriptedBrowser browser = m_registration.Latest();
    embedded.Navigate(L"http://asked.example/");
    PumpMessages();
    ASSERT_EQ(1u, browser.Navigations().size());
    EXPECT_EQ(L"http://asked.example/", browser.Navigations()[0].requestedUrl);
    EXPECT_EQ(L"http://translated.example/", browser.Navigations()[0].url);
    // The first event already carries the translated address, so the host is asked for the
    // translation before BeforeNavigate2 is fired.
    EXPECT_EQ(L"http://translated.example/", embedded.Events().events[0].url);
    EXPECT_EQ(L"translated", browser.GetElementText(L"where").value_or(L""));
    EXPECT_EQ(S_OK, browser.Translations()[0].result);
}

// Runs the same failing load twice, first letting the error page come and then cancelling it in
// NavigateError. Both runs share the five events up to the error and differ only in what follows.
TEST_F(ScriptedControlTest, MissingResourcePageEndsInNavigateErrorAndAnErrorPageUnlessCancelled)
{
    const std::wstring missing = FixturePageUrl(L"999");
    const std::vector<DISPID> untilTheError = {DISPID_BEFORENAVIGATE2, DISPID_DOWNLOADBEGIN,
                                               DISPID_COMMANDSTATECHANGE, DISPID_COMMANDSTATECHANGE,
                                               DISPID_NAVIGATEERROR};
    for (bool cancelled : {false, true})
    {
        SCOPED_TRACE(cancelled ? "cancelled" : "not cancelled");
        {
            // The inner scope destroys the control at the end of each pass, so the AllGone check
            // behind it sees the result of the destructor alone, without an explicit TearDown.
            CEmbeddedBrowser embedded(m_host);
            ScriptedBrowser browser = m_registration.Latest();
            embedded.Events().cancelNavigateError = cancelled;
            embedded.Navigate(missing);
            PumpMessages();
            const auto& events = embedded.Events().events;
            // Guards the index below: with five expected events the error is at index 4, which
            // must exist before it is read.
            ASSERT_GE(events.size(), untilTheError.size());
            const RecordedEvent& error = events[untilTheError.size() - 1];
            // Again last to first: the cancel flag, the status code, the frame, the address and
            // the browser object.
            EXPECT_EQ((std::vector<VARTYPE>{kFlagReference, kVariantReference, kVariantReference,
                                            kVariantReference, VT_DISPATCH}),
                      error.types);
            EXPECT_EQ(error.url, missing);
            // A cancelled error leaves six events in all. DownloadComplete still comes to match
            // the earlier DownloadBegin, but no page is shown.
            if (cancelled)
            {
                EXPECT_EQ(embedded.Events().Ids(),
                          Concatenated(untilTheError, {DISPID_DOWNLOADCOMPLETE}));
                EXPECT_FALSE(browser.HasDocument());
            }
            else
            {
                // Without the cancel the error page loads within the same navigation: four more
                // events make nine, and no second BeforeNavigate2 is among them.
                EXPECT_EQ(embedded.Events().Ids(),
                          Concatenated(untilTheError,
                                       {DISPID_NAVIGATECOMPLETE2, DISPID_TITLECHANGE,
                                        DISPID_DOWNLOADCOMPLETE, DISPID_DOCUMENTCOMPLETE}));
                EXPECT_EQ(events.back().url, missing) << "reported under the failed address";
                EXPECT_TRUE(events.back().browserIsControl);
                EXPECT_EQ(browser.LocationUrl(), L"res://ieframe.dll/navcancl.htm#" + missing)
                    << "the document is the control's own page";
                EXPECT_TRUE(browser.GetElementText(L"errorPage").has_value());
            }
        }
        EXPECT_TRUE(AllGone());
    }
}

// A frame's DocumentComplete looks like the page's own except for the browser object it carries. A
// host that waits for the whole page has to compare that object with its control, which is what
// browserIsControl records.
TEST_F(ScriptedControlTest, AFramesDocumentCompletesWithTheFramesOwnBrowserObject)
{
    {
        CEmbeddedBrowser embedded(m_host);
        ScriptedBrowser browser = m_registration.Latest();
        embedded.Navigate(L"about:blank");
        PumpMessages();
        browser.CompleteFrameDocument(L"http://frame.example/");
        const auto& event = embedded.Events().events.back();
        EXPECT_EQ(event.dispid, DISPID_DOCUMENTCOMPLETE);
        EXPECT_EQ(event.url, L"http://frame.example/");
        EXPECT_FALSE(event.browserIsControl);
        // Checked while the control is still alive, so the frame object must have been released by
        // the event itself and not by the teardown.
        EXPECT_EQ(ScriptedBrowser::LiveObjects().frames, 0) << "let go after the event";
    }
    EXPECT_TRUE(AllGone());
}

TEST_F(ScriptedControlTest, ProgressAndNewWindowCarryTheirArguments)
{
    m_registration.SetLoadProgress({{100, 10000}, {-1, 10000}});
    CEmbeddedBrowser embedded(m_host);
    ScriptedBrowser browser = m_registration.Latest();
    embedded.Navigate(L"about:blank");
    PumpMessages();
    auto ids = embedded.Events().Ids();
    // Eight events of a plain load plus the two scripted progress steps make ten. The steps stand
    // at index 4 and 5, after the second CommandStateChange and before NavigateComplete2 at index
    // 6.
    ASSERT_EQ(10u, ids.size());
    EXPECT_EQ(DISPID_PROGRESSCHANGE, ids[4]);
    EXPECT_EQ((std::vector<LONG>{-1, 10000}), embedded.Events().events[5].numbers);
    EXPECT_EQ(DISPID_NAVIGATECOMPLETE2, ids[6]);

    browser.ScriptProgress(5000, 10000);
    const auto& progress = embedded.Events().events.back();
    EXPECT_EQ((std::vector<VARTYPE>{VT_I4, VT_I4}), progress.types);
    // The numbers are kept in the order of the call, current value first and maximum second,
    // unlike the type lists, which run last to first.
    EXPECT_EQ((std::vector<LONG>{5000, 10000}), progress.numbers);

    EXPECT_TRUE(browser.SimulateLinkWithTargetBlank(L"http://www.lumavest.example/"));
    EXPECT_EQ(DISPID_NEWWINDOW2, embedded.Events().events.back().dispid);
    // The cancel flag comes first again. Behind it is a pointer to a dispatch pointer, through
    // which a sink could hand back a browser for the new window.
    EXPECT_EQ((std::vector<VARTYPE>{kFlagReference, VT_BYREF | VT_DISPATCH}),
              embedded.Events().events.back().types);
    // NewWindow2 has no address among its arguments, so the address is checked through the
    // translation call made for it.
    EXPECT_EQ(L"http://www.lumavest.example/", browser.Translations().back().urlIn);
    embedded.Events().cancelNewWindow = false;
    EXPECT_FALSE(browser.FireNewWindow2());
}

// Calls the control's own Navigate with each optional argument filled in, then compares them with
// the navigation record and with the first event.
TEST_F(ScriptedControlTest, NavigateHandsOnFlagsHeadersAndPostData)
{
    CEmbeddedBrowser embedded(m_host);
    ScriptedBrowser browser = m_registration.Latest();
    VARIANT flags;
    flags.vt = VT_I4;
    flags.lVal = navNoHistory;
    VARIANT target;
    target.vt = VT_BSTR;
    target.bstrVal = SysAllocString(L"_self");
    VARIANT headers;
    headers.vt = VT_BSTR;
    headers.bstrVal = SysAllocString(L"X-Test: 1\r\n");
    VARIANT postData;
    postData.vt = VT_ARRAY | VT_UI1;
    postData.parray = SafeArrayCreateVector(VT_UI1, 0, 3);
    BSTR url = SysAllocString(L"http://post.example/");
    EXPECT_EQ(S_OK, embedded.Browser()->Navigate(url, &flags, &target, &postData, &headers));
    // Input arguments stay with the caller, so they are freed here. The record is read only
    // afterwards and must therefore hold its own copies.
    SysFreeString(url);
    VariantClear(&target);
    VariantClear(&headers);
    VariantClear(&postData);
    auto navigations = browser.Navigations();
    ASSERT_EQ(1u, navigations.size());
    const auto& navigation = navigations[0];
    EXPECT_EQ(static_cast<LONG>(navNoHistory), navigation.flags);
    EXPECT_EQ(L"_self", navigation.target);
    EXPECT_EQ(L"X-Test: 1\r\n", navigation.headers);
    EXPECT_TRUE(navigation.hasPostData);
    EXPECT_EQ(VT_ARRAY | VT_UI1, embedded.Events().events[0].postDataInnerType);
}

TEST_F(ScriptedControlTest, ResourcePageFollowsTheThreadLanguage)
{
    // The previous locale is restored only after the pump, because the load finishes there. No
    // fatal assertion stands in between, so the restore is reached and later tests keep their
    // language.
    LCID before = GetThreadLocale();
    SetThreadLocale(MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT));
    CEmbeddedBrowser embedded(m_host);
    ScriptedBrowser browser = m_registration.Latest();
    embedded.Navigate(FixturePageUrl(L"#501"));
    PumpMessages();
    SetThreadLocale(before);
    EXPECT_EQ(L"Willkommen", browser.GetElementText(L"Greeting").value_or(L""));
}

// The teardown comes between the start of the load and the first pump, when only BeforeNavigate2
// has been fired. The pump afterwards shows that the pending load fires nothing at a control that
// is gone.
TEST_F(ScriptedControlTest, ReleasedWhileLoadingFiresNothingMore)
{
    CEmbeddedBrowser embedded(m_host);
    ScriptedBrowser browser = m_registration.Latest();
    embedded.Navigate(FixturePageUrl(L"501"));
    embedded.TearDown();
    PumpMessages();
    EXPECT_EQ(std::vector<DISPID>{DISPID_BEFORENAVIGATE2}, embedded.Events().Ids());
    EXPECT_FALSE(browser.IsAlive());
    EXPECT_TRUE(AllGone());
}

TEST_F(ScriptedControlTest, HostWindowDestroyedFirstLeavesNoStaleWindow)
{
    CEmbeddedBrowser embedded(m_host);
    ScriptedBrowser browser = m_registration.Latest();
    ASSERT_TRUE(browser.WindowExists());
    // Windows destroys child windows together with their parent, so the control loses its window
    // without having been deactivated. It must forget the handle and still tear down completely.
    DestroyWindow(m_host.Window());
    EXPECT_EQ(nullptr, browser.Window());
    embedded.TearDown();
    EXPECT_TRUE(AllGone());
}

TEST_F(ScriptedControlTest, NavigationStartedInsideBeforeNavigate2Wins)
{
    m_registration.SetPage(L"http://second.example/", L"<p id=page>second</p>");
    CEmbeddedBrowser embedded(m_host);
    ScriptedBrowser browser = m_registration.Latest();
    // The inner Navigate fires BeforeNavigate2 again and so re-enters this handler. The address
    // check keeps it from starting a third navigation.
    embedded.Events().onBeforeNavigate = [&](const std::wstring& url)
    {
        if (url == L"http://first.example/")
            embedded.Navigate(L"http://second.example/");
    };
    embedded.Navigate(L"http://first.example/");
    PumpMessages();
    auto navigations = browser.Navigations();
    ASSERT_EQ(2u, navigations.size());
    // The outer navigation is recorded before its event is fired, so it keeps index 0 although the
    // inner one replaces it. It never completes.
    EXPECT_FALSE(navigations[0].completed);
    EXPECT_TRUE(navigations[1].completed);
    EXPECT_EQ(L"second", browser.GetElementText(L"page").value_or(L""));
    auto ids = embedded.Events().Ids();
    // A single DocumentComplete shows that the replaced navigation does not finish later on as
    // well.
    EXPECT_EQ(1, std::count(ids.begin(), ids.end(), DISPID_DOCUMENTCOMPLETE));
}

} // namespace
