// Window objects: the thread's handle map, subclassing, and routing through the message maps.
#include "Owners.h"
#include "ReleasedMemoryWatch.h"
#include "Window.h"
#include "WindowMap.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{

// What reached the window's own (pre-framework) procedure.
std::vector<UINT> g_defaultMessages;

LRESULT CALLBACK RecordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    g_defaultMessages.push_back(message);
    return DefWindowProcW(window, message, wParam, lParam);
}

const wchar_t recordingClass[] = L"ZvFrameworkTestRecording";

void RegisterRecordingClass()
{
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = RecordingProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = recordingClass;
    RegisterClassExW(&windowClass);
}

bool ReachedDefault(UINT message)
{
    return std::find(g_defaultMessages.begin(), g_defaultMessages.end(), message) !=
           g_defaultMessages.end();
}

const UINT privateMessage = WM_USER + 2;
const UINT unhandledMessage = WM_USER + 3;
const UINT overriddenMessage = WM_USER + 4;
const UINT throwingMessage = WM_USER + 5;
const int buttonId = 7;
const UINT listNotification = NM_CLICK;

UINT g_registeredId = 0;
UINT RegisteredId()
{
    return g_registeredId;
}

class CBaseWindow : public CWnd
{
public:
    std::vector<std::wstring> calls;

protected:
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMapEntry entries[] = {
            MapMessage(overriddenMessage, &Handle<&CBaseWindow::OnOverriddenInBase>),
            MapMessage(WM_USER + 6, &Handle<&CBaseWindow::OnBaseOnly>),
        };
        static const MessageMap map = MakeMessageMap(CWnd::GetMessageMap(), entries);
        return &map;
    }

private:
    LRESULT OnOverriddenInBase(WPARAM, LPARAM)
    {
        calls.push_back(L"base overridden");
        return 1;
    }
    LRESULT OnBaseOnly(WPARAM, LPARAM)
    {
        calls.push_back(L"base only");
        return 2;
    }
};

class CRoutedWindow : public CBaseWindow
{
public:
    static const CRuntimeClass s_runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &s_runtimeClass; }

    int preSubclassCalls = 0;
    int postNcDestroyCalls = 0;
    HWND handleAtPostNcDestroy = reinterpret_cast<HWND>(1);
    bool permanentAtPostNcDestroy = true;
    UINT sizeType = 0;
    int sizeWidth = 0;
    int sizeHeight = 0;
    std::vector<UINT> seenByWindowProc;
    CWnd* copySender = nullptr;
    std::wstring copiedText;

protected:
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMapEntry entries[] = {
            MapMessage(privateMessage, &Handle<&CRoutedWindow::OnPrivate>),
            MapMessage(overriddenMessage, &Handle<&CRoutedWindow::OnOverridden>),
            MapMessage(WM_SIZE, &Handle<&CRoutedWindow::OnSize>),
            MapMessage(throwingMessage, &Handle<&CRoutedWindow::OnThrowing>),
            MapCommand(BN_CLICKED, buttonId, &Handle<&CRoutedWindow::OnButton>),
            MapNotify(listNotification, buttonId, &Handle<&CRoutedWindow::OnNotify>),
            MapRegisteredMessage(&RegisteredId, &Handle<&CRoutedWindow::OnRegistered>),
            MapMessage(WM_COPYDATA, &Handle<&CRoutedWindow::OnCopyData>),
        };
        static const MessageMap map = MakeMessageMap(CBaseWindow::GetMessageMap(), entries);
        return &map;
    }
    void PreSubclassWindow() override { ++preSubclassCalls; }
    void PostNcDestroy() override
    {
        ++postNcDestroyCalls;
        handleAtPostNcDestroy = m_hWnd;
        permanentAtPostNcDestroy = false;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        seenByWindowProc.push_back(message);
        return CBaseWindow::WindowProc(message, wParam, lParam);
    }

