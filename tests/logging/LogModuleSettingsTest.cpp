#include "HandleWaits.h"
#include "LogModule.h"
#include "LogSourceFile.h"
#include "LogUtils.h"
#include "LoggingTestSupport.h"
#include "TestMonitor.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

namespace
{

using OVLogging::CLogModule;
using OVLogging::CLogSettings;
using ZvLoggingTest::DeleteValue;
using ZvLoggingTest::KeyExists;
using ZvLoggingTest::SetDword;
using ZvLoggingTest::SetText;

const std::wstring Root = L"Software\\ZV\\OV\\Logging";
const std::wstring ExeKey = Root + L"\\logging_settings_tests.exe";
// The module built with an empty name is named like the executable: its key is ExeKey.
const std::wstring UtilsKey = ExeKey + L"\\Utils";

struct Lookup
{
    bool enabled = false;
    CLogSettings* settings = nullptr;
};

// Every case starts without the logging key and with fresh module objects, so that the
// shared block's records are new as well.
class LogSettingsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ZvTest::DeleteRegistryTree(HKEY_CURRENT_USER, Root);
        SetDword(Root, L"LogInfoDetailLevel", 0);
        m_own = std::make_unique<CLogModule>("", L"Mar 30 2011", L"18:57:15", nullptr, 30);
        m_utils = std::make_unique<CLogModule>("Utils", L"Mar 30 2011", L"18:55:53", nullptr, 30);
    }
    void TearDown() override
    {
        m_utils.reset();
        m_own.reset();
        ZvTest::DeleteRegistryTree(HKEY_CURRENT_USER, Root);
    }

    // One line's lookup, with the lock released as the line's end would.
    static Lookup Ask(CLogModule& module, std::uint32_t category, const wchar_t* source = nullptr)
    {
        Lookup result;
        result.enabled = module.IsEnabled(source, category, &result.settings);
        module.RegValuesBlock.Release();
        return result;
    }
    // What the line writer does once it has prepared the module's log file.
    static void Prepare(CLogModule& module)
    {
        module.Settings->NeedsOpen = false;
        if (module.Settings->LogFile != nullptr)
            module.Settings->LogFile->NeedsOpen = false;
    }
    // As if the poll interval had passed since the last refresh.
    static void AgePoll(CLogModule& module)
    {
        module.RegValues()->LastPollTick = GetTickCount() - module.PollInterval - 1;
    }

    std::unique_ptr<CLogModule> m_own;
    std::unique_ptr<CLogModule> m_utils;
};

// Whether an information line passes its level is the line core's decision, tested there; the
// lookup hands the core the level it decides with.
TEST_F(LogSettingsTest, CategoriesAgainstDetailLevels)
{
    struct CategoryCase
    {
        std::uint32_t categories;
        std::uint32_t level;
        std::uint32_t line;
        bool passes;
    };
    const CategoryCase cases[] = {
        {0x10, 3, 0x17, true},  {0x10, 3, 0x13, true}, {0x10, 3, 0x10, true},
        {0x10, 3, 0x80, false}, {0x80, 7, 0x17, true}, {0x80, 6, 0x17, true},
        {0x80, 7, 0x10, false}, {0x80, 0, 0x80, true}, {0, 0, 0x400, false},
    };
    for (const CategoryCase& item : cases)
    {
        SetDword(Root, L"LogCategories", item.categories);
        SetDword(Root, L"LogInfoDetailLevel", item.level);
        const Lookup lookup = Ask(*m_own, item.line);
        ASSERT_NE(lookup.settings, nullptr);
        EXPECT_EQ(lookup.settings->LogCategories, item.categories | 0xF);
        EXPECT_EQ(lookup.settings->LogInfoDetailLevel, item.level);
        EXPECT_EQ(lookup.enabled, item.passes) << std::hex << item.categories << " " << item.line;
    }
}

