#include "ExtMonitorSettings.h"
#include "LoggingTestSupport.h"
#include "TestMonitor.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace
{

using OVLogging::CExtMonitorSettings;
using ZvLoggingTest::ClsidText;
using ZvLoggingTest::TakeMonitorCalls;

// The monitor values of an executable key of this process's own, read into one block's
// contents as the registry refresh would.
class ExtMonitorTest : public testing::Test
{
protected:
    ExtMonitorTest()
        : m_key(L"Software\\ZV\\Test\\Monitor-" + std::to_wstring(GetCurrentProcessId()))
    {
    }
    void SetUp() override
    {
        ZvLoggingTest::RegisterTestMonitor(ZvTestMonitor::ClsidA);
        ZvLoggingTest::RegisterTestMonitor(ZvTestMonitor::ClsidB);
        TakeMonitorCalls();
    }

    void Configure(const std::wstring& clsid, std::uint32_t flags)
    {
        ZvLoggingTest::SetText(m_key.Path(), L"ExtMonitorCLSID", clsid);
        ZvLoggingTest::SetDword(m_key.Path(), L"ExtMonitorFlags", flags);
    }
    void Refresh() { m_monitor.ReadRegistry(m_key.Get(), L"host.exe"); }
    // A function entry and exit as the line core reports them.
    void EnterAndLeave(const wchar_t* className, const wchar_t* method)
    {
        m_monitor.SendEvent(CExtMonitorSettings::EventClassChanged, className);
        m_monitor.SendEvent(CExtMonitorSettings::EventMethodEntry, method);
        m_monitor.SendEvent(CExtMonitorSettings::EventMethodExit, method);
    }

    ZvLoggingTest::ScopedKey m_key;
    CExtMonitorSettings m_monitor;
};

TEST_F(ExtMonitorTest, FlagsChooseTheEventsThatReachTheMonitor)
{
    struct FlagCase
    {
        std::uint32_t flags;
        const wchar_t* expected;
    };
    const FlagCase cases[] = {
        {0, L""},
        {1, L"A ClassChanged(CFirst)\nA ClassChanged(CSecond)\n"},
        {2, L"A MethodEntry(Open)\nA MethodEntry(Read)\nA MethodEntry(Close)\n"},
        {4, L"A MethodExit(Open)\nA MethodExit(Read)\nA MethodExit(Close)\n"},
        {7, L"A ClassChanged(CFirst)\nA MethodEntry(Open)\nA MethodExit(Open)\n"
            L"A MethodEntry(Read)\nA MethodExit(Read)\n"
            L"A ClassChanged(CSecond)\nA MethodEntry(Close)\nA MethodExit(Close)\n"},
    };
    for (const FlagCase& item : cases)
    {
        TakeMonitorCalls(); // the previous case's monitor, released with its contents
        CExtMonitorSettings monitor;
        Configure(ClsidText(ZvTestMonitor::ClsidA), item.flags);
        ZvLoggingTest::SetText(m_key.Path(), L"ExtMonitorParmFile", L"C:\\monitor.ini");
        monitor.ReadRegistry(m_key.Get(), L"host.exe");
        monitor.ReadRegistry(m_key.Get(), L"host.exe"); // same CLSID: started once only
        EXPECT_EQ(TakeMonitorCalls(), L"A created\nA Start(C:\\monitor.ini|C:\\monitor.ini)\n");

        // Two functions of one class, then one of another: one class change per change.
        for (const wchar_t* method : {L"Open", L"Read"})
        {
            monitor.SendEvent(CExtMonitorSettings::EventClassChanged, L"CFirst");
            monitor.SendEvent(CExtMonitorSettings::EventMethodEntry, method);
            monitor.SendEvent(CExtMonitorSettings::EventMethodExit, method);
        }
        monitor.SendEvent(CExtMonitorSettings::EventClassChanged, L"CSecond");
        monitor.SendEvent(CExtMonitorSettings::EventMethodEntry, L"Close");
        monitor.SendEvent(CExtMonitorSettings::EventMethodExit, L"Close");
        EXPECT_EQ(TakeMonitorCalls(), item.expected) << "flags " << item.flags;
    }
}

TEST_F(ExtMonitorTest, ClassNameIsRememberedEvenWhenNotSent)
{
    Configure(ClsidText(ZvTestMonitor::ClsidA), 0);
    Refresh();
    m_monitor.SendEvent(CExtMonitorSettings::EventClassChanged, L"CFirst");
    EXPECT_EQ(m_monitor.LastClassName, L"CFirst");
    Configure(ClsidText(ZvTestMonitor::ClsidA), 1); // flags are read again at every refresh
    Refresh();
    m_monitor.SendEvent(CExtMonitorSettings::EventClassChanged, L"CFirst");
    m_monitor.SendEvent(CExtMonitorSettings::EventClassChanged, L"CSecond");
    EXPECT_EQ(TakeMonitorCalls(), L"A created\nA Start(|<unknown>)\nA ClassChanged(CSecond)\n");
}

TEST_F(ExtMonitorTest, EmptyTextsBecomeUnknownAndNullTextsSendNothing)
{
    Configure(ClsidText(ZvTestMonitor::ClsidA), 7);
    Refresh(); // no parameter file: an empty text and "<unknown>"
    EXPECT_EQ(m_monitor.SendEvent(CExtMonitorSettings::EventMethodEntry, L""), S_OK);
    EXPECT_EQ(m_monitor.SendEvent(CExtMonitorSettings::EventMethodEntry, nullptr), E_NOTIMPL);
    EXPECT_EQ(m_monitor.SendEvent(9, L"Other"), E_NOTIMPL);
    EXPECT_EQ(m_monitor.SendEvent(CExtMonitorSettings::EventStop, L""), S_OK);
    EXPECT_EQ(m_monitor.SendEvent(CExtMonitorSettings::EventMethodEntry, L"After"), E_NOTIMPL);
    EXPECT_EQ(TakeMonitorCalls(), L"A created\nA Start(|<unknown>)\nA MethodEntry(<unknown>)\n"
                                  L"A Stop(<unknown>)\nA released\n");
}

TEST_F(ExtMonitorTest, ChangedClsidStopsAndReleasesTheOldMonitorFirst)
{
    Configure(ClsidText(ZvTestMonitor::ClsidA), 2);
    Refresh();
    Configure(ClsidText(ZvTestMonitor::ClsidB), 2);
    Refresh();
    m_monitor.SendEvent(CExtMonitorSettings::EventMethodEntry, L"InB");
    Configure(ClsidText(ZvTestMonitor::ClsidA), 2);
    Refresh();
    EXPECT_EQ(TakeMonitorCalls(),
              L"A created\nA Start(|<unknown>)\n"
              L"A Stop(host.exe)\nA released\nB created\nB Start(|<unknown>)\n"
              L"B MethodEntry(InB)\n"
              L"B Stop(host.exe)\nB released\nA created\nA Start(|<unknown>)\n");
}

TEST_F(ExtMonitorTest, TextThatIsNoClsidChangesNothing)
{
    Configure(ClsidText(ZvTestMonitor::ClsidA), 2);
    Refresh();
    Configure(L"no clsid at all", 2);
    Refresh();
    EXPECT_EQ(m_monitor.LastClsid, L"no clsid at all");
    m_monitor.SendEvent(CExtMonitorSettings::EventMethodEntry, L"StillA");
    EXPECT_EQ(TakeMonitorCalls(), L"A created\nA Start(|<unknown>)\nA MethodEntry(StillA)\n");
}

TEST_F(ExtMonitorTest, FailedCreationIsNotRetriedUntilTheValueChanges)
{
    CLSID unregistered;
    ASSERT_EQ(CoCreateGuid(&unregistered), S_OK);
    Configure(ClsidText(ZvTestMonitor::ClsidA), 2);
    Refresh();
    Configure(ClsidText(unregistered), 2);
    Refresh(); // the old monitor is gone before the creation fails
    EXPECT_FALSE(m_monitor.Monitor);
    EXPECT_EQ(m_monitor.SendEvent(CExtMonitorSettings::EventMethodEntry, L"Lost"), E_NOTIMPL);

    ZvLoggingTest::RegisterTestMonitor(unregistered);
    Refresh();
    EXPECT_FALSE(m_monitor.Monitor);
    ZvLoggingTest::UnregisterTestMonitor(unregistered);
    EXPECT_EQ(TakeMonitorCalls(),
              L"A created\nA Start(|<unknown>)\nA Stop(host.exe)\nA released\n");
}

TEST_F(ExtMonitorTest, RemovedClsidKeepsTheMonitorAndItsFlags)
{
    Configure(ClsidText(ZvTestMonitor::ClsidA), 2);
    Refresh();
    ZvLoggingTest::DeleteValue(m_key.Path(), L"ExtMonitorCLSID");
    ZvLoggingTest::SetDword(m_key.Path(), L"ExtMonitorFlags", 0);
    Refresh();
    m_monitor.ReadRegistry(nullptr, L"host.exe");
    EnterAndLeave(L"CFirst", L"Kept");
    EXPECT_EQ(m_monitor.Flags, 2u);
    EXPECT_EQ(TakeMonitorCalls(), L"A created\nA Start(|<unknown>)\nA MethodEntry(Kept)\n");
}

// COM is initialised by the refreshing thread; at unload only that thread may uninitialise it.
TEST_F(ExtMonitorTest, UnloadOnTheInitialisingThreadUninitialisesCom)
{
    Configure(ClsidText(ZvTestMonitor::ClsidA), 2);
    Refresh();
    ASSERT_TRUE(m_monitor.ComInitialized);
    m_monitor.ReleaseAtUnload();
    EXPECT_FALSE(m_monitor.ComInitialized);
    EXPECT_EQ(TakeMonitorCalls(), L"A created\nA Start(|<unknown>)\nA released\n");
    // COM is off again on this thread: a new initialisation is the first one.
    EXPECT_EQ(CoInitialize(nullptr), S_OK);
    CoUninitialize();
}

TEST_F(ExtMonitorTest, UnloadOnAnotherThreadLeavesThatThreadsComAlone)
{
    Configure(ClsidText(ZvTestMonitor::ClsidA), 2);
    std::thread([this] { Refresh(); }).join();
    ASSERT_TRUE(m_monitor.ComInitialized);

    OVUtils::CComApartment hostApartment;
    ASSERT_EQ(hostApartment.Result(), S_OK);
    m_monitor.ReleaseAtUnload();
    EXPECT_EQ(TakeMonitorCalls(), L"A created\nA Start(|<unknown>)\nA released\n");
    // The host thread's own initialisation is still there.
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
    CoUninitialize();
}

TEST_F(ExtMonitorTest, FailedInitialisationIsNeverUndone)
{
    // A thread already in the multithreaded apartment: CoInitialize fails, creation works.
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    Configure(ClsidText(ZvTestMonitor::ClsidA), 2);
    Refresh();
    EXPECT_FALSE(m_monitor.ComInitialized);
    EXPECT_TRUE(m_monitor.Monitor);
    m_monitor.ReleaseAtUnload();
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);
    CoUninitialize();
    CoUninitialize();
}

} // namespace
