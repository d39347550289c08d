// Parses its own command line and prints what it found, one line each:
//   first=[<first argument>]
//   switch [<name>]=[<value>]        in the order of GetSwitches
// With ZV_PROBE_QUERIES set to names separated by "|", it then asks for each name:
//   has [<name>]=<0 or 1> value=[<value, or <untouched> when the lookup left it alone>]
// With ZV_PROBE_FAILING_ALLOCATIONS set, it instead makes each of the first allocations of a
// parse fail in turn and prints how many process-heap blocks the failed parses left behind:
//   failed=<parses that threw> leaked=<blocks>
#include "CommandLine.h"
#include "TestSupport.h"

#include <cstdlib>
#include <new>
#include <string>

namespace
{

// Counts down the allocations of a parse; the one that reaches zero fails.
int g_allocationsUntilFailure = 0;

std::wstring Environment(const wchar_t* name)
{
    wchar_t value[1024] = {};
    DWORD length = GetEnvironmentVariableW(name, value, 1024);
    return length < 1024 ? std::wstring(value, length) : std::wstring();
}

void PrintParse(const OVUtils::CCommandLine& commandLine)
{
    std::wstring text = L"first=[" + commandLine.GetFirstArgument() + L"]\n";
    for (const auto& [name, value] : commandLine.GetSwitches())
        text += L"switch [" + std::wstring(name.c_str()) + L"]=[" + value + L"]\n";
    ZvTest::WriteOutput(text);
}

void PrintQueries(const OVUtils::CCommandLine& commandLine, const std::wstring& queries)
{
    std::wstring text;
    std::size_t start = 0;
    while (start <= queries.size())
    {
        std::size_t end = queries.find(L'|', start);
        if (end == std::wstring::npos)
            end = queries.size();
        OVUtils::wstring_nocase name(queries.c_str() + start, end - start);
        std::wstring value = L"<untouched>";
        bool found = commandLine.GetSwitchValue(name, value);
        text += L"has [" + std::wstring(name.c_str()) + L"]=" +
                (commandLine.HasSwitch(name) ? L"1" : L"0") + L" value=[" + value + L"]" +
                (found ? L"" : L" not found") + L"\n";
        start = end + 1;
    }
    ZvTest::WriteOutput(text);
}

std::size_t CountBusyHeapBlocks()
{
    HANDLE heap = GetProcessHeap();
    std::size_t busy = 0;
    HeapLock(heap);
    PROCESS_HEAP_ENTRY entry = {};
    while (HeapWalk(heap, &entry))
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
            ++busy;
    HeapUnlock(heap);
    return busy;
}

void PrintLeakAfterFailedParses(int allocationsPerParse)
{
    const int rounds = 50;
    int failed = 0;
    std::size_t before = CountBusyHeapBlocks();
    for (int round = 0; round < rounds; ++round)
    {
        for (int failing = 1; failing <= allocationsPerParse; ++failing)
        {
            g_allocationsUntilFailure = failing;
            try
            {
                OVUtils::CCommandLine commandLine;
            }
            catch (const std::bad_alloc&)
            {
                ++failed;
            }
            g_allocationsUntilFailure = 0;
        }
    }
    std::size_t after = CountBusyHeapBlocks();
    long long leaked = static_cast<long long>(after) - static_cast<long long>(before);
    ZvTest::WriteOutput(L"failed=" + std::to_wstring(failed) + L" leaked=" +
                        std::to_wstring(leaked) + L"\n");
}

} // namespace

void* operator new(std::size_t size)
{
    if (g_allocationsUntilFailure > 0 && --g_allocationsUntilFailure == 0)
        throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

int wmain()
{
    std::wstring failing = Environment(L"ZV_PROBE_FAILING_ALLOCATIONS");
    if (!failing.empty())
    {
        PrintLeakAfterFailedParses(std::stoi(failing));
        return 0;
    }
    OVUtils::CCommandLine commandLine;
    PrintParse(commandLine);
    std::wstring queries = Environment(L"ZV_PROBE_QUERIES");
    if (!queries.empty())
        PrintQueries(commandLine, queries);
    return 0;
}
