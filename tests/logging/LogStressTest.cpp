#include "LineLoggingFixture.h"
#include "LogBits.h"
#include "LogClock.h"
#include "Owners.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace OVLogging;
using ZvLoggingTest::LineLogging;

constexpr int ThreadCount = 8;
constexpr DWORD RunMs = 3000;
// A line whose settings lookup cannot take the lock within 50 ms is dropped; a call that lost
// a line has therefore waited at least this long.
constexpr std::int64_t DropWaitMicroseconds = 45000;

using ScopeFunction = void (*)(int module, int thread, int sequence);

struct ThreadRecord
{
    DWORD threadId = 0;
    int calls = 0;
    // The sequence numbers of calls slow enough to have lost a line.
    std::set<int> slowCalls;
};

void RunThread(ScopeFunction logScope, int thread, ThreadRecord& record)
{
    record.threadId = GetCurrentThreadId();
    const DWORD start = GetTickCount();
    for (int sequence = 0; GetTickCount() - start < RunMs; ++sequence)
    {
        const std::int64_t before = ReadPerformanceCounter();
        logScope(sequence % 3, thread, sequence);
        if (GetElapsedMicroseconds(before) >= DropWaitMicroseconds)
            record.slowCalls.insert(sequence);
        record.calls = sequence + 1;
    }
}

struct FoundLines
{
    std::set<int> entries;
    std::set<int> messages;
    int exits = 0;
};

using StressLines = LineLogging;

TEST_F(StressLines, EightThreadsThroughThreeModulesIntoOneFile)
{
    Configure(0xFFFF | Category::EntryParameters, Option::ProcessId | Option::ThreadId);
    const std::wstring libraryPath = ZvTest::BesideProgram(L"zvlogstress.dll");
    HMODULE library = LoadLibraryW(libraryPath.c_str());
    ASSERT_NE(library, nullptr);
    auto logScope = reinterpret_cast<ScopeFunction>(
        reinterpret_cast<void*>(GetProcAddress(library, "StressLogScope")));
    ASSERT_NE(logScope, nullptr);

    std::vector<ThreadRecord> records(ThreadCount);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < ThreadCount; ++thread)
        threads.emplace_back(RunThread, logScope, thread, std::ref(records[thread]));
    for (std::thread& thread : threads)
        thread.join();

    ASSERT_TRUE(FreeLibrary(library));
    // The unload destroyed the blocks and left the file free.
    const std::wstring block = L"zvlogstress[" + std::to_wstring(GetCurrentProcessId()) + L"]";
    for (const wchar_t* part : {L"RegValuesMappedFile", L"ExtMonitorMappedFile"})
    {
        OVUtils::CUniqueHandle mapping(
            OpenFileMappingW(FILE_MAP_READ, FALSE, (block + part).c_str()));
        EXPECT_FALSE(mapping.IsValid()) << part;
    }
    OVUtils::CUniqueHandle exclusive(
        CreateFileW(m_logPath.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_TRUE(exclusive.IsValid());
    exclusive.Reset();

    const std::wstring log = Log();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.substr(log.size() - 2), L"\r\n");
    const std::wstring prefix =
        L"\\[" + std::to_wstring(GetCurrentProcessId()) + LR"(\] \{tid: 0x([0-9A-F]{4,})\} )";
    const std::wregex entry(prefix + LR"(\(->\) \(IP\) CStress::LogScope, T(\d) S(\d+))");
    const std::wregex message(prefix + LR"(\(I0\) T(\d) S(\d+) M(\d))");
    const std::wregex exit(prefix + LR"(\(<-\) CStress::LogScope)");
    std::map<DWORD, FoundLines> found;
    int malformed = 0;
    for (std::size_t start = 0; start < log.size();)
    {
        const std::size_t end = log.find(L"\r\n", start);
        ASSERT_NE(end, std::wstring::npos);
        const std::wstring line = log.substr(start, end - start);
        start = end + 2;
        std::wsmatch match;
        if (std::regex_match(line, match, entry))
            found[std::stoul(match[1], nullptr, 16)].entries.insert(std::stoi(match[3]));
        else if (std::regex_match(line, match, message))
        {
            found[std::stoul(match[1], nullptr, 16)].messages.insert(std::stoi(match[3]));
            EXPECT_EQ(std::stoi(match[4]), std::stoi(match[3]) % 3) << line;
        }
        else if (std::regex_match(line, match, exit))
            ++found[std::stoul(match[1], nullptr, 16)].exits;
        else if (++malformed <= 5)
            ADD_FAILURE() << "malformed line: " << std::string(line.begin(), line.end());
    }
    EXPECT_EQ(malformed, 0);

    int totalCalls = 0;
    int lostLines = 0;
    for (int thread = 0; thread < ThreadCount; ++thread)
    {
        const ThreadRecord& record = records[thread];
        const FoundLines& lines = found[record.threadId];
        totalCalls += record.calls;
        int lostExits = record.calls - lines.exits;
        for (int sequence = 0; sequence < record.calls; ++sequence)
        {
            const int lost =
                (lines.entries.count(sequence) ? 0 : 1) + (lines.messages.count(sequence) ? 0 : 1);
            lostLines += lost;
            if (lost != 0)
            {
                EXPECT_TRUE(record.slowCalls.count(sequence)) << thread << " " << sequence;
            }
        }
        lostLines += lostExits;
        EXPECT_GE(lostExits, 0);
        EXPECT_LE(lostExits, static_cast<int>(record.slowCalls.size())) << thread;
    }
    EXPECT_GT(totalCalls, ThreadCount);
    std::printf("%d scopes on %d threads, %d of %d lines lost to the 50 ms rule\n", totalCalls,
                ThreadCount, lostLines, totalCalls * 3);
}

} // namespace
