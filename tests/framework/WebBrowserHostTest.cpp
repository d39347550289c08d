// The browser host against Wine's own WebBrowser control: no document ever loads there, but
// creation, in-place activation, BeforeNavigate2, the site's interfaces and teardown are real.
#include "BrowserEventArguments.h"
#include "BrowserTestSupport.h"
#include "BrowserHostOwner.h"
#include "ComObjectCount.h"
#include "WebBrowserHost.h"

#include <exdispid.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ZvTest::CountChildWindows;
using ZvTest::PumpPending;
using ZvTest::PumpUntil;
using ZvTest::WindowRectIn;

namespace
{

struct Navigation
{
    std::wstring url;
    long flags = -1;
    std::wstring targetFrame;
    std::vector<BYTE> postData;
    std::wstring headers;
    bool hasCancel = false;
};

// Wine's control reports flags 0, no target frame and, for post data given to Navigate2, bytes
// that are not those given: only the address, the headers and the cancel flag are compared.

// Records what the host routes and cancels every "app:" navigation, as the views do.
class RecordingOwner : public IBrowserHostOwner
{
public:
    std::vector<DISPID> events;
    std::vector<Navigation> navigations;
    std::vector<std::wstring> translatedUrls;
    std::vector<DWORD> hostFlagsSeen;
    const wchar_t* translation = nullptr;
    HRESULT translateResult = S_FALSE;

    void OnBrowserEvent(DISPID event, DISPPARAMS& parameters) override
    {
        events.push_back(event);
        if (event != DISPID_BEFORENAVIGATE2)
            return;
        CBrowserEventArguments arguments(parameters);
        Navigation navigation;
        navigation.url = arguments.Text(1);
        navigation.flags = arguments.Long(2, -1);
        navigation.targetFrame = arguments.Text(3);
        navigation.postData = arguments.Bytes(4);
        navigation.headers = arguments.Text(5);
        VARIANT_BOOL* cancel = arguments.BoolReference(6);
        navigation.hasCancel = cancel != nullptr;
        if (cancel != nullptr && navigation.url.rfind(L"app:", 0) == 0)
            *cancel = VARIANT_TRUE;
        navigations.push_back(navigation);
    }

    HRESULT OnHostTranslateUrl(DWORD, OLECHAR* urlIn, OLECHAR** urlOut) override
    {
        translatedUrls.push_back(urlIn);
        if (translation != nullptr)
        {
            const size_t bytes = (wcslen(translation) + 1) * sizeof(wchar_t);
            *urlOut = static_cast<OLECHAR*>(CoTaskMemAlloc(bytes));
            CopyMemory(*urlOut, translation, bytes);
        }
        return translateResult;
    }

    HRESULT OnHostGetHostInfo(DOCHOSTUIINFO* info) override
    {
        hostFlagsSeen.push_back(info->dwFlags);
        return S_OK;
    }
};

class WebBrowserHostTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(CoInitialize(nullptr), S_OK);
        m_container = CreateWindowExW(0, L"STATIC", L"browser host", WS_OVERLAPPEDWINDOW, 0, 0, 400,
                                      300, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_container, nullptr);
    }

    void TearDown() override
    {
        m_host.Destroy();
        DestroyWindow(m_container);
        CoUninitialize();
    }

    void CreateHost() { ASSERT_EQ(m_host.Create(m_container, kArea), S_OK); }

    const RECT kArea = {10, 20, 310, 220};
    HWND m_container = nullptr;
    RecordingOwner m_owner;
    CWebBrowserHost m_host{m_owner};
};

TEST_F(WebBrowserHostTest, PutsTheControlInPlaceInsideTheContainerAndFollowsItsRectangle)
{
    CreateHost();
    EXPECT_TRUE(m_host.IsCreated());
    ASSERT_NE(m_host.Browser(), nullptr);
    const HWND control = m_host.ControlWindow();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(GetParent(control), m_container);
    RECT placed = WindowRectIn(control, m_container);
    EXPECT_EQ(placed.left, kArea.left);
    EXPECT_EQ(placed.top, kArea.top);
    EXPECT_EQ(placed.right, kArea.right);
    EXPECT_EQ(placed.bottom, kArea.bottom);

    const RECT smaller = {0, 0, 120, 80};
    EXPECT_EQ(m_host.SetRect(smaller), S_OK);
    placed = WindowRectIn(control, m_container);
    EXPECT_EQ(placed.right - placed.left, 120);
    EXPECT_EQ(placed.bottom - placed.top, 80);
    EXPECT_EQ(m_host.Create(m_container, kArea), E_UNEXPECTED);
}

TEST_F(WebBrowserHostTest, RoutesBeforeNavigate2WithTheAddressTheHeadersAndTheCancelFlag)
{
    CreateHost();
    ASSERT_EQ(m_host.Navigate2(L"res://zvquorelUI.dll/175", navNoReadFromCache, L"_self",
                               L"X-Test: 1\r\n", nullptr, 0),
              S_OK);
    ASSERT_TRUE(PumpUntil([&] { return !m_owner.navigations.empty(); }));
    const Navigation& navigation = m_owner.navigations.front();
    EXPECT_EQ(navigation.url, L"res://zvquorelUI.dll/175");
    EXPECT_TRUE(navigation.hasCancel);
    EXPECT_EQ(navigation.headers, L"X-Test: 1\r\n");
    EXPECT_TRUE(navigation.postData.empty());
}

