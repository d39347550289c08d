// zvquorelUI.dll through its real exports, from a program that holds none of its code: the
// export table, the making and destroying of the UI-side object, and the progress slots.
#include "ImportPatch.h"
#include "LibraryLogging.h"
#include "TestSupport.h"
#include "UiLibrary.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace ZvEntryTest;

template <class T> const T* At(HMODULE module, DWORD offset)
{
    return reinterpret_cast<const T*>(reinterpret_cast<const BYTE*>(module) + offset);
}

std::wstring TextOf(HWND window, int control)
{
    wchar_t text[256] = {};
    GetDlgItemTextW(window, control, text, 256);
    return text;
}

std::wstring Joined(const std::vector<std::wstring>& lines)
{
    std::wstring text;
    for (const std::wstring& line : lines)
        text += line + L"\n";
    return text;
}

TEST(EntryExports, ExactlyTwoNamesWithOrdinalsOneAndTwoUnderTheModuleNameQuorelUI)
{
    UiLibrary library;
    ASSERT_TRUE(library.Loaded());
    const HMODULE module = library.Module();
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module);
    const auto* nt = At<IMAGE_NT_HEADERS>(module, dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    ASSERT_NE(directory.VirtualAddress, 0u);
    const auto* exports = At<IMAGE_EXPORT_DIRECTORY>(module, directory.VirtualAddress);
    EXPECT_STREQ(At<char>(module, exports->Name), "QuorelUI.dll");
    EXPECT_EQ(exports->Base, 1u);
    ASSERT_EQ(exports->NumberOfFunctions, 2u);
    ASSERT_EQ(exports->NumberOfNames, 2u);

    const auto* names = At<DWORD>(module, exports->AddressOfNames);
    const auto* ordinals = At<WORD>(module, exports->AddressOfNameOrdinals);
    const char* const expectedNames[] = {"CreateUIInstance", "DestroyUIInstance"};
    for (DWORD index = 0; index < 2; ++index)
    {
        SCOPED_TRACE(expectedNames[index]);
        EXPECT_STREQ(At<char>(module, names[index]), expectedNames[index]);
        const DWORD ordinal = exports->Base + ordinals[index];
        EXPECT_EQ(ordinal, index + 1);
        EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCEA(ordinal))),
                  reinterpret_cast<void*>(GetProcAddress(module, expectedNames[index])));
    }
}

TEST(EntryCreate, EveryHostPointerGivesAWorkingObjectWithEmptyNameAndNoParent)
{
    UiLibrary library;
    ASSERT_TRUE(library.Loaded());
    OtherExeSide other;
    QuorelExeSide quorel;
    const struct
    {
        const char* name;
        OVBusinessLogic::IEXESide* exeSide;
    } cases[] = {{"null", nullptr}, {"another type", &other}, {"registration host", &quorel}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        OVBusinessLogic::IUISide* uiSide = library.Create(c.exeSide);
        ASSERT_NE(uiSide, nullptr);
        EXPECT_TRUE(uiSide->GetNameV().empty());
        EXPECT_EQ(uiSide->GetParentWindowV(), nullptr);
        EXPECT_TRUE(SetProgress(*uiSide, 50.0, 1, L"no window"));
        uiSide->StartProgressV(1);
        EXPECT_TRUE(WaitForProgressWindows(1));
        uiSide->StopProgressV();
        EXPECT_TRUE(WaitForProgressWindows(0));
        library.Destroy(uiSide);
    }
}

// A host's own UI side, which DestroyUIInstance must leave alone.
class ForeignUiSide : public OVBusinessLogic::IUISide
{
public:
    void StartProgressV(int) override {}
    void StopProgressV() override {}
    int StartSecondProgressV() override { return 0; }
    int StopSecondProgressV() override { return 0; }
    int DisplayV() override { return 0; }
    bool SetProgressV(double, int, va_list) override { return true; }
    CWnd* GetParentWindowV() override { return nullptr; }
    std::wstring& Name() { return m_name; }
};

TEST(EntryDestroy, IgnoresNullAndForeignObjects)
{
    UiLibrary library;
    ASSERT_TRUE(library.Loaded());
    library.Destroy(nullptr);
    ForeignUiSide foreign;
    foreign.Name() = L"still here";
    library.Destroy(&foreign);
    EXPECT_EQ(foreign.GetNameV(), L"still here");
}

bool IsEntryPointLine(const std::wstring& line)
{
    for (const wchar_t* name : {L"CreateUIInstance", L"DestroyUIInstance", L"CQuorelUI::"})
        if (line.find(name) != std::wstring::npos)
            return true;
    return false;
}