TEST_F(LogSettingsTest, PollTimeFromTheRootKey)
{
    enum Stored
    {
        Missing,
        AsDword,
        AsText, // another type counts as missing
    };
    struct PollCase
    {
        Stored stored;
        std::uint32_t seconds;
        std::uint32_t expected;
    };
    const PollCase cases[] = {{AsDword, 0, 30000},
                              {AsDword, 5, 5000},
                              {Missing, 0, 5000},
                              {AsText, 7, 5000},
                              {AsDword, 120, 120000}};
    for (const PollCase& item : cases)
    {
        DeleteValue(Root, L"LogParmsPollTime");
        if (item.stored == AsDword)
            SetDword(Root, L"LogParmsPollTime", item.seconds);
        if (item.stored == AsText)
            SetText(Root, L"LogParmsPollTime", std::to_wstring(item.seconds));
        Ask(*m_own, 0x80);
        EXPECT_EQ(m_own->PollInterval, item.expected) << item.stored << " " << item.seconds;
    }
    DeleteValue(Root, L"LogParmsPollTime");
    CLogModule twelve("Twelve", L"d", L"t", nullptr, 12);
    Ask(twelve, 0x80);
    EXPECT_EQ(twelve.PollInterval, 12000u); // missing keeps the constructor's interval
}

TEST_F(LogSettingsTest, LaterKeysOverrideEarlierOnesValueByValue)
{
    SetDword(Root, L"LogCategories", 0x10);
    SetDword(Root, L"LogOptions", 0x1);
    SetDword(ExeKey, L"LogCategories", 0x20);
    SetDword(UtilsKey, L"LogCategories", 0x40);
    SetDword(UtilsKey, L"LogInfoDetailLevel", 5);

    const Lookup own = Ask(*m_own, 0x20);
    EXPECT_EQ(own.settings->LogCategories, 0x2Fu);
    EXPECT_EQ(own.settings->LogOptions, 0x1u);
    EXPECT_EQ(own.settings->LogInfoDetailLevel, 0u);
    const Lookup utils = Ask(*m_utils, 0x40);
    EXPECT_EQ(utils.settings->LogCategories, 0x4Fu);
    EXPECT_EQ(utils.settings->LogOptions, 0x1u);
    EXPECT_EQ(utils.settings->LogInfoDetailLevel, 5u);

    // Without a module key, root and executable values apply; without an executable key,
    // the root's alone.
    ZvTest::DeleteRegistryTree(HKEY_CURRENT_USER, UtilsKey);
    EXPECT_EQ(Ask(*m_utils, 0x40).settings->LogCategories, 0x2Fu);
    ZvTest::DeleteRegistryTree(HKEY_CURRENT_USER, ExeKey);
    EXPECT_EQ(Ask(*m_utils, 0x40).settings->LogCategories, 0x1Fu);
}

TEST_F(LogSettingsTest, ModuleNamedLikeTheExecutableUsesTheExecutableKey)
{
    SetDword(ExeKey, L"LogCategories", 0x10);
    SetDword(ExeKey + L"\\stdafx.cpp", L"LogCategories", 0x400);
    SetDword(UtilsKey + L"\\pathutils.cpp", L"LogCategories", 0x800);

    EXPECT_TRUE(Ask(*m_own, 0x400, L"stdafx.cpp").enabled);
    EXPECT_FALSE(Ask(*m_own, 0x800, L"pathutils.cpp").enabled);
    // The map is shared by all modules of the library and keyed by the file name alone.
    EXPECT_TRUE(Ask(*m_utils, 0x800, L"pathutils.cpp").enabled);
    EXPECT_TRUE(Ask(*m_utils, 0x400, L"stdafx.cpp").enabled);
    // "Utils" is a sub-key of the executable key, so for the module named like the
    // executable it is a source-file key too.
    EXPECT_EQ(m_own->RegValues()->SourceFileSettings.count(L"utils"), 1u);
}

// The executable key stands in for the module key only when the names agree exactly, letter
// case included, although the registry itself ignores case.
TEST_F(LogSettingsTest, ModuleNamedLikeTheExecutableInAnotherCaseHasAKeyOfItsOwn)
{
    SetDword(ExeKey, L"LogCategories", 0x20);
    SetDword(ExeKey + L"\\LOGGING_SETTINGS_TESTS", L"LogCategories", 0x40);
    CLogModule upper("LOGGING_SETTINGS_TESTS", L"d", L"t", nullptr, 30);
    EXPECT_EQ(Ask(upper, 0x40).settings->LogCategories, 0x4Fu);
    EXPECT_EQ(Ask(*m_own, 0x20).settings->LogCategories, 0x2Fu);
}

