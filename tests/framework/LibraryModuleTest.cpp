// The framework inside a library: its own resources and application object, the module-state
// guard, and the order of the application's calls around the library's file-scope objects.
#include "Application.h"
#include "FrameworkString.h"
#include "MessageBoxWatcher.h"
#include "ModuleState.h"
#include "TestSupport.h"
#include "fixtures/FrameworkFixtureIds.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{

// Filled in the order of the calls, which is what the tests compare. It lasts for the whole
// program, so a test that reads it clears it first.
std::vector<std::wstring> g_fixtureEvents;

const wchar_t fixtureLibrary[] = L"FrameworkLibrary.dll";

// Ties the library's stay in memory to a scope. A failed load is not an error here but a null
// Module(), which one test expects. Copying is ruled out, since two owners would release the same
// load twice.
class LoadedFixture
{
public:
    LoadedFixture() : m_module(LoadLibraryW(ZvTest::BesideProgram(fixtureLibrary).c_str())) {}
    ~LoadedFixture() { Unload(); }
    LoadedFixture(const LoadedFixture&) = delete;
    LoadedFixture& operator=(const LoadedFixture&) = delete;

    HMODULE Module() const { return m_module; }
    void Unload()
    {
        if (m_module != nullptr)
        {
            FreeLibrary(m_module);
            // Cleared so that the destructor does nothing after an explicit Unload. A second
            // FreeLibrary would take away a reference this object does not own.
            m_module = nullptr;
        }
    }
    // Needs a loaded module and the exact exported name. The step through void* lets the general
    // function pointer be cast to the wanted type without a compiler warning about mismatched
    // signatures.
    template <class Function> Function Get(const char* name) const
    {
        return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(m_module, name)));
    }

private:
    HMODULE m_module;
};

using TextFunction = bool (*)(wchar_t*, size_t);
using LoadStringFunction = bool (*)(UINT, wchar_t*, size_t);

} // namespace

// Exported from the test program under its plain C name, so that the library can call back into it
// while it is being loaded and unloaded.
extern "C" __declspec(dllexport) void RecordFrameworkFixtureEvent(const wchar_t* event)
{
    // The entry is a copy. The text passed in may lie in the library's own memory, which is gone
    // by the time the list is compared.
    g_fixtureEvents.push_back(event);
}

TEST(FrameworkLibrary, InitInstanceRunsAfterTheFileScopeObjectsAndExitInstanceBeforeThey)
{
    g_fixtureEvents.clear();
    {
        LoadedFixture fixture;
        ASSERT_NE(fixture.Module(), nullptr);
        // After the load, three constructions and InitInstance. The other four entries come during
        // the unload.
        ASSERT_EQ(g_fixtureEvents.size(), 4u);
        fixture.Unload();
    }
    // The objects are destroyed in the reverse order of their construction, and ExitInstance comes
    // before the first of them goes, so it can still use them all.
    const std::vector<std::wstring> expected = {
        L"constructed before",
        L"constructed application",
        L"constructed after",
        L"InitInstance, all objects alive",
        L"ExitInstance, all objects alive",
        L"destroyed after",
        L"destroyed application",
        L"destroyed before",
    };
    EXPECT_EQ(g_fixtureEvents, expected);
}

TEST(FrameworkLibrary, AFailedInitInstanceFailsTheLoadAfterItsExitInstance)
{
    g_fixtureEvents.clear();
    // Has to be set before the load, because InitInstance runs inside LoadLibraryW. It is removed
    // straight after, so that later tests get a library that loads.
    SetEnvironmentVariableW(L"ZV_FIXTURE_FAIL_INIT", L"1");
    {
        LoadedFixture fixture;
        EXPECT_EQ(fixture.Module(), nullptr);
    }
    SetEnvironmentVariableW(L"ZV_FIXTURE_FAIL_INIT", nullptr);
    // ExitInstance once, at the failure, and never again at the unload.
    EXPECT_EQ(std::count(g_fixtureEvents.begin(), g_fixtureEvents.end(),
                         L"ExitInstance, all objects alive"),
              1);
    // Although the load failed, the library's file-scope objects were still destroyed, down to the
    // one constructed first.
    EXPECT_EQ(g_fixtureEvents.back(), L"destroyed before");
}

TEST(FrameworkLibrary, LoadsItsResourcesFromTheLibraryNotFromTheProgram)
{
    LoadedFixture fixture;
    ASSERT_NE(fixture.Module(), nullptr);
    wchar_t text[128] = {};
    // The same id exists in the program and in the library with different texts, so the text that
    // comes back tells which module was searched.
    ASSERT_TRUE(fixture.Get<LoadStringFunction>("FixtureLoadString")(IDS_FIXTURE_OWNER, text,
                                                                     std::size(text)));
    EXPECT_STREQ(text, L"String of the library");
    ASSERT_TRUE(fixture.Get<TextFunction>("FixtureDialogCaption")(text, std::size(text)));
    EXPECT_STREQ(text, L"Dialog of the library");
    using HandleFunction = HINSTANCE (*)();
    EXPECT_EQ(fixture.Get<HandleFunction>("FixtureResourceHandle")(), fixture.Module());

    // The program's own copy of the framework still finds the program's resources.
    CString own;
    ASSERT_TRUE(own.LoadString(IDS_FIXTURE_OWNER));
    EXPECT_EQ(own, L"String of the program");
    EXPECT_EQ(AfxGetResourceHandle(), GetModuleHandleW(nullptr));
}

