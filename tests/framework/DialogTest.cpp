// Dialogs: the modal run and its loop, modeless creation, templates and data exchange.
#include "Controls.h"
#include "DataExchange.h"
#include "Dialog.h"
#include "DialogTemplate.h"
#include "MessageBoxWatcher.h"
#include "WindowMap.h"
#include "fixtures/FrameworkFixtureIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{

const UINT_PTR stepTimer = 1;
const UINT repositionMessage = WM_USER + 2; // also DM_REPOSITION of the dialog manager
const UINT unmappedMessage = WM_USER + 9;

class CCountingButton : public CButton
{
public:
    int preSubclassCalls = 0;

protected:
    void PreSubclassWindow() override
    {
        ++preSubclassCalls;
        CButton::PreSubclassWindow();
    }
};

// A dialog whose steps the test writes: what OnInitDialog does, and what happens on a timer
// once the modal loop has gone idle for the first time.
class CScriptedDialog : public CDialog
{
public:
    explicit CScriptedDialog(UINT templateId = IDD_FIXTURE_CONTROLS, CWnd* parent = nullptr)
        : CDialog(templateId, parent)
    {
    }

    std::function<void(CScriptedDialog&)> onInit;
    std::function<void(CScriptedDialog&)> onTimer;
    bool handleReposition = false;
    bool everShown = false;
    int initCalls = 0;
    int okCalls = 0;
    int cancelCalls = 0;
    int repositionCalls = 0;
    std::vector<BOOL> exchanges;
    std::vector<MSG> preTranslatedKeys;
    CCountingButton button;
    CProgressCtrl progress;
    bool bindControls = false;
    bool bindMissing = false;
    bool throwOnKey = false;

    std::vector<UINT> defaultMessages;

    bool ReachedDefault(UINT message) const
    {
        return std::find(defaultMessages.begin(), defaultMessages.end(), message) !=
               defaultMessages.end();
    }

    using CDialog::m_hDialogTemplate;
    using CDialog::m_lpDialogTemplate;
    using CDialog::m_lpszTemplateName;

protected:
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMapEntry entries[] = {
            MapMessage(WM_TIMER, &Handle<&CScriptedDialog::OnStepTimer>),
            MapMessage(repositionMessage, &Handle<&CScriptedDialog::OnReposition>),
        };
        static const MessageMap map = MakeMessageMap(CDialog::GetMessageMap(), entries);
        return &map;
    }
    BOOL OnInitDialog() override
    {
        ++initCalls;
        const BOOL result = CDialog::OnInitDialog();
        if (onTimer)
        {
            SetTimer(m_hWnd, stepTimer, 10, nullptr);
        }
        if (onInit)
        {
            onInit(*this);
        }
        return result;
    }
    void OnOK() override
    {
        ++okCalls;
        CDialog::OnOK();
    }
    void OnCancel() override
    {
        ++cancelCalls;
        CDialog::OnCancel();
    }
    void DoDataExchange(CDataExchange* exchange) override
    {
        exchanges.push_back(exchange->m_bSaveAndValidate);
        if (bindControls)
        {
            DDX_Control(exchange, IDC_FIXTURE_BUTTON, button);
            DDX_Control(exchange, IDC_FIXTURE_PROGRESS, progress);
        }
        if (bindMissing)
        {
            DDX_Control(exchange, IDC_FIXTURE_MISSING, button);
        }
    }
    BOOL PreTranslateMessage(MSG* message) override
    {
        if (message->message == WM_KEYDOWN)
        {
            preTranslatedKeys.push_back(*message);
            if (throwOnKey)
            {
                throw std::runtime_error("pre-translation failed");
            }
        }
        return CDialog::PreTranslateMessage(message);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SHOWWINDOW && wParam != 0)
        {
            everShown = true;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        defaultMessages.push_back(message);
        return CDialog::DefWindowProc(message, wParam, lParam);
    }

private:
    LRESULT OnStepTimer(WPARAM timer, LPARAM)
    {
        // The step waits for the loop's first idle time, when the window appears.
        if (timer == stepTimer && IsWindowVisible())
        {
            KillTimer(m_hWnd, stepTimer);
            onTimer(*this);
        }
        return 0;
    }
    LRESULT OnReposition(WPARAM, LPARAM)
    {
        ++repositionCalls;
        // Without an entry the message would go on to the dialog manager.
        return handleReposition ? 0 : Default();
    }
};