TEST_F(LogSettingsTest, CreateKeysBitActsOnlyInTheRootKey)
{
    SetDword(ExeKey, L"LogCategories", 0x1000000);
    Ask(*m_utils, 0x80);
    EXPECT_FALSE(KeyExists(UtilsKey));

    ZvTest::DeleteRegistryTree(HKEY_CURRENT_USER, ExeKey);
    SetDword(Root, L"LogCategories", 0x1000000);
    Ask(*m_utils, 0x80);
    EXPECT_TRUE(KeyExists(ExeKey));
    EXPECT_TRUE(KeyExists(UtilsKey));
}

TEST_F(LogSettingsTest, ExpandedLogFileIsSharedByModulesConfiguredAlike)
{
    SetText(Root, L"LogFileName", L"%TEMP%\\Trace.LOG");
    const Lookup own = Ask(*m_own, 0x80);
    const Lookup utils = Ask(*m_utils, 0x80);
    ASSERT_NE(own.settings->LogFile, nullptr);
    EXPECT_EQ(own.settings->LogFile, utils.settings->LogFile);

    wchar_t expanded[MAX_PATH] = {};
    ExpandEnvironmentStringsW(L"%TEMP%\\Trace.LOG", expanded, MAX_PATH);
    std::wstring lower = expanded;
    OVLogging::MakeLower(lower);
    EXPECT_EQ(own.settings->LogFile->Path, lower);
    EXPECT_EQ(own.settings->LogFile->Path.find(L'%'), std::wstring::npos);
    EXPECT_EQ(m_own->RegValues()->LogFiles.size(), 1u);
}

TEST_F(LogSettingsTest, LogFileNamesThatDoNotFitAPathGiveNoLogFile)
{
    SetText(UtilsKey, L"LogFileName", L"C:\\Logs\\Utils.log");
    SetText(UtilsKey + L"\\pathutils.cpp", L"LogFileName", L"C:\\" + std::wstring(300, L'x'));
    SetText(ExeKey, L"LogFileName", L"%TEMP%\\" + std::wstring(280, L'y'));
    const Lookup utils = Ask(*m_utils, 0x80);
    ASSERT_NE(utils.settings->LogFile, nullptr);
    EXPECT_EQ(utils.settings->LogFile->Path, L"c:\\logs\\utils.log");
    // A source file falls back to its module's log file.
    EXPECT_EQ(Ask(*m_utils, 0x80, L"pathutils.cpp").settings->LogFile, utils.settings->LogFile);
    EXPECT_EQ(Ask(*m_own, 0x80).settings->LogFile, nullptr);
}

TEST_F(LogSettingsTest, EmptyLogFileNameInASourceFileKeyMeansTheModulesFile)
{
    SetText(UtilsKey, L"LogFileName", L"C:\\Logs\\Utils.log");
    SetDword(UtilsKey, L"LogCategories", 0x80);
    SetText(UtilsKey + L"\\pathutils.cpp", L"LogFileName", L"");
    SetText(UtilsKey + L"\\uihelper.cpp", L"LogFileName", L"C:\\Logs\\UIHelper.log");

    const Lookup module = Ask(*m_utils, 0x80);
    const Lookup path = Ask(*m_utils, 0x80, L"pathutils.cpp");
    const Lookup helper = Ask(*m_utils, 0x80, L"uihelper.cpp");
    ASSERT_NE(module.settings->LogFile, nullptr);
    EXPECT_NE(path.settings, module.settings);
    EXPECT_EQ(path.settings->LogFile, module.settings->LogFile);
    EXPECT_EQ(helper.settings->LogFile->Path, L"c:\\logs\\uihelper.log");
}

TEST_F(LogSettingsTest, CapitalisedSourceFileKeysMatchTheirSourceFiles)
{
    SetDword(UtilsKey + L"\\ConnectionUtils.CPP", L"LogCategories", 0x800);
    OVLogging::CLogSourceFile source(L".\\ConnectionUtils.cpp");
    EXPECT_TRUE(Ask(*m_utils, 0x800, source.Name.c_str()).enabled);
    EXPECT_FALSE(Ask(*m_utils, 0x800).enabled);
    EXPECT_FALSE(Ask(*m_utils, 0x800, L"ConnectionUtils.CPP").enabled); // the map is exact
}

