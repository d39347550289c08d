// The page dialog in its window: navigation commands, keys, closing and the hot keys.
#include "ImportPatch.h"
#include "MessageBoxWatcher.h"
#include "PageDialogFixture.h"
#include "PrivateMessages.h"
#include "RegistrationSite.h"
#include "TestSupport.h"

#include "Application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <shellapi.h>

namespace
{

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

struct ShellCall
{
    HWND owner;
    std::wstring verb;
    std::wstring file;
    bool hasParameters;
    bool hasDirectory;
    INT show;
};
std::vector<ShellCall> g_shellCalls;
constexpr INT_PTR kShellSuccess = 42;

HINSTANCE WINAPI RecordShellExecuteW(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters,
                                     LPCWSTR directory, INT show)
{
    g_shellCalls.push_back({owner, verb ? verb : L"", file ? file : L"", parameters != nullptr,
                            directory != nullptr, show});
    return reinterpret_cast<HINSTANCE>(kShellSuccess);
}

// Pages opened in the default browser are only recorded.
class PageDialogWindowTest : public ZvTest::PageDialogTest
{
protected:
    void SetUp() override
    {
        g_shellCalls.clear();
        ASSERT_TRUE(m_shell.Applied());
        PageDialogTest::SetUp();
        m_parent.messages.clear();
    }

    void ExpectOpened(const wchar_t* address)
    {
        ASSERT_EQ(1u, g_shellCalls.size());
        const ShellCall& call = g_shellCalls.front();
        EXPECT_EQ(nullptr, call.owner);
        EXPECT_EQ(L"open", call.verb);
        EXPECT_EQ(address, call.file);
        EXPECT_FALSE(call.hasParameters);
        EXPECT_FALSE(call.hasDirectory);
        EXPECT_EQ(SW_SHOW, call.show);
    }

    ZvTest::ImportPatch m_shell{GetModuleHandleW(nullptr), "shell32.dll", "ShellExecuteW",
                                reinterpret_cast<void*>(&RecordShellExecuteW)};
};

TEST_F(PageDialogWindowTest, CountryCommandsSetTheCodeAndAreCancelled)
{
    struct Case
    {
        const wchar_t* url;
        const wchar_t* code;
    };
    // After other text the code is the URL from its seventh character on.
    for (const Case& c : {Case{L"app:cbDE", L"DE"}, Case{L"app:cb", L""},
                          Case{L"about:app:cbFR", L"app:cbFR"}, Case{L"app:cbapp:ok", L"app:ok"}})
    {
        SCOPED_TRACE(ZvTest::ToUtf8(c.url));
        m_reminder.m_countryCode = L"left over";
        m_parent.messages.clear();
        ASSERT_TRUE(ZvTest::NavigateTo(m_reminder, c.url));
        EXPECT_EQ(c.url, m_reminder.navigations.back().url);
        EXPECT_TRUE(m_reminder.navigations.back().cancelled);
        EXPECT_EQ(c.code, m_reminder.m_countryCode);
        EXPECT_THAT(m_parent.messages, ElementsAre(WMU_COUNTRY));
    }
    EXPECT_THAT(g_shellCalls, IsEmpty());
}

TEST_F(PageDialogWindowTest, OtherCommandsGoToTheDialogOrTheDefaultBrowserAndAreCancelled)
{
    struct Case
    {
        const wchar_t* url;
        std::vector<UINT> messages;
        bool opensPrivacyPage;
    };
    // The first test that holds decides, in the order country, register, product, privacy.
    const Case cases[] = {
        {L"app:ok", {WMU_REGISTER}, false},
        {L"app:product", {WMU_PRODUCT_INFO}, false},
        {L"app:privacy", {}, true},
        {L"app:privacyapp:product", {WMU_PRODUCT_INFO}, false},
        {L"app:productapp:ok", {WMU_REGISTER}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ZvTest::ToUtf8(c.url));
        m_parent.messages.clear();
        g_shellCalls.clear();
        m_reminder.m_countryCode = L"AT";
        ASSERT_TRUE(ZvTest::NavigateTo(m_reminder, c.url));
        EXPECT_TRUE(m_reminder.navigations.back().cancelled);
        EXPECT_EQ(c.messages, m_parent.messages);
        EXPECT_EQ(L"AT", m_reminder.m_countryCode);
        if (c.opensPrivacyPage)
            ExpectOpened(RegistrationSite::kPrivacyPageUrl);
        else
            EXPECT_THAT(g_shellCalls, IsEmpty());
    }
}

TEST_F(PageDialogWindowTest, AnyOtherNavigationProceeds)
{
    for (const wchar_t* url : {L"about:blank", L"App:ok", L"app:"})
    {
        SCOPED_TRACE(ZvTest::ToUtf8(url));
        ASSERT_TRUE(ZvTest::NavigateTo(m_reminder, url));
        EXPECT_FALSE(m_reminder.navigations.back().cancelled);
    }
    EXPECT_THAT(m_parent.messages, IsEmpty());
    EXPECT_THAT(g_shellCalls, IsEmpty());
}

TEST_F(PageDialogWindowTest, RegisterLinkOpensTheSiteRootAndCancelsTheLinkWithTheShellsResult)
{
    EXPECT_EQ(static_cast<HRESULT>(kShellSuccess), m_reminder.OnClickRegister(nullptr));
    ExpectOpened(RegistrationSite::kRegistrationSiteRootUrl);
    EXPECT_THAT(m_parent.messages, IsEmpty());
}

TEST_F(PageDialogWindowTest, BackGoesToTheDialog)
{
    EXPECT_EQ(S_OK, m_reminder.OnBackOK(nullptr));
    EXPECT_THAT(m_parent.messages, ElementsAre(WMU_BACK));
}

std::wstring ModulePath(HMODULE module)
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    return path;
}