private:
    LRESULT OnPrivate(WPARAM wParam, LPARAM lParam)
    {
        calls.push_back(L"private");
        return static_cast<LRESULT>(wParam + lParam);
    }
    LRESULT OnOverridden(WPARAM, LPARAM)
    {
        calls.push_back(L"derived overridden");
        return 3;
    }
    void OnSize(UINT type, int width, int height)
    {
        sizeType = type;
        sizeWidth = width;
        sizeHeight = height;
    }
    LRESULT OnThrowing(WPARAM, LPARAM) { throw std::runtime_error("handler failed"); }
    void OnButton() { calls.push_back(L"button"); }
    void OnNotify(NMHDR* header, LRESULT* result)
    {
        calls.push_back(L"notify");
        *result = static_cast<LRESULT>(header->idFrom) * 10;
    }
    BOOL OnCopyData(CWnd* sender, COPYDATASTRUCT* data)
    {
        copySender = sender;
        copiedText.assign(static_cast<const wchar_t*>(data->lpData),
                          data->cbData / sizeof(wchar_t));
        return TRUE;
    }
    LRESULT OnRegistered(WPARAM, LPARAM)
    {
        calls.push_back(L"registered");
        return 4;
    }
};

const CRuntimeClass CRoutedWindow::s_runtimeClass = {"CRoutedWindow", &CWnd::s_runtimeClass};

HWND CreateRecordingWindow()
{
    RegisterRecordingClass();
    return CreateWindowExW(0, recordingClass, L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

class WindowRouting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_defaultMessages.clear();
        RegisterRecordingClass();
        const RECT rect = {0, 0, 200, 100};
        ASSERT_TRUE(
            window.CreateEx(0, recordingClass, L"routed", WS_OVERLAPPEDWINDOW, rect, nullptr, 0));
    }
    void TearDown() override
    {
        if (window.m_hWnd != nullptr)
        {
            window.DestroyWindow();
        }
    }

    CRoutedWindow window;
};

} // namespace

TEST_F(WindowRouting, RoutesEveryMessageFromTheFirstThroughTheObject)
{
    ASSERT_FALSE(window.seenByWindowProc.empty());
    // The creation messages, from the very first, went through the object.
    EXPECT_TRUE(std::find(window.seenByWindowProc.begin(), window.seenByWindowProc.end(),
                          WM_NCCREATE) != window.seenByWindowProc.end());
    EXPECT_TRUE(std::find(window.seenByWindowProc.begin(), window.seenByWindowProc.end(),
                          WM_CREATE) != window.seenByWindowProc.end());
    EXPECT_EQ(CWnd::FromHandlePermanent(window.m_hWnd), &window);
    EXPECT_EQ(window.preSubclassCalls, 0);
}

TEST_F(WindowRouting, AHandledMessageNeverReachesTheDefaultProcedure)
{
    g_defaultMessages.clear();
    EXPECT_EQ(window.SendMessage(privateMessage, 5, 6), 11);
    EXPECT_FALSE(ReachedDefault(privateMessage));
    window.SendMessage(unhandledMessage);
    EXPECT_TRUE(ReachedDefault(unhandledMessage));
    EXPECT_EQ(window.calls, std::vector<std::wstring>{L"private"});
}

TEST_F(WindowRouting, LooksUpTheMostDerivedMapFirstAndThenTheBase)
{
    EXPECT_EQ(window.SendMessage(overriddenMessage), 3);
    EXPECT_EQ(window.SendMessage(WM_USER + 6), 2);
    const std::vector<std::wstring> expected = {L"derived overridden", L"base only"};
    EXPECT_EQ(window.calls, expected);
}

TEST_F(WindowRouting, RoutesCommandsAndNotificationsByCodeAndId)
{
    window.SendMessage(WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED));
    g_defaultMessages.clear();
    window.SendMessage(WM_COMMAND, MAKEWPARAM(buttonId, BN_DOUBLECLICKED));
    window.SendMessage(WM_COMMAND, MAKEWPARAM(buttonId + 1, BN_CLICKED));
    EXPECT_EQ(std::count(g_defaultMessages.begin(), g_defaultMessages.end(), WM_COMMAND), 2);

    NMHDR header = {nullptr, static_cast<UINT_PTR>(buttonId), listNotification};
    EXPECT_EQ(window.SendMessage(WM_NOTIFY, buttonId, reinterpret_cast<LPARAM>(&header)),
              buttonId * 10);
    NMHDR other = {nullptr, static_cast<UINT_PTR>(buttonId), NM_DBLCLK};
    window.SendMessage(WM_NOTIFY, buttonId, reinterpret_cast<LPARAM>(&other));
    const std::vector<std::wstring> expected = {L"button", L"notify"};
    EXPECT_EQ(window.calls, expected);
}