TEST_F(LogSettingsTest, SourceFileKeysAreReadAgainOnlyAfterANewerWrite)
{
    SetDword(UtilsKey, L"LogOptions", 0x100);
    SetDword(UtilsKey + L"\\pathutils.cpp", L"LogCategories", 0x800);
    const Lookup first = Ask(*m_utils, 0x800, L"pathutils.cpp");
    EXPECT_EQ(first.settings->LogOptions, 0x100u); // built on the module record

    SetDword(UtilsKey, L"LogOptions", 0x200);
    const Lookup unchanged = Ask(*m_utils, 0x800, L"pathutils.cpp");
    EXPECT_EQ(unchanged.settings, first.settings);
    EXPECT_EQ(unchanged.settings->LogOptions, 0x100u);
    EXPECT_EQ(Ask(*m_utils, 0x800).settings->LogOptions, 0x200u);

    // A newer write reads the sub-key's own values again; what it lacks stays as it was.
    Sleep(20); // lets the key's write time move on
    SetDword(UtilsKey + L"\\pathutils.cpp", L"LogCategories", 0x400);
    const Lookup reread = Ask(*m_utils, 0x400, L"pathutils.cpp");
    EXPECT_TRUE(reread.enabled);
    EXPECT_EQ(reread.settings->LogOptions, 0x100u);
}

TEST_F(LogSettingsTest, DeletingTheRootKeyLeavesSourceFileRecordsInForce)
{
    SetDword(Root, L"LogCategories", 0x80);
    SetDword(UtilsKey + L"\\pathutils.cpp", L"LogCategories", 0x800);
    EXPECT_TRUE(Ask(*m_utils, 0x80).enabled);
    EXPECT_TRUE(Ask(*m_utils, 0x800, L"pathutils.cpp").enabled);

    ZvTest::DeleteRegistryTree(HKEY_CURRENT_USER, Root);
    const Lookup module = Ask(*m_utils, 0x80);
    EXPECT_FALSE(module.enabled);
    EXPECT_EQ(module.settings->LogCategories, 0u);
    EXPECT_TRUE(Ask(*m_utils, 0x800, L"pathutils.cpp").enabled);
}

// Once the writer has resolved a log file's path, later refreshes must find the record again
// both by the configured name and by that path, or the file would be prepared anew (header,
// truncation, new unique name) at every poll.
TEST_F(LogSettingsTest, PreparedLogFileIsFoundAgainAtLaterRefreshes)
{
    SetText(UtilsKey, L"LogFileName", L"C:\\Logs\\Utils.LOG");
    SetDword(UtilsKey + L"\\pathutils.cpp", L"LogCategories", 0x800);
    OVLogging::CLogFile* file = Ask(*m_utils, 0x80).settings->LogFile;
    ASSERT_NE(file, nullptr);
    file->Path = L"C:\\Logs\\Utils.LOG"; // as the writer resolves it, in the file's own case
    Prepare(*m_utils);

    AgePoll(*m_utils);
    Sleep(20);
    SetDword(UtilsKey + L"\\pathutils.cpp", L"LogOptions", 1); // no LogFileName: uses the path
    EXPECT_EQ(Ask(*m_utils, 0x80).settings->LogFile, file);
    EXPECT_EQ(Ask(*m_utils, 0x800, L"pathutils.cpp").settings->LogFile, file);
    EXPECT_FALSE(file->NeedsOpen);

    file->Path = L"C:\\Logs\\Uti3A.tmp"; // a unique name
    AgePoll(*m_utils);
    EXPECT_EQ(Ask(*m_utils, 0x80).settings->LogFile, file);
    EXPECT_EQ(m_utils->RegValues()->LogFiles.size(), 1u);
}