TEST_F(PageDialogWindowTest, BrowserFillsTheDialogAndShowsPagesOfTheResourceModule)
{
    HWND browser = GetDlgItem(m_reminder.m_hWnd, CDHtmlDialog::kBrowserControlId);
    ASSERT_NE(nullptr, browser);
    RECT dialog = {}, child = {};
    GetClientRect(m_reminder.m_hWnd, &dialog);
    GetWindowRect(browser, &child);
    MapWindowPoints(nullptr, m_reminder.m_hWnd, reinterpret_cast<POINT*>(&child), 2);
    EXPECT_TRUE(EqualRect(&dialog, &child));

    const std::wstring pages = L"res://" + ModulePath(m_resources) + L"/";
    ASSERT_FALSE(m_reminder.navigations.empty());
    EXPECT_EQ(pages + L"185", m_reminder.navigations.front().url);
    EXPECT_FALSE(m_reminder.navigations.front().cancelled);

    ASSERT_TRUE(m_reminder.LoadFromResource(133));
    ASSERT_TRUE(ZvTest::PumpUntil([&] { return m_reminder.navigations.size() > 1; }));
    EXPECT_EQ(pages + L"133", m_reminder.navigations.back().url);
    EXPECT_FALSE(m_reminder.navigations.back().cancelled);

    // Wine's control ends every load in an error, and shows no error page of its own anyway:
    // what counts is that the page dialog cancels one and tells the parent.
    ASSERT_TRUE(ZvTest::PumpUntil([&] { return m_reminder.errorPagesCancelled.size() > 1; }));
    EXPECT_THAT(m_reminder.errorPagesCancelled, Each(true));
    EXPECT_EQ(m_parent.pageFailures, static_cast<int>(m_reminder.errorPagesCancelled.size()));
    EXPECT_TRUE(m_reminder.LastLoadFailed());
}

// Keys as the dialog's thread gets them: posted to the focused window and pre-translated.
void PressKey(HWND focus, WPARAM key)
{
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
}