TEST_F(WindowRouting, ReadsARegisteredMessageIdWhenTheMessageArrives)
{
    // Not registered yet: id 0 matches nothing, not even WM_NULL.
    g_registeredId = 0;
    window.SendMessage(WM_NULL);
    EXPECT_TRUE(window.calls.empty());
    g_registeredId = RegisterWindowMessageW(L"ZvFrameworkTestRegistered");
    ASSERT_NE(g_registeredId, 0u);
    g_defaultMessages.clear();
    EXPECT_EQ(window.SendMessage(g_registeredId), 4);
    EXPECT_FALSE(ReachedDefault(g_registeredId));
    EXPECT_EQ(window.calls, std::vector<std::wstring>{L"registered"});
    g_registeredId = 0;
}

TEST_F(WindowRouting, CracksTheSizeMessage)
{
    window.SendMessage(WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(640, 480));
    EXPECT_EQ(window.sizeType, static_cast<UINT>(SIZE_MAXIMIZED));
    EXPECT_EQ(window.sizeWidth, 640);
    EXPECT_EQ(window.sizeHeight, 480);
}

TEST_F(WindowRouting, HandsCopiedDataWithItsSenderAsAWindowObject)
{
    HWND sender = CreateRecordingWindow();
    std::wstring text = L"copied";
    COPYDATASTRUCT data = {1, static_cast<DWORD>(text.size() * sizeof(wchar_t)), text.data()};
    EXPECT_EQ(window.SendMessage(WM_COPYDATA, reinterpret_cast<WPARAM>(sender),
                                 reinterpret_cast<LPARAM>(&data)),
              TRUE);
    ASSERT_NE(window.copySender, nullptr);
    EXPECT_EQ(window.copySender->m_hWnd, sender);
    EXPECT_EQ(window.copiedText, L"copied");
    DestroyWindow(sender);
}

TEST_F(WindowRouting, StopsAnExceptionOfAHandlerAtTheWindowProcedure)
{
    EXPECT_EQ(window.SendMessage(throwingMessage), 0);
    EXPECT_TRUE(IsWindow(window.m_hWnd));
}

TEST_F(WindowRouting, DetachesTheObjectBeforePostNcDestroy)
{
    HWND handle = window.m_hWnd;
    ASSERT_TRUE(DestroyWindow(handle));
    EXPECT_EQ(window.postNcDestroyCalls, 1);
    EXPECT_EQ(window.handleAtPostNcDestroy, nullptr);
    EXPECT_EQ(window.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(handle), nullptr);
    // The default procedure got the final message too.
    EXPECT_TRUE(ReachedDefault(WM_NCDESTROY));
}

TEST(WindowObjects, FromHandleGivesATemporaryObjectThatIdleTimeDeletes)
{
    CWindowMap::Current().DeleteTemporaries();
    HWND foreign = CreateRecordingWindow();
    ASSERT_NE(foreign, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(foreign), nullptr);
    CWnd* temporary = CWnd::FromHandle(foreign);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->m_hWnd, foreign);
    EXPECT_EQ(CWnd::FromHandle(foreign), temporary);
    EXPECT_EQ(CWnd::FromHandlePermanent(foreign), nullptr);
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
    EXPECT_EQ(CWindowMap::Current().TemporaryCount(), 1u);
    CWindowMap::Current().DeleteTemporaries();
    EXPECT_EQ(CWindowMap::Current().TemporaryCount(), 0u);
    // A temporary object never destroys its window.
    EXPECT_TRUE(IsWindow(foreign));
    DestroyWindow(foreign);
}

TEST(WindowObjects, AttachMakesAPermanentObjectWithoutRoutingAndDetachUndoesIt)
{
    HWND foreign = CreateRecordingWindow();
    CRoutedWindow object;
    ASSERT_TRUE(object.Attach(foreign));
    EXPECT_EQ(CWnd::FromHandlePermanent(foreign), &object);
    EXPECT_EQ(CWnd::FromHandle(foreign), &object);
    CRoutedWindow second;
    EXPECT_FALSE(second.Attach(foreign));
    // Attached, not subclassed: the message map is not consulted.
    g_defaultMessages.clear();
    SendMessageW(foreign, privateMessage, 0, 0);
    EXPECT_TRUE(object.calls.empty());
    EXPECT_TRUE(ReachedDefault(privateMessage));
    EXPECT_EQ(object.Detach(), foreign);
    EXPECT_EQ(CWnd::FromHandlePermanent(foreign), nullptr);
    EXPECT_EQ(object.m_hWnd, nullptr);
    DestroyWindow(foreign);
}