// The progress windows built inside the object log through the utility library; the object's
// own scopes come in this order, and its constructor's and destructor's lines are adjacent.
TEST(EntryLogLines, EachScopeOnceInOrderAndTheObjectsOwnLinesAdjacent)
{
    LibraryLogging logging;
    {
        UiLibrary library;
        ASSERT_TRUE(library.Loaded());
        library.Destroy(library.Create(nullptr));
    }
    const std::vector<std::wstring> lines = logging.Lines();
    std::vector<std::wstring> entryPointLines;
    for (const std::wstring& line : lines)
        if (IsEntryPointLine(line))
            entryPointLines.push_back(line);
    const std::vector<std::wstring> expected = {
        kEntryTag + L"CreateUIInstance",     kEntryTag + L"CQuorelUI::CQuorelUI",
        kExitTag + L"CQuorelUI::CQuorelUI",  kExitTag + L"CreateUIInstance",
        kEntryTag + L"DestroyUIInstance",    kEntryTag + L"CQuorelUI::~CQuorelUI",
        kExitTag + L"CQuorelUI::~CQuorelUI", kExitTag + L"DestroyUIInstance",
    };
    EXPECT_EQ(entryPointLines, expected) << ZvTest::ToUtf8(Joined(lines));
    for (const wchar_t* name : {L"CQuorelUI::CQuorelUI", L"CQuorelUI::~CQuorelUI"})
    {
        SCOPED_TRACE(ZvTest::ToUtf8(name));
        const int entry = FindLine(lines, kEntryTag, name);
        ASSERT_GE(entry, 0);
        EXPECT_EQ(FindLine(lines, kExitTag, name), entry + 1);
    }
}

// What the log said each time a progress window was destroyed.
std::mutex g_destroyedMutex;
std::vector<bool> g_destructorLoggedAtWindowEnd;
const LibraryLogging* g_logging = nullptr;
decltype(&DestroyWindow) g_realDestroyWindow = nullptr;

BOOL WINAPI RecordingDestroyWindow(HWND window)
{
    if (GetDlgItem(window, IDC_PROGRESS_DLG_BAR) != nullptr)
    {
        const std::vector<std::wstring> lines = g_logging->Lines();
        std::lock_guard<std::mutex> lock(g_destroyedMutex);
        g_destructorLoggedAtWindowEnd.push_back(FindLine(lines, kExitTag, L"~CQuorelUI") >= 0);
    }
    return g_realDestroyWindow(window);
}

TEST(EntryDestroy, HostForgettingStopGetsTheDestructorsLinesBeforeTheWindowGoes)
{
    LibraryLogging logging;
    g_logging = &logging;
    g_realDestroyWindow = reinterpret_cast<decltype(&DestroyWindow)>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "DestroyWindow")));
    UiLibrary library;
    ASSERT_TRUE(library.Loaded());
    ZvTest::ImportPatch patch(library.Module(), "user32.dll", "DestroyWindow",
                              reinterpret_cast<void*>(&RecordingDestroyWindow));
    ASSERT_TRUE(patch.Applied());
    for (bool second : {false, true})
    {
        SCOPED_TRACE(second ? "second window running" : "first window running");
        g_destructorLoggedAtWindowEnd.clear();
        OVBusinessLogic::IUISide* uiSide = library.Create(nullptr);
        ASSERT_NE(uiSide, nullptr);
        uiSide->StartProgressV(1);
        ASSERT_TRUE(WaitForProgressWindows(1));
        if (second)
        {
            uiSide->StartSecondProgressV();
            ASSERT_TRUE(WaitForProgressWindows(1));
            g_destructorLoggedAtWindowEnd.clear();
        }
        library.Destroy(uiSide);
        EXPECT_TRUE(ProgressWindows().empty()) << "no window outlives the object";
        std::lock_guard<std::mutex> lock(g_destroyedMutex);
        EXPECT_EQ(g_destructorLoggedAtWindowEnd, std::vector<bool>{true});
    }
    g_logging = nullptr;
}

TEST(EntryProgress, UpdatesReachTheWindowThatIsUpAndNoneAnswersTrue)
{
    UiLibrary library;
    ASSERT_TRUE(library.Loaded());
    QuorelExeSide exeSide;
    OVBusinessLogic::IUISide* uiSide = library.Create(&exeSide);
    ASSERT_NE(uiSide, nullptr);
    EXPECT_TRUE(SetProgress(*uiSide, 10.0, 1, L"before any start"));

    uiSide->StartProgressV(1);
    ASSERT_TRUE(WaitForProgressWindows(1));
    const HWND first = ProgressWindows().front();
    EXPECT_TRUE(SetProgress(*uiSide, 30.0, 1, L"first window"));
    EXPECT_EQ(TextOf(first, IDC_PROGRESS_DLG_TEXT), L"first window");
    EXPECT_EQ(TextOf(first, IDC_PROGRESS_DLG_PERCENT), L"30%");

    EXPECT_EQ(uiSide->StartSecondProgressV(), 0);
    EXPECT_FALSE(IsWindow(first)) << "the first window is stopped before the second starts";
    ASSERT_TRUE(WaitForProgressWindows(1));
    const HWND second = ProgressWindows().front();
    EXPECT_TRUE(SetProgress(*uiSide, 60.0, 1, L"second window"));
    EXPECT_EQ(TextOf(second, IDC_PROGRESS_DLG_TEXT), L"second window");
    EXPECT_EQ(TextOf(second, IDC_PROGRESS_DLG_PERCENT), L"60%");
    // The user's cancel comes back through the next update.
    SendMessageW(second, WM_COMMAND, MAKEWPARAM(IDC_PROGRESS_DLG_CANCEL, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(second, IDC_PROGRESS_DLG_CANCEL)));
    EXPECT_FALSE(SetProgress(*uiSide, 70.0, 0));

    EXPECT_EQ(uiSide->StopSecondProgressV(), 0);
    EXPECT_TRUE(ProgressWindows().empty());
    uiSide->StopProgressV();
    EXPECT_TRUE(SetProgress(*uiSide, 80.0, 1, L"after both stops"));
    library.Destroy(uiSide);
}

