#include "LogModule.h"
#include "LogSourceFile.h"
#include "SharedMemBlock.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>

// Allocation failure on demand: the n-th allocation from now throws std::bad_alloc.
namespace
{
long g_allocationsUntilFailure = -1;
}

void* operator new(std::size_t size)
{
    if (g_allocationsUntilFailure == 0)
    {
        g_allocationsUntilFailure = -1;
        throw std::bad_alloc();
    }
    if (g_allocationsUntilFailure > 0)
        --g_allocationsUntilFailure;
    if (void* memory = HeapAlloc(GetProcessHeap(), 0, size != 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    if (memory != nullptr)
        HeapFree(GetProcessHeap(), 0, memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    operator delete(memory);
}

namespace
{

using OVLogging::CLogModule;
using OVLogging::CLogSourceFile;

std::wstring BlockName(const std::wstring& library, const wchar_t* part)
{
    return library + L"[" + std::to_wstring(GetCurrentProcessId()) + L"]" + part;
}

// The contents of a block as any module of the process reaches them, or null when the block
// does not exist.
class BlockProbe
{
public:
    explicit BlockProbe(const std::wstring& mappingName)
        : m_mapping(OpenFileMappingW(FILE_MAP_READ, FALSE, mappingName.c_str()))
    {
        if (m_mapping.IsValid())
            m_view = static_cast<OVLogging::CSharedBlockRecord*>(
                MapViewOfFile(m_mapping.Get(), FILE_MAP_READ, 0, 0, 0));
    }
    ~BlockProbe()
    {
        if (m_view != nullptr)
            UnmapViewOfFile(m_view);
    }
    bool Exists() const { return m_view != nullptr; }
    OVLogging::CSharedMemBlockBase* Contents() const
    {
        return m_view != nullptr ? m_view->Contents : nullptr;
    }
    int AttachCount() const { return Contents() != nullptr ? Contents()->AttachCount : -1; }

private:
    OVUtils::CUniqueHandle m_mapping;
    OVLogging::CSharedBlockRecord* m_view = nullptr;
};

INT_PTR NoErrorText(std::uint32_t, wchar_t*, std::uint32_t)
{
    return 0;
}

TEST(LogModule, IsBuiltFromItsArguments)
{
    CLogModule unnamed("", L"Mar 30 2011", L"18:57:15", nullptr, 30);
    CLogModule utils("Utils", L"Mar 30 2011", L"18:55:53", NoErrorText, 5);

    EXPECT_EQ(unnamed.Name, L"logging_module_tests");
    EXPECT_EQ(utils.Name, L"Utils"); // module names keep their case
    EXPECT_EQ(unnamed.BuildStamp, L"Mar 30 2011 18:57:15");
    EXPECT_EQ(unnamed.PollInterval, 30000u);
    EXPECT_EQ(utils.PollInterval, 5000u);
    EXPECT_EQ(unnamed.ProcessIdPrefix, L"[" + std::to_wstring(GetCurrentProcessId()) + L"] ");
    EXPECT_EQ(unnamed.ExeFileName, L"logging_module_tests.exe");
    EXPECT_EQ(unnamed.ErrorTextCallback, nullptr);
    EXPECT_EQ(utils.ErrorTextCallback, &NoErrorText);
    EXPECT_EQ(unnamed.LastLineCounter, 0);
    ASSERT_TRUE(unnamed.Settings);
    EXPECT_TRUE(unnamed.Settings->NeedsOpen);
    EXPECT_EQ(unnamed.Settings->LogCategories, 0u);
    EXPECT_EQ(unnamed.Settings->LogFile, nullptr);
    EXPECT_TRUE(unnamed.QueuedLines.empty());
}

TEST(LogModule, ResetSettingsKeepsTheNeedsOpenState)
{
    CLogModule module("", L"d", L"t", nullptr, 30);
    OVLogging::CLogFile file;
    *module.Settings = {0x1234, 7, 0x10, 0x20000, &file, false};
    module.ResetSettings();
    EXPECT_EQ(module.Settings->LastWriteTime, 0u);
    EXPECT_EQ(module.Settings->LogInfoDetailLevel, 0u);
    EXPECT_EQ(module.Settings->LogCategories, 0u);
    EXPECT_EQ(module.Settings->LogOptions, 0u);
    EXPECT_EQ(module.Settings->LogFile, nullptr);
    EXPECT_FALSE(module.Settings->NeedsOpen);
}

TEST(LogModule, ModulesOfOneLibraryShareBothBlocks)
{
    const std::wstring library = L"logging_module_tests";
    auto first = std::make_unique<CLogModule>("", L"d", L"1", nullptr, 30);
    auto utils = std::make_unique<CLogModule>("Utils", L"d", L"2", nullptr, 30);
    auto extra = std::make_unique<CLogModule>("", L"d", L"3", nullptr, 30);
    for (const wchar_t* part : {L"RegValuesMappedFile", L"ExtMonitorMappedFile"})
    {
        BlockProbe block(BlockName(library, part));
        EXPECT_EQ(block.AttachCount(), 3) << part;
    }
    EXPECT_EQ(first->RegValues(), utils->RegValues());
    EXPECT_EQ(first->ExtMonitor(), extra->ExtMonitor());
    EXPECT_NE(static_cast<void*>(first->RegValues()), static_cast<void*>(first->ExtMonitor()));

    extra.reset();
    utils.reset();
    EXPECT_EQ(BlockProbe(BlockName(library, L"RegValuesMappedFile")).AttachCount(), 1);
    EXPECT_EQ(BlockProbe(BlockName(library, L"ExtMonitorMappedFile")).AttachCount(), 1);
    first.reset();
    EXPECT_FALSE(BlockProbe(BlockName(library, L"RegValuesMappedFile")).Exists());
    EXPECT_FALSE(BlockProbe(BlockName(library, L"ExtMonitorMappedFile")).Exists());
}

// Whichever allocation fails, the module stops building there, keeps what it had, and is
// destroyed cleanly without leaving a share in the blocks.
TEST(LogModule, OutOfMemoryDuringConstructionLeavesADestroyableModule)
{
    bool settingsMissing = false;
    bool failed = true;
    for (long failAt = 0; failed; ++failAt)
    {
        ASSERT_LT(failAt, 1000);
        {
            g_allocationsUntilFailure = failAt;
            CLogModule module("Utils", L"Mar 30 2011", L"18:55:53", nullptr, 30);
            failed = g_allocationsUntilFailure == -1;
            g_allocationsUntilFailure = -1;
            settingsMissing = settingsMissing || !module.Settings;
        }
        for (const wchar_t* part : {L"RegValuesMappedFile", L"ExtMonitorMappedFile"})
            EXPECT_FALSE(BlockProbe(BlockName(L"logging_module_tests", part)).Exists())
                << "failing allocation " << failAt << " " << part;
    }
    EXPECT_TRUE(settingsMissing);
}

TEST(LogSourceFile, KeepsTheLowerCaseFileName)
{
    struct PathCase
    {
        const wchar_t* path;
        const wchar_t* name;
    };
    const PathCase cases[] = {
        {L".\\ConnectionUtils.cpp", L"connectionutils.cpp"},
        {L"..\\utils\\sub\\PathUtils.CPP", L"pathutils.cpp"},
        {L"NoFolder.Cpp", L"nofolder.cpp"},
        {L"\\Leading.cpp", L"leading.cpp"},
        {L"src\\folder\\", L""},
        {L".\\\u00C4rger\u00D6.CPP", L"\u00C4rger\u00D6.cpp"},
        {L"", L""},
    };
    for (const PathCase& item : cases)
        EXPECT_EQ(CLogSourceFile(item.path).Name, item.name) << item.path;
}

// The library itself, loaded under its own file name and under a second one in one process.
TEST(LibraryModules, EachLibraryFileHasBlocksOfItsOwn)
{
    ZvTest::TempFolder folder;
    const std::wstring original = ZvTest::BesideProgram(L"zvquorelUI.dll");
    ASSERT_TRUE(ZvTest::CopyFileTo(original, folder.Path() + L"zvquorelUI.dll"));
    ASSERT_TRUE(ZvTest::CopyFileTo(original, folder.Path() + L"zvsecond.dll"));

    HMODULE library = LoadLibraryW((folder.Path() + L"zvquorelUI.dll").c_str());
    ASSERT_NE(library, nullptr);
    HMODULE second = LoadLibraryW((folder.Path() + L"zvsecond.dll").c_str());
    ASSERT_NE(second, nullptr);

    const wchar_t* parts[] = {L"RegValuesMappedFile", L"ExtMonitorMappedFile"};
    for (const wchar_t* part : parts)
    {
        BlockProbe own(BlockName(L"zvquorelUI", part));
        BlockProbe other(BlockName(L"zvsecond", part));
        EXPECT_EQ(own.AttachCount(), 3) << part;
        EXPECT_EQ(other.AttachCount(), 3) << part;
        EXPECT_NE(own.Contents(), other.Contents());
    }
    for (const wchar_t* mutex : {L"RegValuesLock", L"ExtMonitorLock"})
    {
        OVUtils::CUniqueHandle handle(
            OpenMutexW(SYNCHRONIZE, FALSE, BlockName(L"zvquorelUI", mutex).c_str()));
        EXPECT_TRUE(handle.IsValid()) << mutex;
    }

    // Unloading one file destroys its blocks only.
    ASSERT_TRUE(FreeLibrary(second));
    for (const wchar_t* part : parts)
    {
        EXPECT_FALSE(BlockProbe(BlockName(L"zvsecond", part)).Exists()) << part;
        EXPECT_EQ(BlockProbe(BlockName(L"zvquorelUI", part)).AttachCount(), 3) << part;
    }
    ASSERT_TRUE(FreeLibrary(library));
    for (const wchar_t* part : parts)
        EXPECT_FALSE(BlockProbe(BlockName(L"zvquorelUI", part)).Exists()) << part;
}

} // namespace