TEST(WindowObjects, SubclassingRoutesAnExistingWindowAndUnsubclassingGivesItBack)
{
    HWND foreign = CreateRecordingWindow();
    const LONG_PTR original = GetWindowLongPtrW(foreign, GWLP_WNDPROC);
    {
        CRoutedWindow object;
        ASSERT_TRUE(object.SubclassWindow(foreign));
        EXPECT_EQ(object.preSubclassCalls, 1);
        g_defaultMessages.clear();
        EXPECT_EQ(SendMessageW(foreign, privateMessage, 1, 2), 3);
        EXPECT_FALSE(ReachedDefault(privateMessage));
        EXPECT_EQ(object.UnsubclassWindow(), foreign);
        EXPECT_EQ(GetWindowLongPtrW(foreign, GWLP_WNDPROC), original);
        EXPECT_EQ(CWnd::FromHandlePermanent(foreign), nullptr);
        SendMessageW(foreign, privateMessage, 1, 2);
        EXPECT_EQ(object.calls, std::vector<std::wstring>{L"private"});
    }
    EXPECT_TRUE(IsWindow(foreign));
    DestroyWindow(foreign);
}

TEST(WindowObjects, RefusesToSubclassAWindowOfAnotherThread)
{
    HWND foreign = nullptr;
    const OVUtils::CUniqueHandle created(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    const OVUtils::CUniqueHandle finish(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    std::thread owner(
        [&]
        {
            foreign = CreateRecordingWindow();
            SetEvent(created.Get());
            WaitForSingleObject(finish.Get(), INFINITE);
            DestroyWindow(foreign);
        });
    WaitForSingleObject(created.Get(), INFINITE);
    const LONG_PTR original = GetWindowLongPtrW(foreign, GWLP_WNDPROC);
    CRoutedWindow object;
    EXPECT_FALSE(object.SubclassWindow(foreign));
    EXPECT_EQ(object.m_hWnd, nullptr);
    EXPECT_EQ(object.preSubclassCalls, 0);
    EXPECT_EQ(GetWindowLongPtrW(foreign, GWLP_WNDPROC), original);
    SetEvent(finish.Get());
    owner.join();
}

TEST(WindowObjects, AnObjectDestroyedWithItsWindowStillAliveDestroysTheWindow)
{
    HWND handle = nullptr;
    {
        CRoutedWindow object;
        const RECT rect = {0, 0, 50, 50};
        ASSERT_TRUE(object.CreateEx(0, nullptr, L"", WS_OVERLAPPED, rect, nullptr, 0));
        handle = object.m_hWnd;
    }
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(CWnd::FromHandlePermanent(handle), nullptr);
}

TEST(WindowObjects, FindsParentsAndDialogItemsAsWindowObjects)
{
    CWnd parent;
    const RECT rect = {0, 0, 300, 200};
    ASSERT_TRUE(parent.CreateEx(0, nullptr, L"parent", WS_OVERLAPPEDWINDOW, rect, nullptr, 0));
    CWnd child;
    const RECT childRect = {10, 10, 60, 40};
    ASSERT_TRUE(
        child.CreateEx(0, L"BUTTON", L"child", WS_CHILD | WS_VISIBLE, childRect, &parent, 42));
    EXPECT_EQ(child.GetParent(), &parent);
    EXPECT_EQ(parent.GetDlgItem(42), &child);
    EXPECT_EQ(child.GetDlgCtrlID(), 42);
    EXPECT_EQ(parent.GetDlgItem(43), nullptr);
    EXPECT_EQ(child.GetTopLevelParent(), &parent);
    parent.DestroyWindow();
    EXPECT_EQ(child.m_hWnd, nullptr);
}

TEST(WindowObjects, ScreenToClientKeepsARectangleNormalInARightToLeftWindow)
{
    for (const DWORD exStyle : {DWORD{0}, DWORD{WS_EX_LAYOUTRTL}})
    {
        CWnd window;
        const RECT rect = {100, 100, 400, 300};
        ASSERT_TRUE(window.CreateEx(exStyle, nullptr, L"", WS_POPUP, rect, nullptr, 0));
        RECT client = {};
        window.GetWindowRect(&client);
        window.ScreenToClient(&client);
        EXPECT_LT(client.left, client.right) << exStyle;
        EXPECT_EQ(client.right - client.left, 300) << exStyle;
        window.DestroyWindow();
    }
}

namespace
{

class CViewLike : public CWnd
{
public:
    int viewDestroyCalls = 0;

protected:
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMapEntry entries[] = {
            MapMessage(WM_DESTROY, &Handle<&CViewLike::OnViewDestroy>),
        };
        static const MessageMap map = MakeMessageMap(CWnd::GetMessageMap(), entries);
        return &map;
    }

private:
    void OnViewDestroy() { ++viewDestroyCalls; }
};

// Takes the plain window's destroy handling back from its base.
class CControlLike : public CViewLike
{
protected:
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMapEntry entries[] = {
            MapMessage(WM_DESTROY, &Handle<&CWnd::OnDestroy>),
        };
        static const MessageMap map = MakeMessageMap(CViewLike::GetMessageMap(), entries);
        return &map;
    }
};

} // namespace