TEST(FrameworkLibrary, NamesItsApplicationAfterTheModuleAndCaptionsMessageBoxesWithIt)
{
    LoadedFixture fixture;
    ASSERT_NE(fixture.Module(), nullptr);
    wchar_t name[128] = {};
    ASSERT_TRUE(fixture.Get<TextFunction>("FixtureAppName")(name, std::size(name)));
    // The name is the module's file name without its extension: "FrameworkLibrary.dll" gives
    // "FrameworkLibrary".
    EXPECT_STREQ(name, L"FrameworkLibrary");

    using MessageBoxFunction = int (*)(const wchar_t*);
    std::vector<ZvTest::SeenMessageBox> seen;
    int answer = 0;
    {
        // Has to be in place before the call below, which does not return until the box is closed.
        // What it saw is copied out before it goes.
        ZvTest::MessageBoxWatcher watcher;
        answer = fixture.Get<MessageBoxFunction>("FixtureMessageBox")(L"Hello from the library");
        seen = watcher.Seen();
    }
    EXPECT_EQ(answer, IDOK);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, L"FrameworkLibrary");
    EXPECT_EQ(seen[0].text, L"Hello from the library");
}

TEST(ModuleStateGuard, SwitchesTheResourceModuleAndPutsThePreviousStateBackOnEveryWayOut)
{
    LoadedFixture fixture;
    ASSERT_NE(fixture.Module(), nullptr);
    // A copy of the program's state that differs only in its resource module. The guards work with
    // its address, so it has to outlive them.
    CModuleState libraryResources = *AfxGetStaticModuleState();
    libraryResources.m_hCurrentResourceHandle = fixture.Module();
    CString text;
    {
        CModuleStateGuard guard(&libraryResources);
        EXPECT_EQ(AfxGetModuleState(), &libraryResources);
        ASSERT_TRUE(text.LoadString(IDS_FIXTURE_OWNER));
        EXPECT_EQ(text, L"String of the library");
        {
            CModuleStateGuard inner(AfxGetStaticModuleState());
            EXPECT_EQ(AfxGetResourceHandle(), GetModuleHandleW(nullptr));
        }
        // The inner guard went back to the state it had found, the library's, and not to the
        // static one. That is what makes guards nest.
        EXPECT_EQ(AfxGetResourceHandle(), fixture.Module());
    }
    EXPECT_EQ(AfxGetModuleState(), AfxGetStaticModuleState());
    {
        // The switch is the calling thread's only.
        CModuleStateGuard guard(&libraryResources);
        HINSTANCE otherThreads = nullptr;
        // Runs while the guard is active here. The join both keeps it inside that time and makes
        // the result ready to read.
        std::thread([&] { otherThreads = AfxGetResourceHandle(); }).join();
        EXPECT_EQ(otherThreads, GetModuleHandleW(nullptr));
    }
    try
    {
        CModuleStateGuard guard(&libraryResources);
        throw std::runtime_error("leaving by an exception");
    }
    catch (const std::runtime_error&)
    {
    }
    // The guard's destructor ran while the exception unwound the block, so the previous state is
    // back without any code in the handler.
    EXPECT_EQ(AfxGetModuleState(), AfxGetStaticModuleState());
    ASSERT_TRUE(text.LoadString(IDS_FIXTURE_OWNER));
    EXPECT_EQ(text, L"String of the program");
}

TEST(Application, SwitchesOnControlHostingAndLoadsTheRichEditLibraryOnce)
{
    // Needs a process in which nothing has switched hosting on yet, since the setting stays on for
    // the tests that follow.
    EXPECT_FALSE(AfxControlContainerEnabled());
    AfxEnableControlContainer();
    EXPECT_TRUE(AfxControlContainerEnabled());

    ASSERT_TRUE(AfxInitRichEdit());
    // GetModuleHandleW adds no reference. The release further down therefore gives back the one
    // AfxInitRichEdit took, and a second load by its second call would keep the library in memory.
    HMODULE richEdit = GetModuleHandleW(L"RICHED32.DLL");
    ASSERT_NE(richEdit, nullptr);
    ASSERT_TRUE(AfxInitRichEdit());
    // One load only: a single release lets the library go.
    FreeLibrary(richEdit);
    EXPECT_EQ(GetModuleHandleW(L"RICHED32.DLL"), nullptr);
}

TEST(FrameworkLibrary, GivesItsThreadSlotBackAtEachUnload)
{
    // Taking a slot and giving it back at once shows where the free ones begin. The same probe
    // after the cycles then shows how many were not returned.
    const DWORD firstFree = TlsAlloc();
    ASSERT_NE(firstFree, TLS_OUT_OF_INDEXES);
    TlsFree(firstFree);
    const DWORD cycles = 20;
    for (DWORD cycle = 0; cycle < cycles; ++cycle)
    {
        LoadedFixture fixture;
        ASSERT_NE(fixture.Module(), nullptr);
        wchar_t text[128] = {};
        // Calls into the library in each cycle, so that its framework code has really run before
        // the unload.
        ASSERT_TRUE(fixture.Get<LoadStringFunction>("FixtureLoadString")(IDS_FIXTURE_OWNER, text,
                                                                         std::size(text)));
    }
    // If the first probe gave 5, one slot kept per load leads to 25 and a difference of 20, which
    // passes. Two per load would lead to 45, and 40 fails.
    const DWORD afterCycles = TlsAlloc();
    TlsFree(afterCycles);
    // The static thread library of the runtime keeps one slot per load of a library that used
    // it (measured); the framework's own slot must not add a second.
    EXPECT_LE(afterCycles - firstFree, cycles);
}