TEST_F(WebBrowserHostTest, CancelledAppNavigationIsTheOnlyEvent)
{
    CreateHost();
    ASSERT_EQ(m_host.Navigate2(L"app:Beep", 0, nullptr, nullptr, nullptr, 0), S_OK);
    ASSERT_TRUE(PumpUntil([&] { return !m_owner.events.empty(); }));
    PumpPending();
    EXPECT_EQ(m_owner.events, std::vector<DISPID>({DISPID_BEFORENAVIGATE2}));
    EXPECT_FALSE(m_host.Document());
}

TEST_F(WebBrowserHostTest, ControlReachesTheOwnersUrlTranslationAndHostInformationThroughItsSite)
{
    CreateHost();
    OVUtils::CUniqueComPtr<IOleObject> object;
    ASSERT_EQ(m_host.Browser()->QueryInterface(IID_IOleObject, object.PutVoid()), S_OK);
    OVUtils::CUniqueComPtr<IOleClientSite> site;
    ASSERT_EQ(object->GetClientSite(site.Put()), S_OK);
    OVUtils::CUniqueComPtr<IDocHostUIHandler> handler;
    ASSERT_EQ(site->QueryInterface(IID_IDocHostUIHandler, handler.PutVoid()), S_OK);

    wchar_t url[] = L"https://register.example/";
    OLECHAR* out = reinterpret_cast<OLECHAR*>(1);
    EXPECT_EQ(handler->TranslateUrl(0, url, &out), S_FALSE);
    EXPECT_EQ(out, nullptr);
    // A success without an address would send the control to nowhere.
    m_owner.translateResult = S_OK;
    EXPECT_EQ(handler->TranslateUrl(0, url, &out), S_FALSE);
    m_owner.translation = L"https://other.example/";
    EXPECT_EQ(handler->TranslateUrl(0, url, &out), S_OK);
    ASSERT_NE(out, nullptr);
    EXPECT_STREQ(out, L"https://other.example/");
    CoTaskMemFree(out);
    EXPECT_EQ(m_owner.translatedUrls, std::vector<std::wstring>(3, url));

    DOCHOSTUIINFO info = {};
    info.cbSize = sizeof(info);
    info.dwFlags = 0xFFFF0000;
    EXPECT_EQ(handler->GetHostInfo(&info), S_OK);
    EXPECT_EQ(m_owner.hostFlagsSeen, std::vector<DWORD>({DOCHOSTUIFLAG_NO3DBORDER}));
    EXPECT_EQ(info.dwDoubleClick, static_cast<DWORD>(DOCHOSTUIDBLCLK_DEFAULT));

    // After teardown a late call from the control no longer reaches the owner.
    m_host.Destroy();
    EXPECT_EQ(handler->TranslateUrl(0, url, &out), S_FALSE);
    EXPECT_EQ(m_owner.translatedUrls.size(), 3u);
}

TEST_F(WebBrowserHostTest, TeardownLeavesNoWindowNoObjectOfOursAndNoFurtherEvents)
{
    CreateHost();
    IWebBrowser2* browser = m_host.Browser();
    browser->AddRef();
    EXPECT_GT(CountChildWindows(m_container), 0);
    EXPECT_EQ(ComObjectCount::Live(), 2);

    m_host.Destroy();
    EXPECT_FALSE(m_host.IsCreated());
    EXPECT_EQ(m_host.ControlWindow(), nullptr);
    EXPECT_EQ(CountChildWindows(m_container), 0);
    EXPECT_EQ(ComObjectCount::Live(), 0);

    // The control, kept alive from outside, can no longer reach the owner.
    VARIANT url;
    url.vt = VT_BSTR;
    url.bstrVal = SysAllocString(L"app:late");
    browser->Navigate2(&url, nullptr, nullptr, nullptr, nullptr);
    VariantClear(&url);
    PumpPending();
    EXPECT_TRUE(m_owner.events.empty());
    EXPECT_EQ(browser->Release(), 0u);

    m_host.Destroy();
    EXPECT_EQ(m_host.Navigate2(L"app:x", 0, nullptr, nullptr, nullptr, 0), E_UNEXPECTED);
}

TEST_F(WebBrowserHostTest, FailedCreationLeavesNothingBehind)
{
    {
        ZvTest::FailingBrowserClass failing;
        ASSERT_TRUE(failing.Registered());
        EXPECT_EQ(m_host.Create(m_container, kArea), E_OUTOFMEMORY);
    }
    EXPECT_FALSE(m_host.IsCreated());
    EXPECT_EQ(ComObjectCount::Live(), 0);
    EXPECT_EQ(CountChildWindows(m_container), 0);
}

} // namespace