HWND OtherProgressWindow(HWND known)
{
    for (HWND window : ProgressWindows())
        if (window != known)
            return window;
    return nullptr;
}

// The first window started again while the second is up: the second, which runs in mode 1
// whatever mode the host gave the first, takes the updates until it stops.
TEST(EntryProgress, WithBothWindowsUpTheSecondInModeOneTakesTheUpdates)
{
    UiLibrary library;
    ASSERT_TRUE(library.Loaded());
    OVBusinessLogic::IUISide* uiSide = library.Create(nullptr);
    ASSERT_NE(uiSide, nullptr);
    uiSide->StartProgressV(2);
    ASSERT_TRUE(WaitForProgressWindows(1));
    const std::wstring stopText = TextOf(ProgressWindows().front(), IDC_PROGRESS_DLG_CANCEL);
    uiSide->StartSecondProgressV();
    ASSERT_TRUE(WaitForProgressWindows(1));
    const HWND second = ProgressWindows().front();
    uiSide->StartProgressV(1);
    ASSERT_TRUE(WaitForProgressWindows(2));
    const HWND first = OtherProgressWindow(second);
    ASSERT_NE(first, nullptr);
    const std::wstring cancelText = TextOf(first, IDC_PROGRESS_DLG_CANCEL);
    ASSERT_NE(cancelText, stopText);
    EXPECT_EQ(TextOf(second, IDC_PROGRESS_DLG_CANCEL), cancelText);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(second, IDC_PROGRESS_DLG_CANCEL)));

    const std::wstring firstText = TextOf(first, IDC_PROGRESS_DLG_TEXT);
    EXPECT_TRUE(SetProgress(*uiSide, 60.0, 1, L"to the second"));
    EXPECT_EQ(TextOf(second, IDC_PROGRESS_DLG_TEXT), L"to the second");
    EXPECT_EQ(TextOf(first, IDC_PROGRESS_DLG_TEXT), firstText);

    EXPECT_EQ(uiSide->StopSecondProgressV(), 0);
    EXPECT_TRUE(SetProgress(*uiSide, 70.0, 1, L"to the first"));
    EXPECT_EQ(TextOf(first, IDC_PROGRESS_DLG_TEXT), L"to the first");
    uiSide->StopProgressV();
    EXPECT_TRUE(ProgressWindows().empty());
    library.Destroy(uiSide);
}

TEST(EntryDisplay, AThreadInTheMultithreadedApartmentSeesNothingAndGetsZero)
{
    LibraryLogging logging;
    UiLibrary library;
    ASSERT_TRUE(library.Loaded());
    OVBusinessLogic::IUISide* uiSide = library.Create(nullptr);
    ASSERT_NE(uiSide, nullptr);
    struct Outcome
    {
        int result = -1;
        int windowsCreated = 0;
        HRESULT apartmentAfterwards = E_FAIL;
    } outcome;
    static thread_local int* windowsCreated = nullptr;
    std::thread caller(
        [&]
        {
            CoInitializeEx(nullptr, COINIT_MULTITHREADED);
            windowsCreated = &outcome.windowsCreated;
            HHOOK hook = SetWindowsHookExW(
                WH_CBT,
                [](int code, WPARAM wParam, LPARAM lParam) -> LRESULT
                {
                    if (code == HCBT_CREATEWND)
                        ++*windowsCreated;
                    return CallNextHookEx(nullptr, code, wParam, lParam);
                },
                nullptr, GetCurrentThreadId());
            outcome.result = uiSide->DisplayV();
            UnhookWindowsHookEx(hook);
            // Still in the multithreaded apartment: nothing was taken away.
            outcome.apartmentAfterwards = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
            CoUninitialize();
            CoUninitialize();
        });
    caller.join();
    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(outcome.windowsCreated, 0);
    EXPECT_EQ(outcome.apartmentAfterwards, S_FALSE);
    library.Destroy(uiSide);
    const std::vector<std::wstring> lines = logging.Lines();
    const int entry = FindLine(lines, kEntryTag, L"DisplayV");
    ASSERT_GE(entry, 0);
    EXPECT_EQ(FindLine(lines, L"No dialog", L"OLE", entry), entry + 1);
    EXPECT_EQ(FindLine(lines, kExitTag, L"DisplayV", entry), entry + 2);
}

} // namespace