TEST_F(LogSettingsTest, OncePreparedTheRegistryIsReadOncePerPollInterval)
{
    SetDword(Root, L"LogParmsPollTime", 5);
    SetDword(Root, L"LogCategories", 0x80);
    Ask(*m_own, 0x80);
    Ask(*m_utils, 0x80);
    Prepare(*m_own);
    Prepare(*m_utils);

    SetDword(Root, L"LogCategories", 0x400);
    EXPECT_TRUE(Ask(*m_own, 0x80).enabled); // not due yet
    AgePoll(*m_own);
    EXPECT_TRUE(Ask(*m_own, 0x400).enabled);
    // That refresh restarted the interval for every module of the block.
    EXPECT_TRUE(Ask(*m_utils, 0x80).enabled);
    EXPECT_FALSE(Ask(*m_utils, 0x400).enabled);
}

TEST_F(LogSettingsTest, LookupOfAnUnknownSourceFileGivesTheModuleRecord)
{
    SetDword(UtilsKey + L"\\pathutils.cpp", L"LogCategories", 0x800);
    const Lookup module = Ask(*m_utils, 0x80);
    EXPECT_EQ(Ask(*m_utils, 0x80, L"other.cpp").settings, module.settings);
    EXPECT_EQ(module.settings, m_utils->Settings.get());
}

TEST_F(LogSettingsTest, LineIsDroppedWhenTheBlockCannotBeLocked)
{
    SetDword(Root, L"LogCategories", 0x80);
    const std::wstring lockName =
        L"logging_settings_tests[" + std::to_wstring(GetCurrentProcessId()) + L"]RegValuesLock";
    HANDLE taken = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE letGo = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread holder(
        [&]
        {
            OVUtils::CUniqueHandle mutex(CreateMutexW(nullptr, FALSE, lockName.c_str()));
            WaitForSingleObject(mutex.Get(), INFINITE);
            SetEvent(taken);
            WaitForSingleObject(letGo, INFINITE);
            ReleaseMutex(mutex.Get());
        });
    WaitForSingleObject(taken, INFINITE);

    CLogSettings* settings = m_own->Settings.get();
    {
        ZvLoggingTest::HandleWaits waits(m_own->RegValuesBlock.Mutex.Get());
        ASSERT_TRUE(waits.Applied());
        EXPECT_FALSE(m_own->IsEnabled(nullptr, 0x80, &settings));
        EXPECT_EQ(waits.Count(), 1);
    }
    EXPECT_EQ(settings, nullptr);
    EXPECT_EQ(m_own->RegValuesBlock.Held, 0);
    // A module built meanwhile never attaches, and never waits when it logs: the holder keeps
    // the mutex until its line has returned, and the waits are counted, not timed.
    CLogModule late("Late", L"d", L"t", nullptr, 30);
    EXPECT_FALSE(late.RegValuesBlock.IsAttached());
    {
        ZvLoggingTest::HandleWaits waits(late.RegValuesBlock.Mutex.Get());
        EXPECT_FALSE(late.IsEnabled(nullptr, 0x80, nullptr));
        late.RegValuesBlock.Release();
        EXPECT_EQ(waits.Count(), 0);
    }

    SetEvent(letGo);
    holder.join();
    CloseHandle(taken);
    CloseHandle(letGo);
    EXPECT_FALSE(late.IsEnabled(nullptr, 0x80, nullptr));
    EXPECT_TRUE(Ask(*m_own, 0x80).enabled);
}

TEST_F(LogSettingsTest, RefreshReadsTheMonitorFromTheExecutableKey)
{
    ZvLoggingTest::RegisterTestMonitor(ZvTestMonitor::ClsidA);
    ZvLoggingTest::TakeMonitorCalls();
    SetText(ExeKey, L"ExtMonitorCLSID", ZvLoggingTest::ClsidText(ZvTestMonitor::ClsidA));
    SetDword(ExeKey, L"ExtMonitorFlags", 2);
    Ask(*m_utils, 0x80);
    Ask(*m_own, 0x80);
    EXPECT_EQ(m_own->ExtMonitor()->SendEvent(3, L"Entered"), S_OK);
    // The first module destroyed lets the monitor go.
    m_utils.reset();
    EXPECT_EQ(ZvLoggingTest::TakeMonitorCalls(),
              L"A created\nA Start(|<unknown>)\nA MethodEntry(Entered)\nA released\n");
    EXPECT_FALSE(m_own->ExtMonitor()->Monitor);
}

} // namespace
