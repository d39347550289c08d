#include "PageDialogFixture.h"

#include "BrowserEventArguments.h"
#include "ModuleState.h"
#include "PrivateMessages.h"
#include "TestSupport.h"
#include "resource.h"

#include <exdispid.h>
#include <shlobj.h>

namespace ZvTest
{
namespace
{

// An empty dialog template: no menu, class, caption or controls.
struct EmptyTemplate
{
    DLGTEMPLATE header;
    WORD menu;
    WORD windowClass;
    WORD title;
};

bool IsRecorded(UINT message)
{
    return message == WM_CLOSE || (message > WM_USER && message < WM_USER + 0x100);
}

} // namespace

bool RecordingParent::CreateHidden()
{
    static const EmptyTemplate empty = {
        {WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 0, 0, 400, 300}, 0, 0, 0};
    return CreateIndirect(&empty.header, nullptr) != FALSE;
}

LRESULT RecordingParent::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WMU_PAGE_FAILED)
    {
        ++pageFailures;
        return 0;
    }
    if (IsRecorded(message))
    {
        messages.push_back(message);
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

LRESULT ReminderUnderTest::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND)
        commands.push_back(LOWORD(wParam));
    return Reminder::WindowProc(message, wParam, lParam);
}

void ReminderUnderTest::OnBrowserEvent(DISPID event, DISPPARAMS& parameters)
{
    Reminder::OnBrowserEvent(event, parameters);
    CBrowserEventArguments arguments(parameters);
    if (event == DISPID_NAVIGATEERROR)
    {
        VARIANT_BOOL* cancel = arguments.BoolReference(4);
        errorPagesCancelled.push_back(cancel != nullptr && *cancel != VARIANT_FALSE);
        return;
    }
    if (event != DISPID_BEFORENAVIGATE2)
        return;
    VARIANT_BOOL* cancel = arguments.BoolReference(6);
    navigations.push_back({arguments.Text(1), cancel != nullptr && *cancel != VARIANT_FALSE});
}

std::wstring MakerFolder()
{
    wchar_t folder[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder);
    return std::wstring(folder) + L"\\ZV";
}

bool NavigateTo(ReminderUnderTest& reminder, const wchar_t* url)
{
    IWebBrowser2* browser = reminder.Browser();
    if (browser == nullptr)
        return false;
    const size_t before = reminder.navigations.size();
    VARIANT address, empty;
    VariantInit(&empty);
    VariantInit(&address);
    V_VT(&address) = VT_BSTR;
    V_BSTR(&address) = SysAllocString(url);
    browser->Navigate2(&address, &empty, &empty, &empty, &empty);
    VariantClear(&address);
    return PumpUntil([&] { return reminder.navigations.size() > before; });
}

bool PumpUntil(const std::function<bool()>& condition, HWND stop, DWORD limitMs)
{
    const DWORD start = GetTickCount();
    for (;;)
    {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        {
            if (CWnd::WalkPreTranslateTree(stop, &message))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (condition())
            return true;
        if (GetTickCount() - start > limitMs)
            return false;
        Sleep(5);
    }
}

void PumpFor(DWORD milliseconds, HWND stop)
{
    PumpUntil([] { return false; }, stop, milliseconds);
}

void PageDialogTest::SetUp()
{
    ASSERT_TRUE(m_apartment.Succeeded());
    m_resources = LoadLibraryW(BesideProgram(m_resourceLibraryName).c_str());
    ASSERT_NE(nullptr, m_resources);
    m_previousResources = AfxGetResourceHandle();
    AfxSetResourceHandle(m_resources);
    ASSERT_TRUE(m_parent.CreateHidden());
    m_parent.ShowWindow(SW_SHOWNOACTIVATE);
    ASSERT_TRUE(m_reminder.Create(IDD_REMINDER, &m_parent));
    m_reminder.ShowWindow(SW_SHOW);
}

void PageDialogTest::TearDown()
{
    if (m_reminder.m_hWnd != nullptr)
        m_reminder.DestroyWindow();
    if (m_parent.m_hWnd != nullptr)
        m_parent.DestroyWindow();
    PumpFor(20);
    AfxSetResourceHandle(m_previousResources);
    if (m_resources != nullptr)
        FreeLibrary(m_resources);
}

} // namespace ZvTest