class CTopWindow : public CWnd
{
public:
    CTopWindow()
    {
        const RECT rect = {50, 50, 650, 450};
        CreateEx(0, nullptr, L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, rect, nullptr, 0);
    }
    ~CTopWindow() override { DestroyWindow(); }
};

HGLOBAL LoadTemplate(UINT id)
{
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), RT_DIALOG);
    return resource != nullptr ? LoadResource(module, resource) : nullptr;
}

} // namespace

TEST(ModalDialog, ARunEndedFromOnInitDialogShowsNothing)
{
    CScriptedDialog dialog;
    HWND seenWindow = nullptr;
    dialog.onInit = [&](CScriptedDialog& self)
    {
        seenWindow = self.m_hWnd;
        self.EndDialog(1234);
    };
    EXPECT_EQ(dialog.DoModal(), 1234);
    EXPECT_EQ(dialog.initCalls, 1);
    EXPECT_FALSE(dialog.everShown);
    ASSERT_NE(seenWindow, nullptr);
    EXPECT_FALSE(IsWindow(seenWindow));
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST(ModalDialog, ShowsTheDialogWhileItRunsWithItsOwnerDisabled)
{
    CTopWindow owner;
    ASSERT_NE(owner.m_hWnd, nullptr);
    CScriptedDialog dialog(IDD_FIXTURE_CONTROLS, &owner);
    bool visible = false;
    bool ownerEnabled = true;
    HWND ownerOfDialog = nullptr;
    dialog.onTimer = [&](CScriptedDialog& self)
    {
        visible = self.IsWindowVisible() != FALSE;
        ownerEnabled = owner.IsWindowEnabled() != FALSE;
        ownerOfDialog = GetWindow(self.m_hWnd, GW_OWNER);
        self.EndDialog(77);
    };
    EXPECT_EQ(dialog.DoModal(), 77);
    EXPECT_TRUE(dialog.everShown);
    EXPECT_TRUE(visible);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_EQ(ownerOfDialog, owner.m_hWnd);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST(ModalDialog, AMissingTemplateAnswersMinusOneAndShowsNothing)
{
    CTopWindow owner;
    const size_t windowsBefore = ZvTest::ThreadWindows().size();
    CScriptedDialog dialog(9999, &owner);
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(dialog.initCalls, 0);
    EXPECT_EQ(ZvTest::ThreadWindows().size(), windowsBefore);
    EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST(ModalDialog, TakesTheTemplateInMemoryThenTheHandleThenTheName)
{
    HGLOBAL classic = LoadTemplate(IDD_FIXTURE_CLASSIC);
    HGLOBAL owned = LoadTemplate(IDD_FIXTURE_OWNER);
    ASSERT_NE(classic, nullptr);
    ASSERT_NE(owned, nullptr);
    struct Case
    {
        LPCDLGTEMPLATE inMemory;
        HGLOBAL handle;
        LPCWSTR name;
        const wchar_t* caption;
    };
    const Case cases[] = {
        {static_cast<LPCDLGTEMPLATE>(LockResource(classic)), owned,
         MAKEINTRESOURCEW(IDD_FIXTURE_CONTROLS), L"Classic"},
        {nullptr, owned, MAKEINTRESOURCEW(IDD_FIXTURE_CONTROLS), L"Dialog of the program"},
        {nullptr, nullptr, MAKEINTRESOURCEW(IDD_FIXTURE_CONTROLS), L"Controls"},
    };
    for (const Case& test : cases)
    {
        CScriptedDialog dialog;
        dialog.m_lpDialogTemplate = test.inMemory;
        dialog.m_hDialogTemplate = test.handle;
        dialog.m_lpszTemplateName = test.name;
        std::wstring caption;
        dialog.onInit = [&](CScriptedDialog& self)
        {
            caption = ZvTest::WindowText(self.m_hWnd);
            self.EndDialog(IDOK);
        };
        EXPECT_EQ(dialog.DoModal(), IDOK) << test.caption;
        EXPECT_EQ(caption, test.caption);
    }
}

TEST(ModalDialog, RoutesOkAndCancelCommandsToTheVirtuals)
{
    struct Case
    {
        WORD command;
        INT_PTR result;
        int okCalls;
        int cancelCalls;
        std::vector<BOOL> exchanges;
    };
    const Case cases[] = {
        {IDOK, IDOK, 1, 0, {FALSE, TRUE}},
        {IDCANCEL, IDCANCEL, 0, 1, {FALSE}},
    };
    for (const Case& test : cases)
    {
        CScriptedDialog dialog;
        dialog.onTimer = [&](CScriptedDialog& self)
        { self.PostMessage(WM_COMMAND, MAKEWPARAM(test.command, BN_CLICKED)); };
        EXPECT_EQ(dialog.DoModal(), test.result);
        EXPECT_EQ(dialog.okCalls, test.okCalls);
        EXPECT_EQ(dialog.cancelCalls, test.cancelCalls);
        EXPECT_EQ(dialog.exchanges, test.exchanges);
    }
}

TEST(ModalDialog, AKeyForAFocusedChildReachesTheDialogsPreTranslationAndNavigation)
{
    CScriptedDialog dialog;
    HWND edit = nullptr;
    dialog.onTimer = [&](CScriptedDialog& self)
    {
        edit = GetDlgItem(self.m_hWnd, IDC_FIXTURE_EDIT);
        SetFocus(edit);
        // Escape for the edit control: the dialog's navigation turns it into IDCANCEL.
        PostMessageW(edit, WM_KEYDOWN, VK_ESCAPE, 0);
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.cancelCalls, 1);
    ASSERT_EQ(dialog.preTranslatedKeys.size(), 1u);
    EXPECT_EQ(dialog.preTranslatedKeys[0].hwnd, edit);
    EXPECT_EQ(dialog.preTranslatedKeys[0].wParam, static_cast<WPARAM>(VK_ESCAPE));
}

TEST(ModalDialog, AHandledRepositionMessageNeverReachesTheDialogManager)
{
    // WM_USER + 2 is DM_REPOSITION for the dialog manager, the dialog's default processing.
    for (const bool handled : {false, true})
    {
        CScriptedDialog dialog;
        dialog.handleReposition = handled;
        dialog.onInit = [&](CScriptedDialog& self)
        {
            self.SendMessage(repositionMessage);
            self.SendMessage(unmappedMessage);
            self.EndDialog(IDOK);
        };
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.repositionCalls, 1);
        EXPECT_EQ(dialog.ReachedDefault(repositionMessage), !handled);
        EXPECT_TRUE(dialog.ReachedDefault(unmappedMessage));
    }
}

TEST(ModalDialog, BindsEachControlOnceAcrossExchangesAndLetsGoWithTheWindow)
{
    CScriptedDialog dialog;
    dialog.bindControls = true;
    HWND button = nullptr;
    bool permanent = false;
    int position = -1;
    dialog.onInit = [&](CScriptedDialog& self)
    {
        self.UpdateData(FALSE);
        button = GetDlgItem(self.m_hWnd, IDC_FIXTURE_BUTTON);
        permanent = CWnd::FromHandlePermanent(button) == &self.button;
        self.progress.SetRange32(0, 100000);
        self.progress.SetPos(70000);
        position = self.progress.GetPos();
        self.EndDialog(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.exchanges.size(), 2u);
    EXPECT_EQ(dialog.button.preSubclassCalls, 1);
    EXPECT_TRUE(permanent);
    EXPECT_EQ(position, 70000);
    EXPECT_EQ(dialog.button.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(button), nullptr);
}

TEST(ModalDialog, AMissingControlToBindEndsTheRunWithMinusOneUnseen)
{
    CScriptedDialog dialog;
    dialog.bindMissing = true;
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_FALSE(dialog.everShown);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST(ModalDialog, CentresOnTheWorkAreaWithoutAnOwner)
{
    CScriptedDialog dialog;
    RECT window = {};
    dialog.onInit = [&](CScriptedDialog& self)
    {
        SetWindowPos(self.m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        self.CenterWindow();
        self.GetWindowRect(&window);
        self.EndDialog(IDOK);
    };
    ASSERT_EQ(dialog.DoModal(), IDOK);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromRect(&window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& area = monitor.rcWork;
    EXPECT_LE(std::abs((window.left - area.left) - (area.right - window.right)), 1);
    EXPECT_LE(std::abs((window.top - area.top) - (area.bottom - window.bottom)), 1);
}

TEST(ModalDialog, ANullCaptionShowsTheProgramsName)
{
    CScriptedDialog dialog;
    int answer = 0;
    std::vector<ZvTest::SeenMessageBox> seen;
    dialog.onInit = [&](CScriptedDialog& self)
    {
        ZvTest::MessageBoxWatcher watcher;
        answer = self.MessageBox(L"Question", nullptr, MB_OKCANCEL);
        seen = watcher.Seen();
        self.EndDialog(IDOK);
    };
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(answer, IDOK);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, L"framework_tests");
    EXPECT_EQ(seen[0].text, L"Question");
}

TEST(ModelessDialog, CreatesAChildFromATemplateResourceAndReachesItInTheWalk)
{
    CTopWindow parent;
    CScriptedDialog child(0);
    ASSERT_TRUE(child.Create(IDD_FIXTURE_CHILD, &parent));
    EXPECT_EQ(child.initCalls, 1);
    EXPECT_EQ(child.GetParent(), &parent);
    EXPECT_NE(child.GetStyle() & WS_CHILD, 0u);
    EXPECT_EQ(CWnd::FromHandlePermanent(child.m_hWnd), &child);

    MSG key = {GetDlgItem(child.m_hWnd, IDC_FIXTURE_EDIT), WM_KEYDOWN, 'A', 0, 0, {}};
    ASSERT_NE(key.hwnd, nullptr);
    CWnd::WalkPreTranslateTree(parent.m_hWnd, &key);
    ASSERT_EQ(child.preTranslatedKeys.size(), 1u);
    EXPECT_EQ(child.preTranslatedKeys[0].hwnd, key.hwnd);
    EXPECT_TRUE(child.DestroyWindow());
    EXPECT_EQ(child.m_hWnd, nullptr);
}

TEST(ModelessDialog, CreatesFromATemplateInMemoryAndFailsWhenSetUpFails)
{
    auto* classic = static_cast<LPCDLGTEMPLATE>(LockResource(LoadTemplate(IDD_FIXTURE_CLASSIC)));
    ASSERT_NE(classic, nullptr);
    {
        CScriptedDialog dialog(0);
        ASSERT_TRUE(dialog.CreateIndirect(classic, nullptr));
        EXPECT_EQ(ZvTest::WindowText(dialog.m_hWnd), L"Classic");
        EXPECT_EQ(dialog.initCalls, 1);
    }
    CScriptedDialog failing(0);
    failing.bindMissing = true;
    const size_t windowsBefore = ZvTest::ThreadWindows().size();
    EXPECT_FALSE(failing.CreateIndirect(classic, nullptr));
    EXPECT_EQ(failing.m_hWnd, nullptr);
    EXPECT_EQ(ZvTest::ThreadWindows().size(), windowsBefore);
}

TEST(DialogTemplate, MeasuresBothTemplateFormsAndCopiesWithAnotherStyle)
{
    for (const UINT id :
         {IDD_FIXTURE_OWNER, IDD_FIXTURE_CONTROLS, IDD_FIXTURE_CHILD, IDD_FIXTURE_CLASSIC})
    {
        HMODULE module = GetModuleHandleW(nullptr);
        HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), RT_DIALOG);
        ASSERT_NE(resource, nullptr);
        const DWORD stored = SizeofResource(module, resource);
        auto* dialogTemplate =
            static_cast<LPCDLGTEMPLATE>(LockResource(LoadResource(module, resource)));
        const size_t measured = DialogTemplateSize(dialogTemplate);
        EXPECT_LE(measured, stored) << id;
        EXPECT_GT(measured + sizeof(DWORD), stored) << id;
        EXPECT_EQ(IsExtendedDialogTemplate(dialogTemplate), id != IDD_FIXTURE_CLASSIC);

        const DWORD style = DialogTemplateStyle(dialogTemplate);
        const std::vector<DWORD> copy =
            CopyDialogTemplateWithStyle(dialogTemplate, style ^ WS_VISIBLE);
        auto* copied = reinterpret_cast<LPCDLGTEMPLATE>(copy.data());
        EXPECT_EQ(DialogTemplateStyle(copied), style ^ WS_VISIBLE);
        EXPECT_EQ(DialogTemplateSize(copied), measured);
    }
}

TEST(ModalDialog, DeletesTheThreadsTemporaryObjectsWhenTheLoopGoesIdle)
{
    CScriptedDialog dialog;
    size_t temporariesAtInit = 0;
    size_t temporariesLater = 99;
    dialog.onInit = [&](CScriptedDialog& self)
    {
        CWnd::FromHandle(GetDlgItem(self.m_hWnd, IDC_FIXTURE_EDIT));
        temporariesAtInit = CWindowMap::Current().TemporaryCount();
    };
    dialog.onTimer = [&](CScriptedDialog& self)
    {
        temporariesLater = CWindowMap::Current().TemporaryCount();
        self.EndDialog(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(temporariesAtInit, 1u);
    EXPECT_EQ(temporariesLater, 0u);
}

TEST(ModalDialog, SubclassesADialogItemByIdAndRoutesItsMessages)
{
    CScriptedDialog dialog;
    CCountingButton button;
    bool routed = false;
    dialog.onInit = [&](CScriptedDialog& self)
    {
        EXPECT_FALSE(button.SubclassDlgItem(IDC_FIXTURE_MISSING, &self));
        ASSERT_TRUE(button.SubclassDlgItem(IDC_FIXTURE_BUTTON, &self));
        routed = GetWindowLongPtrW(button.m_hWnd, GWLP_WNDPROC) ==
                 reinterpret_cast<LONG_PTR>(&FrameworkWindowProcedure);
        self.EndDialog(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(button.preSubclassCalls, 1);
    EXPECT_TRUE(routed);
    EXPECT_EQ(button.m_hWnd, nullptr);
}

TEST(ModalDialog, AQuitMessageEndsTheRunWithMinusOneAndStaysForTheOuterLoop)
{
    CScriptedDialog dialog;
    dialog.onTimer = [](CScriptedDialog&) { PostQuitMessage(5); };
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    MSG quit = {};
    ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, 5u);
}

TEST(ModalDialog, WithoutAParentIsOwnedByTheThreadsActiveWindowAndDisablesIt)
{
    CTopWindow active;
    SetActiveWindow(active.m_hWnd);
    if (GetActiveWindow() != active.m_hWnd)
    {
        GTEST_SKIP() << "no active window on this desktop";
    }
    CScriptedDialog dialog;
    HWND ownerOfDialog = nullptr;
    bool ownerEnabled = true;
    dialog.onInit = [&](CScriptedDialog& self)
    {
        ownerOfDialog = GetWindow(self.m_hWnd, GW_OWNER);
        ownerEnabled = active.IsWindowEnabled() != FALSE;
        self.EndDialog(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(ownerOfDialog, active.m_hWnd);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(active.IsWindowEnabled());
}

TEST(ModalDialog, RunsOnAThreadOfItsOwnAndHandlesMessagesSentFromAnother)
{
    // As a progress window does: the object is built here, its run happens on a worker.
    CScriptedDialog dialog;
    std::atomic<HWND> window{nullptr};
    DWORD handlerThread = 0;
    dialog.onInit = [&](CScriptedDialog& self) { window = self.m_hWnd; };
    dialog.handleReposition = true;
    INT_PTR result = 0;
    std::thread worker([&] { result = dialog.DoModal(); });
    while (window.load() == nullptr)
    {
        Sleep(5);
    }
    EXPECT_EQ(SendMessageW(window, repositionMessage, 0, 0), 0);
    EXPECT_EQ(dialog.repositionCalls, 1);
    // The window belongs to the worker: this thread has no object for it.
    EXPECT_EQ(CWnd::FromHandlePermanent(window), nullptr);
    handlerThread = GetWindowThreadProcessId(window, nullptr);
    EXPECT_NE(handlerThread, GetCurrentThreadId());
    PostMessageW(window, WM_CLOSE, 0, 0);
    worker.join();
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.cancelCalls, 1);
}

TEST(ModalDialog, AnExceptionFromTheLoopLeavesTheOwnerEnabledAndNoWindow)
{
    CTopWindow owner;
    CScriptedDialog dialog(IDD_FIXTURE_CONTROLS, &owner);
    dialog.throwOnKey = true;
    HWND window = nullptr;
    dialog.onTimer = [&](CScriptedDialog& self)
    {
        window = self.m_hWnd;
        self.PostMessage(WM_KEYDOWN, 'A');
    };
    EXPECT_THROW(dialog.DoModal(), std::runtime_error);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_FALSE(IsWindow(window));
}

TEST(ModalDialog, RunsAgainOnTheSameObjectAndBindsTheNewWindowsControls)
{
    CScriptedDialog dialog;
    dialog.bindControls = true;
    std::vector<HWND> boundButtons;
    dialog.onInit = [&](CScriptedDialog& self)
    {
        boundButtons.push_back(self.button.m_hWnd);
        self.EndDialog(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.initCalls, 2);
    EXPECT_EQ(dialog.button.preSubclassCalls, 2);
    ASSERT_EQ(boundButtons.size(), 2u);
    EXPECT_NE(boundButtons[0], nullptr);
    EXPECT_NE(boundButtons[1], nullptr);
}
