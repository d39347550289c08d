// The cost of one function scope (entry and exit line) in three cases, each against its floor:
// the bare kernel calls that the logging design requires for the same two lines.
#include "LogBits.h"
#include "LogClock.h"
#include "LogFunction.h"
#include "LogModule.h"
#include "LogSourceFile.h"
#include "Owners.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace OVLogging;

constexpr wchar_t RootKeyPath[] = L"Software\\ZV\\OV\\Logging";
constexpr wchar_t FunctionName[] = L"Bench::CBench::Scope";
constexpr int FunctionLine = 42;
constexpr int ScopesPerSample = 10;
constexpr int Samples = 200;
constexpr int WarmUpScopes = 50;
constexpr DWORD MutexWaitMs = 50;
// No registry poll falls inside a measurement.
constexpr DWORD PollSeconds = 3600;
constexpr std::uint32_t FileOptions = Option::ProcessId | Option::ThreadId;

void SetRootDword(const wchar_t* name, DWORD value)
{
    OVUtils::CUniqueRegKey key;
    RegCreateKeyExW(HKEY_CURRENT_USER, RootKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                    key.Put(), nullptr);
    RegSetValueExW(key.Get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                   sizeof value);
}

void SetRootText(const wchar_t* name, const std::wstring& text)
{
    OVUtils::CUniqueRegKey key;
    RegCreateKeyExW(HKEY_CURRENT_USER, RootKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                    key.Put(), nullptr);
    RegSetValueExW(key.Get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

void DeleteRoot()
{
    RegDeleteTreeW(HKEY_CURRENT_USER, RootKeyPath);
    RegDeleteKeyW(HKEY_CURRENT_USER, RootKeyPath);
}

// Microseconds per scope of one sample.
double TimeSample(const std::function<void()>& scope)
{
    const std::int64_t start = ReadPerformanceCounter();
    for (int count = 0; count < ScopesPerSample; ++count)
        scope();
    return static_cast<double>(GetElapsedMicroseconds(start)) / ScopesPerSample;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Result
{
    double scope;
    double floor;
};

// Case and floor samples alternate, so that both see the same machine.
Result Measure(const std::function<void()>& scope, const std::function<void()>& floor)
{
    for (int count = 0; count < WarmUpScopes; ++count)
    {
        scope();
        floor();
    }
    std::vector<double> scopeSamples;
    std::vector<double> floorSamples;
    for (int sample = 0; sample < Samples; ++sample)
    {
        if (sample % 2 == 0)
        {
            scopeSamples.push_back(TimeSample(scope));
            floorSamples.push_back(TimeSample(floor));
        }
        else
        {
            floorSamples.push_back(TimeSample(floor));
            scopeSamples.push_back(TimeSample(scope));
        }
    }
    return {Median(scopeSamples), Median(floorSamples)};
}

// What every line holds at the least: the module's critical section and the settings mutex.
class LineLocks
{
public:
    LineLocks() : m_mutex(CreateMutexW(nullptr, FALSE, L"BenchFloorLock"))
    {
        InitializeCriticalSection(&m_section);
    }
    ~LineLocks() { DeleteCriticalSection(&m_section); }

    template <class Work> void Line(Work work)
    {
        EnterCriticalSection(&m_section);
        WaitForSingleObject(m_mutex.Get(), MutexWaitMs);
        work();
        ReleaseMutex(m_mutex.Get());
        LeaveCriticalSection(&m_section);
    }

private:
    CRITICAL_SECTION m_section;
    OVUtils::CUniqueHandle m_mutex;
};

void FailingRootOpen()
{
    OVUtils::CUniqueRegKey key;
    RegOpenKeyExW(HKEY_CURRENT_USER, RootKeyPath, 0, KEY_READ, key.Put());
}

// The open, append and close of one line, written as the log writer writes it.
void AppendLine(const std::wstring& path, const std::wstring& prefix, const std::wstring& text)
{
    OVUtils::CUniqueHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
    SetFilePointer(file.Get(), 0, nullptr, FILE_END);
    DWORD written = 0;
    WriteFile(file.Get(), prefix.c_str(), static_cast<DWORD>(prefix.size() * 2), &written, nullptr);
    WriteFile(file.Get(), text.c_str(), static_cast<DWORD>(text.size() * 2), &written, nullptr);
    WriteFile(file.Get(), L"\r\n", 4, &written, nullptr);
}

std::unique_ptr<CLogModule> MakeModule()
{
    return std::make_unique<CLogModule>("Bench", L"Dec 26 2026", L"12:00:00", nullptr, PollSeconds);
}

void Report(const char* name, const Result& result)
{
    std::printf("%-28s %10.1f %10.1f %8.2f\n", name, result.scope, result.floor,
                result.scope / result.floor);
}

std::wstring TempFolder()
{
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    return temp;
}

// The measured unit: one function scope, its entry line and its exit line.
std::function<void()> ScopeOf(CLogModule& module, CLogSourceFile& sourceFile)
{
    return [&] { CLogFunction scope(&module, &sourceFile, FunctionName, FunctionLine, 0, false); };
}

Result MeasureKeyMissing(CLogSourceFile& sourceFile, LineLocks& locks)
{
    DeleteRoot();
    auto module = MakeModule();
    return Measure(ScopeOf(*module, sourceFile),
                   [&]
                   {
                       locks.Line(FailingRootOpen);
                       locks.Line(FailingRootOpen);
                   });
}

Result MeasureFilteredOut(CLogSourceFile& sourceFile, LineLocks& locks)
{
    // Only error lines pass; one of them has opened the settings, so no line reads the
    // registry.
    SetRootDword(L"LogCategories", Category::Error);
    SetRootDword(L"LogParmsPollTime", PollSeconds);
    auto module = MakeModule();
    {
        CLogFunction opening(module.get(), &sourceFile, FunctionName, FunctionLine, 0, false);
        opening.LogFormattedString(Category::Error, FunctionLine, L"settings opened");
    }
    return Measure(ScopeOf(*module, sourceFile),
                   [&]
                   {
                       locks.Line([] {});
                       locks.Line([] {});
                   });
}

Result MeasureWritten(CLogSourceFile& sourceFile, LineLocks& locks)
{
    const std::wstring scopeFile = TempFolder() + L"zvbench-scope.log";
    DeleteFileW(scopeFile.c_str());
    SetRootDword(L"LogCategories", 0xFFFF);
    SetRootDword(L"LogOptions", FileOptions);
    SetRootText(L"LogFileName", scopeFile);
    auto module = MakeModule();
    // The first line prepares the file.
    ScopeOf(*module, sourceFile)();
    // The floor's file is spelt like the record's path (the configured name lower-cased):
    // under Wine a spelling other than the disk's costs a folder search at every open.
    std::wstring floorFile = module->Settings->LogFile->Path;
    floorFile.replace(floorFile.rfind(L"scope"), 5, L"floor");
    DeleteFileW(floorFile.c_str());
    std::wstring entryPrefix;
    std::wstring exitPrefix;
    module->BuildLinePrefix(FileOptions, Category::FunctionEntry, FunctionLine, entryPrefix);
    module->BuildLinePrefix(FileOptions, Category::FunctionExit, 0, exitPrefix);
    const std::wstring text = L"CBench::Scope";
    const Result result = Measure(ScopeOf(*module, sourceFile),
                                  [&]
                                  {
                                      locks.Line([&] { AppendLine(floorFile, entryPrefix, text); });
                                      locks.Line([&] { AppendLine(floorFile, exitPrefix, text); });
                                  });
    DeleteFileW(scopeFile.c_str());
    DeleteFileW(floorFile.c_str());
    return result;
}

} // namespace

int main()
{
    CLogSourceFile sourceFile(L".\\Bench.cpp");
    LineLocks locks;
    std::printf("median microseconds per function scope (entry and exit line), %d samples of "
                "%d scopes\n",
                Samples, ScopesPerSample);
    std::printf("%-28s %10s %10s %8s\n", "case", "scope", "floor", "ratio");
    Report("logging key missing", MeasureKeyMissing(sourceFile, locks));
    Report("lines filtered out", MeasureFilteredOut(sourceFile, locks));
    Report("lines written to a file", MeasureWritten(sourceFile, locks));
    std::printf("floors: critical section, mutex wait and release per line; with the failing "
                "registry open, or the open, append and close of the same bytes\n");
    DeleteRoot();
    return 0;
}