TEST(WindowObjects, ADerivedMapCanGiveAMessageBackToThePlainWindowsHandling)
{
    RegisterRecordingClass();
    const RECT rect = {0, 0, 50, 50};
    CControlLike control;
    ASSERT_TRUE(control.CreateEx(0, recordingClass, L"", WS_POPUP, rect, nullptr, 0));
    g_defaultMessages.clear();
    control.DestroyWindow();
    EXPECT_EQ(control.viewDestroyCalls, 0);
    EXPECT_TRUE(ReachedDefault(WM_DESTROY));
}

namespace
{

ZvTest::ReleasedMemoryWatch* g_objectMemory = nullptr;

// Deletes itself with its window, as a view does; its memory is watched after the delete.
class CSelfDeletingWindow : public CWnd
{
public:
    static void* operator new(size_t size)
    {
        void* memory = g_objectMemory->Allocate(size);
        if (memory == nullptr)
            throw std::bad_alloc();
        return memory;
    }
    static void operator delete(void* object) { g_objectMemory->Release(object); }

protected:
    void PostNcDestroy() override { delete this; }
};

} // namespace

TEST(WindowObjects, DestroyingAWindowWhoseObjectDeletesItselfLeavesTheObjectAlone)
{
    ZvTest::ReleasedMemoryWatch memory;
    g_objectMemory = &memory;
    auto* window = new CSelfDeletingWindow;
    const RECT rect = {0, 0, 50, 50};
    ASSERT_TRUE(window->CreateEx(0, nullptr, L"", WS_POPUP, rect, nullptr, 0));
    HWND handle = window->m_hWnd;
    EXPECT_TRUE(window->DestroyWindow());
    EXPECT_EQ(memory.TouchesAfterRelease(), 0);
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(CWnd::FromHandlePermanent(handle), nullptr);
    g_objectMemory = nullptr;
}

TEST(WindowObjects, DestroyingAnAttachedWindowDetachesItsObject)
{
    HWND foreign = CreateRecordingWindow();
    CRoutedWindow object;
    ASSERT_TRUE(object.Attach(foreign));
    EXPECT_TRUE(object.DestroyWindow());
    EXPECT_FALSE(IsWindow(foreign));
    EXPECT_EQ(object.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(foreign), nullptr);
    EXPECT_EQ(object.postNcDestroyCalls, 0);
}

namespace
{

WNDPROC g_belowKeeper = nullptr;

// A subclass above the framework's that keeps the final message to itself.
LRESULT CALLBACK KeepFinalMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCDESTROY)
        return 0;
    return CallWindowProcW(g_belowKeeper, window, message, wParam, lParam);
}

} // namespace

TEST(WindowObjects, DestroyingAWindowWhoseFinalMessageNeverArrivesDetachesItsObject)
{
    CRoutedWindow object;
    const RECT rect = {0, 0, 50, 50};
    ASSERT_TRUE(object.CreateEx(0, nullptr, L"", WS_POPUP, rect, nullptr, 0));
    HWND handle = object.m_hWnd;
    g_belowKeeper = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&KeepFinalMessage)));
    EXPECT_TRUE(object.DestroyWindow());
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(object.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(handle), nullptr) << "no dead handle left in the map";
    EXPECT_EQ(object.postNcDestroyCalls, 0);
}
