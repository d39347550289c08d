// The worker inside a library that the host unloads while the worker waits in its last pause:
// the worker's own reference keeps the code in place until it has finished.
#include "ConnectionFakes.h"
#include "PrivateMessages.h"
#include "ReportWindow.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

constexpr wchar_t kLibraryName[] = L"WorkerLibrary.dll";
using StartWorker = BOOL (*)(HWND, BOOL);
using MarkDialogEnded = void (*)();

TEST(ConnectionCheckWorkerLibrary, HostUnloadsTheLibraryWhileAWorkerWaits)
{
    struct Case
    {
        const char* name;
        bool markEnded;
        std::vector<UINT> messages;
    };
    const Case cases[] = {
        {"dialog ended", true, {}},
        {"dialog still there", false, {WMU_NO_CONNECTION}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        HMODULE library = LoadLibraryW(ZvTest::BesideProgram(kLibraryName).c_str());
        ASSERT_NE(library, nullptr);
        auto start = reinterpret_cast<StartWorker>(
            reinterpret_cast<void*>(GetProcAddress(library, "StartConnectionWorker")));
        auto markEnded = reinterpret_cast<MarkDialogEnded>(
            reinterpret_cast<void*>(GetProcAddress(library, "MarkDialogEnded")));
        ASSERT_TRUE(start != nullptr && markEnded != nullptr);

        ZvTest::ConnectionScript script;
        script.holdInPause = 3;
        auto fakes = std::make_unique<ZvTest::ConnectionFakes>(library, script);
        ASSERT_TRUE(fakes->Applied());
        ZvTest::ReportWindow window;
        ASSERT_TRUE(start(window.Handle(), FALSE));
        ASSERT_TRUE(fakes->WaitUntilPauseHeld());
        HANDLE worker = fakes->WaitForWorker();

        if (c.markEnded)
            markEnded();
        ASSERT_TRUE(FreeLibrary(library));
        EXPECT_NE(GetModuleHandleW(kLibraryName), nullptr) << "the worker holds the library";
        // The library's import table is still mapped: put it back before the worker lets go.
        fakes->Restore();
        fakes->ReleaseHeldPause();
        ASSERT_TRUE(ZvTest::PumpUntilThreadEnds(worker));

        EXPECT_EQ(GetModuleHandleW(kLibraryName), nullptr) << "the worker's end unloaded it";
        EXPECT_EQ(window.Messages(), c.messages);
        EXPECT_EQ(fakes->CallsOf(fakes->WorkerThreadId()).size(), 6u);
    }
}

} // namespace