TEST_F(PageDialogWindowTest, EscAndEnterDoNotEndThePageDialogAndCloseGoesToTheParent)
{
    HWND browser = GetDlgItem(m_reminder.m_hWnd, CDHtmlDialog::kBrowserControlId);
    ASSERT_NE(nullptr, browser);
    SetActiveWindow(m_parent.m_hWnd);
    SetFocus(browser);
    ASSERT_EQ(browser, GetFocus());

    PressKey(browser, VK_ESCAPE);
    ASSERT_TRUE(ZvTest::PumpUntil([&] { return !m_reminder.commands.empty(); }, m_parent.m_hWnd));
    PressKey(browser, VK_RETURN);
    ASSERT_TRUE(ZvTest::PumpUntil([&] { return m_reminder.commands.size() > 1; }, m_parent.m_hWnd));
    EXPECT_THAT(m_reminder.commands, ElementsAre(IDCANCEL, IDOK));
    EXPECT_FALSE(PageDialogEnded());
    EXPECT_THAT(m_parent.messages, IsEmpty());

    m_reminder.SendMessage(WM_CLOSE);
    ZvTest::PumpFor(50, m_parent.m_hWnd);
    EXPECT_THAT(m_parent.messages, ElementsAre(WM_CLOSE));
    EXPECT_FALSE(PageDialogEnded());
}

// With no focus on the thread there is no focused window and no OK control: both are null, and
// that is no reason to end the page dialog.
TEST_F(PageDialogWindowTest, OkCommandWithoutAnyFocusDoesNotEndThePageDialog)
{
    ::SetFocus(nullptr);
    ASSERT_EQ(nullptr, GetFocus());
    m_reminder.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_FALSE(PageDialogEnded());
}

// Holds keys down in the thread's keyboard state for its lifetime.
class HeldKeys
{
public:
    explicit HeldKeys(std::initializer_list<int> keys)
    {
        GetKeyboardState(m_saved);
        BYTE state[256];
        CopyMemory(state, m_saved, sizeof state);
        for (int key : keys)
            state[key] = 0x80;
        SetKeyboardState(state);
    }
    ~HeldKeys() { SetKeyboardState(m_saved); }

private:
    BYTE m_saved[256];
};

TEST_F(PageDialogWindowTest, HotKeysShowTheUrlAndThenTheCommandLine)
{
    m_reminder.m_url = L"https://register.example/cgi-bin/jumpstation.py?x=1";
    m_reminder.SetCommandLine(L"host.exe -model \"Model K7\"");
    struct Case
    {
        const char* name;
        std::initializer_list<int> keys;
        UINT message;
        std::vector<std::wstring> texts;
    };
    const std::wstring url = m_reminder.m_url;
    const std::wstring commandLine = L"host.exe -model \"Model K7\"";
    const Case cases[] = {
        {"Alt+Shift+T", {VK_MENU, VK_SHIFT, 'T'}, WM_SYSKEYDOWN, {url}},
        {"Alt+Shift+L", {VK_MENU, VK_SHIFT, 'L'}, WM_SYSKEYDOWN, {commandLine}},
        {"Alt+Shift+T+L", {VK_MENU, VK_SHIFT, 'T', 'L'}, WM_SYSKEYDOWN, {url, commandLine}},
        {"Alt+T without Shift", {VK_MENU, 'T'}, WM_SYSKEYDOWN, {}},
        {"a plain key press", {VK_MENU, VK_SHIFT, 'T'}, WM_KEYDOWN, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<ZvTest::SeenMessageBox> seen;
        {
            ZvTest::MessageBoxWatcher watcher;
            HeldKeys held(c.keys);
            PostMessageW(m_reminder.m_hWnd, c.message, 'T', 0x20000001);
            ZvTest::PumpFor(100, m_parent.m_hWnd);
            seen = watcher.Seen();
        }
        std::vector<std::wstring> texts;
        for (const ZvTest::SeenMessageBox& box : seen)
        {
            texts.push_back(box.text);
            EXPECT_EQ(AfxGetAppName(), box.caption);
        }
        EXPECT_EQ(c.texts, texts);
    }
}

} // namespace
