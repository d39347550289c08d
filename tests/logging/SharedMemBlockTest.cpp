#include "HandleWaits.h"
#include "RegValues.h"
#include "SharedMemBlock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

namespace
{

using OVLogging::CSharedContentsKind;
using OVLogging::CSharedMemBlock;
using OVLogging::CSharedMemBlockBase;

// Contents that count how often they are made and destroyed.
int g_created = 0;
int g_destroyed = 0;
const CSharedContentsKind CountedKind = {[]
                                         {
                                             ++g_created;
                                             return new CSharedMemBlockBase;
                                         },
                                         [](CSharedMemBlockBase* contents)
                                         {
                                             ++g_destroyed;
                                             delete contents;
                                         }};

std::wstring ProcessName(const wchar_t* part)
{
    return L"logging_block_tests[" + std::to_wstring(GetCurrentProcessId()) + L"]" + part;
}

bool MappingExists(const std::wstring& name)
{
    OVUtils::CUniqueHandle mapping(OpenFileMappingW(FILE_MAP_READ, FALSE, name.c_str()));
    return mapping.IsValid();
}

// Holds a block's mutex on its own thread until told to let go.
class MutexHolder
{
public:
    explicit MutexHolder(const std::wstring& name)
        : m_taken(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          m_letGo(CreateEventW(nullptr, TRUE, FALSE, nullptr))
    {
        m_thread = std::thread(
            [this, name]
            {
                OVUtils::CUniqueHandle mutex(CreateMutexW(nullptr, FALSE, name.c_str()));
                WaitForSingleObject(mutex.Get(), INFINITE);
                SetEvent(m_taken.Get());
                WaitForSingleObject(m_letGo.Get(), INFINITE);
                ReleaseMutex(mutex.Get());
            });
        WaitForSingleObject(m_taken.Get(), INFINITE);
    }
    ~MutexHolder() { LetGo(); }
    void LetGo()
    {
        SetEvent(m_letGo.Get());
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    OVUtils::CUniqueHandle m_taken;
    OVUtils::CUniqueHandle m_letGo;
    std::thread m_thread;
};

// Every case starts from uncounted contents, also when the cases share one process.
class SharedMemBlockTest : public testing::Test
{
protected:
    void SetUp() override { g_created = g_destroyed = 0; }
};

TEST(SharedObjectName, IsLibraryNameProcessIdAndPart)
{
    EXPECT_EQ(OVLogging::GetSharedObjectName(L"RegValues"), ProcessName(L"RegValues"));
    EXPECT_EQ(OVLogging::GetSharedObjectName(L"ExtMonitor"), ProcessName(L"ExtMonitor"));
}

TEST_F(SharedMemBlockTest, ContentsAreMadeByTheFirstAndDestroyedByTheLastModule)
{
    CSharedMemBlock blocks[3];
    CSharedMemBlockBase* first = blocks[0].Open(L"Counted", CountedKind);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(blocks[1].Open(L"Counted", CountedKind), first);
    EXPECT_EQ(blocks[2].Open(L"Counted", CountedKind), first);
    EXPECT_EQ(first->AttachCount, 3);
    EXPECT_EQ(g_created, 1);
    EXPECT_TRUE(MappingExists(ProcessName(L"CountedMappedFile")));
    // Each handle set has a view of its own, but all reach the same contents.
    EXPECT_NE(blocks[0].View, blocks[1].View);

    blocks[2].Detach();
    blocks[1].Detach();
    EXPECT_EQ(first->AttachCount, 1);
    EXPECT_EQ(g_destroyed, 0);
    EXPECT_FALSE(blocks[1].IsAttached());
    EXPECT_EQ(blocks[1].Lock(), nullptr);

    blocks[0].Detach();
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_FALSE(MappingExists(ProcessName(L"CountedMappedFile")));

    // Loaded again, the block is made afresh.
    CSharedMemBlock again;
    ASSERT_NE(again.Open(L"Counted", CountedKind), nullptr);
    EXPECT_EQ(again.Contents()->AttachCount, 1);
    EXPECT_EQ(g_created, 2);
    again.Detach();
    for (CSharedMemBlock& block : blocks)
        block.Close();
}

TEST_F(SharedMemBlockTest, RegValuesStartEmpty)
{
    CSharedMemBlock block;
    auto* contents =
        static_cast<OVLogging::CRegValues*>(block.Open(L"RegValues", OVLogging::CRegValues::Kind));
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->AttachCount, 1);
    EXPECT_EQ(contents->LastPollTick, 0u);
    EXPECT_TRUE(contents->DefaultIndentation.empty());
    EXPECT_TRUE(contents->SourceFileSettings.empty());
    EXPECT_TRUE(contents->LogFiles.empty());
    contents->LogFiles.push_back(std::make_unique<OVLogging::CLogFile>());
    contents->SourceFileSettings[L"a.cpp"] = std::make_unique<OVLogging::CLogSettings>();
    contents->SourceFileSettings[L"a.cpp"]->LogFile = contents->LogFiles[0].get();
    block.Detach();
    EXPECT_FALSE(MappingExists(ProcessName(L"RegValuesMappedFile")));
}

TEST_F(SharedMemBlockTest, LockHeldElsewhereDropsInsteadOfWaiting)
{
    CSharedMemBlock block;
    ASSERT_NE(block.Open(L"Counted", CountedKind), nullptr);
    {
        // If Lock waited for the holder, this case would never end: the holder lets go only
        // after Lock has returned.
        MutexHolder holder(ProcessName(L"CountedLock"));
        EXPECT_EQ(block.Lock(), nullptr);
        EXPECT_EQ(block.Held, 0);
    }
    EXPECT_NE(block.Lock(), nullptr);
    EXPECT_EQ(block.Held, 1);
    // Held: a second Lock of the same line does not wait again.
    EXPECT_NE(block.Lock(), nullptr);
    block.Release();
    EXPECT_EQ(block.Held, 0);
    block.Detach();
    block.Close();
}

TEST_F(SharedMemBlockTest, AbandonedMutexDoesNotSilenceTheBlock)
{
    CSharedMemBlock block;
    CSharedMemBlock other;
    ASSERT_NE(block.Open(L"Counted", CountedKind), nullptr);
    ASSERT_NE(other.Open(L"Counted", CountedKind), nullptr);
    std::thread(
        []
        {
            HANDLE mutex = CreateMutexW(nullptr, FALSE, ProcessName(L"CountedLock").c_str());
            WaitForSingleObject(mutex, INFINITE);
            CloseHandle(mutex); // the thread ends without releasing it
        })
        .join();

    EXPECT_NE(block.Lock(), nullptr);
    block.Release();
    // Released properly, so every other module gets it too.
    EXPECT_NE(other.Lock(), nullptr);
    other.Release();
    other.Detach();
    block.Detach();
    EXPECT_EQ(g_destroyed, 1);
}

TEST_F(SharedMemBlockTest, FailedWaitsLeaveTheBlockAsItWas)
{
    CSharedMemBlock attached;
    ASSERT_NE(attached.Open(L"Counted", CountedKind), nullptr);
    {
        MutexHolder holder(ProcessName(L"CountedLock"));
        CSharedMemBlock late;
        EXPECT_EQ(late.Open(L"Counted", CountedKind), nullptr);
        EXPECT_FALSE(late.IsAttached());
        EXPECT_EQ(late.Lock(), nullptr);

        attached.Detach(); // cannot take the mutex: stays attached
        EXPECT_TRUE(attached.IsAttached());
        EXPECT_EQ(attached.Contents()->AttachCount, 1);
    }
    attached.Detach();
    EXPECT_FALSE(attached.IsAttached());
    EXPECT_EQ(g_destroyed, 1);
}

// The holder keeps the mutex until the unattached block's calls have returned; the waits are
// counted, not timed.
TEST_F(SharedMemBlockTest, UnattachedBlockNeverWaits)
{
    CSharedMemBlock attached;
    ASSERT_NE(attached.Open(L"Counted", CountedKind), nullptr);
    {
        MutexHolder holder(ProcessName(L"CountedLock"));
        CSharedMemBlock late;
        ASSERT_EQ(late.Open(L"Counted", CountedKind), nullptr);
        ASSERT_TRUE(late.Mutex.IsValid());
        {
            ZvLoggingTest::HandleWaits waits(late.Mutex.Get());
            ASSERT_TRUE(waits.Applied());
            EXPECT_EQ(late.Lock(), nullptr);
            late.Release();
            late.Detach();
            EXPECT_EQ(waits.Count(), 0);
        }
        // The count sees a wait where there is one: the attached block tries and gives up.
        ZvLoggingTest::HandleWaits waits(attached.Mutex.Get());
        EXPECT_EQ(attached.Lock(), nullptr);
        EXPECT_EQ(waits.Count(), 1);
    }
    attached.Detach();

    CSharedMemBlock never;
    EXPECT_EQ(never.Lock(), nullptr);
    never.Release();
    never.Detach();
    never.Close();
}

} // namespace
