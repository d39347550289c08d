// The log lines of the utility library's logged functions. The settings sit in the module key
// "Utils" only, and every source file's sub-key sends its lines to a file of its own: a line
// in the right file proves the module and the source-file object it was written through.
#include "ConnectionUtils.h"
#include "ImportPatch.h"
#include "LineLoggingFixture.h"
#include "LogBits.h"
#include "PathUtils.h"
#include "ShutdownHelper.h"
#include "SxSConfig.h"
#include "UIHelper.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace OVLogging;
using ZvLoggingTest::ExecutableKey;
using ZvLoggingTest::ReadLogFile;

const std::wstring ModuleKey = ExecutableKey() + L"\\Utils";
const wchar_t ModuleLogName[] = L"utils";
const wchar_t* const SourceFileNames[] = {L"connectionutils.cpp", L"pathutils.cpp", L"uihelper.cpp",
                                          L"shutdownhelper.cpp", L"sxsconfig.cpp"};

const std::uint32_t Categories = Category::Error | Category::Information | Category::FunctionEntry |
                                 Category::FunctionExit | Category::EntryParameters |
                                 Category::ReturnValue | Category::ErrorText;
// Every column of the prefix.
const std::uint32_t Options = Option::Date | Option::Time | Option::CounterAndLineNumber |
                              Option::Delay | Option::ProcessId | Option::ThreadId;
// Date, time, counter and delay vary from run to run.
const std::wregex
    VaryingColumns(LR"((\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} \d{10} \(\d{6,} ms\) )(.*))");

// A caller's last error that has no system text, so the error-text line shows none of it.
const DWORD CallerError = 0x20001234;

// A line as its source writes it: the line number (0 for none) and what follows the columns.
struct Line
{
    int number;
    std::wstring text;
};

struct Outcome
{
    DWORD lastError = 0;
    DWORD expectedLastError = CallerError;
    // Source-file name to the lines of its log file.
    std::map<std::wstring, std::vector<Line>> lines;
};

// The process-id, thread-id and line-number columns, then the text.
std::wstring ExactPart(const Line& line)
{
    std::wostringstream text;
    text << L"[" << GetCurrentProcessId() << L"] {tid: 0x" << std::hex << std::uppercase
         << std::setw(4) << std::setfill(L'0') << GetCurrentThreadId() << L"} " << std::dec;
    if (line.number == 0)
        text << L"      ";
    else
        text << std::setw(4) << line.number << L": ";
    return text.str() + line.text;
}

// The lines of a log file without their varying columns; a line without them is kept whole.
std::vector<std::wstring> ExactParts(const std::wstring& log)
{
    std::vector<std::wstring> parts;
    for (const std::wstring& line : ZvLoggingTest::Lines(log))
    {
        std::wsmatch match;
        parts.push_back(std::regex_match(line, match, VaryingColumns) ? match[2].str()
                                                                      : L"(no columns) " + line);
    }
    return parts;
}

std::wstring ExecutableFolder()
{
    std::wstring folder = ZvTest::ProgramFolder();
    folder.pop_back();
    return folder;
}

std::vector<Line> PathOfExecutableLines()
{
    return {{263, L"(->) CPathUtils::GetPathOfExecutable"},
            {163, L"(->) CPathUtils::StripFilename"},
            {0, L"(<-) CPathUtils::StripFilename"},
            {281, L"(I7) GetPathOfExecutable: wstrResult = " + ExecutableFolder()},
            {0, L"(<-) CPathUtils::GetPathOfExecutable"}};
}

// Stand-ins for the platform calls of the logged functions: they forward to the platform and
// then leave a last error of their own, so what the caller sees afterwards tells whether the
// logging after the call kept it.
struct PlatformCall
{
    const char* name;
    DWORD errorLeft;
    // The last error on entry to the first call, which the logging before it must have kept.
    DWORD errorOnEntry = 0;
    int calls = 0;

    template <typename Function> Function Platform() const
    {
        return reinterpret_cast<Function>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name)));
    }
    void Enter()
    {
        if (calls++ == 0)
            errorOnEntry = GetLastError();
    }
};

PlatformCall g_moduleFileName{"GetModuleFileNameW", 0x20000001};
PlatformCall g_profileString{"GetPrivateProfileStringW", 0x20000002};

DWORD WINAPI StandInGetModuleFileNameW(HMODULE module, LPWSTR path, DWORD size)
{
    g_moduleFileName.Enter();
    const DWORD length =
        g_moduleFileName.Platform<decltype(&GetModuleFileNameW)>()(module, path, size);
    SetLastError(g_moduleFileName.errorLeft);
    return length;
}

DWORD WINAPI StandInGetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR fallback,
                                             LPWSTR value, DWORD size, LPCWSTR file)
{
    g_profileString.Enter();
    const DWORD length = g_profileString.Platform<decltype(&GetPrivateProfileStringW)>()(
        section, key, fallback, value, size, file);
    SetLastError(g_profileString.errorLeft);
    return length;
}

ZvTest::ImportPatch StandIn(const char* function, void* standIn)
{
    return ZvTest::ImportPatch(GetModuleHandleW(nullptr), "kernel32.dll", function, standIn);
}

// WinINet's answer, given by the case.
BOOL g_connected = FALSE;
DWORD g_connectionFlags = 0;
DWORD g_connectionError = 0;

BOOL WINAPI FakeInternetGetConnectedState(LPDWORD flags, DWORD)
{
    *flags = g_connectionFlags;
    if (!g_connected)
        SetLastError(g_connectionError);
    return g_connected;
}

Outcome ConnectionCheck(BOOL connected, DWORD flags)
{
    ZvTest::ImportPatch patch(GetModuleHandleW(nullptr), "wininet.dll", "InternetGetConnectedState",
                              reinterpret_cast<void*>(&FakeInternetGetConnectedState));
    EXPECT_TRUE(patch.Applied());
    g_connected = connected;
    g_connectionFlags = flags;
    g_connectionError = ERROR_NOT_CONNECTED;
    DWORD state = 0;
    Outcome outcome;
    SetLastError(CallerError);
    EXPECT_EQ(OVUtils::CConnectionUtils::IsConnectionLive(state), connected != FALSE);
    outcome.lastError = GetLastError();
    return outcome;
}

Outcome Connected()
{
    Outcome outcome = ConnectionCheck(TRUE, 0x12);
    outcome.lines[L"connectionutils.cpp"] = {
        {59, L"(->) CConnectionUtils::IsConnectionLive"},
        {75, L"(I0) IsConnectionLive - Internet looks connected, ConnectionState = 0x12"},
        {109, L"(I0) IsConnectionLive - ConnectionState is: INTERNET_CONNECTION_LAN "
              L"INTERNET_RAS_INSTALLED "},
        {0, L"(<-) CConnectionUtils::IsConnectionLive"}};
    return outcome;
}

Outcome NotConnected()
{
    Outcome outcome = ConnectionCheck(FALSE, 0x60);
    // The caller sees what WinINet left, as the error line does.
    outcome.expectedLastError = ERROR_NOT_CONNECTED;
    outcome.lines[L"connectionutils.cpp"] = {
        {59, L"(->) CConnectionUtils::IsConnectionLive"},
        {70, L"(##) IsConnectionLive - Internet does NOT look connected, ConnectionState = 0x60, "
             L"last error = 2250"},
        {109, L"(I0) IsConnectionLive - ConnectionState is: INTERNET_CONNECTION_CONFIGURED "
              L"INTERNET_CONNECTION_OFFLINE "},
        {0, L"(<-) CConnectionUtils::IsConnectionLive"}};
    return outcome;
}

Outcome StripFilename()
{
    Outcome outcome;
    SetLastError(CallerError);
    EXPECT_EQ(OVUtils::CPathUtils::StripFilename(L"C:\\dir\\file.exe"), L"C:\\dir");
    outcome.lastError = GetLastError();
    outcome.lines[L"pathutils.cpp"] = {{163, L"(->) CPathUtils::StripFilename"},
                                       {0, L"(<-) CPathUtils::StripFilename"}};
    return outcome;
}

Outcome GetPathOfExecutable()
{
    const ZvTest::ImportPatch patch =
        StandIn("GetModuleFileNameW", reinterpret_cast<void*>(&StandInGetModuleFileNameW));
    EXPECT_TRUE(patch.Applied());
    Outcome outcome;
    SetLastError(CallerError);
    OVUtils::CPathUtils::GetPathOfExecutable();
    outcome.lastError = GetLastError();
    EXPECT_EQ(g_moduleFileName.errorOnEntry, CallerError);
    outcome.expectedLastError = g_moduleFileName.errorLeft;
    outcome.lines[L"pathutils.cpp"] = PathOfExecutableLines();
    return outcome;
}

Outcome GetUIFlags()
{
    Outcome outcome;
    bool on = true;
    bool usePseudoStrings = true;
    LANGID language = 0x0409;
    SetLastError(CallerError);
    OVUtils::CUIHelper::GetUIFlags(on, usePseudoStrings, language);
    outcome.lastError = GetLastError();
    outcome.lines[L"uihelper.cpp"] = {{128, L"(->) CUIHelper::GetUIFlags"},
                                      {0, L"(<-) CUIHelper::GetUIFlags"}};
    return outcome;
}

Outcome GetWmShutdownMessage()
{
    Outcome outcome;
    SetLastError(CallerError);
    const UINT message = OVUtils::CShutdownHelper::GetWmShutdownMessage(L"Model K7 Deluxe");
    outcome.lastError = GetLastError();
    EXPECT_NE(message, 0u);
    std::wostringstream errorText;
    errorText << L"(**) [Err: 0x" << std::hex << std::uppercase << std::setw(8)
              << std::setfill(L'0') << message << L"] ";
    outcome.lines[L"shutdownhelper.cpp"] = {
        {42, L"(->) (IP) CShutdownHelper::GetWmShutdownMessage, "
             L"GetWmShutdownMessage(Model K7 Deluxe)"},
        {0, L"Return: " + std::to_wstring(message)},
        {0, L"(<-) CShutdownHelper::GetWmShutdownMessage"},
        // The message number becomes the scope's result code, which is taken for an error.
        {0, errorText.str()}};
    return outcome;
}

// The ini file's scope finds the root through the path functions on its first call; then the
// model name is read.
Outcome GetIniFile()
{
    const ZvTest::ImportPatch moduleFileName =
        StandIn("GetModuleFileNameW", reinterpret_cast<void*>(&StandInGetModuleFileNameW));
    const ZvTest::ImportPatch profileString = StandIn(
        "GetPrivateProfileStringW", reinterpret_cast<void*>(&StandInGetPrivateProfileStringW));
    EXPECT_TRUE(moduleFileName.Applied() && profileString.Applied());
    Outcome outcome;
    SetLastError(CallerError);
    OVUtils::CSxSConfig::GetModelName();
    outcome.lastError = GetLastError();
    EXPECT_EQ(g_moduleFileName.errorOnEntry, CallerError);
    EXPECT_EQ(g_profileString.errorOnEntry, g_moduleFileName.errorLeft);
    outcome.expectedLastError = g_profileString.errorLeft;
    outcome.lines[L"sxsconfig.cpp"] = {{184, L"(->) CSxSConfig::_GetIniFile"},
                                       {0, L"(<-) CSxSConfig::_GetIniFile"}};
    std::vector<Line> paths = PathOfExecutableLines();
    paths.push_back({163, L"(->) CPathUtils::StripFilename"});
    paths.push_back({0, L"(<-) CPathUtils::StripFilename"});
    outcome.lines[L"pathutils.cpp"] = paths;
    return outcome;
}

class UtilsLogLines : public ZvLoggingTest::LineLogging
{
protected:
    void SetUp() override
    {
        LineLogging::SetUp();
        ZvLoggingTest::SetDword(ModuleKey, L"LogCategories", Categories);
        ZvLoggingTest::SetDword(ModuleKey, L"LogOptions", Options);
        ZvLoggingTest::SetDword(ModuleKey, L"LogInfoDetailLevel", 7);
        ZvLoggingTest::SetText(ModuleKey, L"LogFileName", LogPath(ModuleLogName));
        for (const wchar_t* name : SourceFileNames)
            ZvLoggingTest::SetText(ModuleKey + L"\\" + name, L"LogFileName", LogPath(name));
    }

    // The lines that each source file's log file holds, and the caller's last error afterwards.
    void Check(const Outcome& outcome) const
    {
        EXPECT_EQ(outcome.lastError, outcome.expectedLastError) << "the caller's last error";
        for (const wchar_t* name : SourceFileNames)
        {
            SCOPED_TRACE(testing::Message() << "log file of " << ZvTest::ToUtf8(name));
            const auto expected = outcome.lines.find(name);
            if (expected == outcome.lines.end())
            {
                EXPECT_EQ(ZvLoggingTest::FileSize(LogPath(name)), -1);
                continue;
            }
            std::vector<std::wstring> exactParts;
            for (const Line& line : expected->second)
                exactParts.push_back(ExactPart(line));
            EXPECT_EQ(ExactParts(ReadLogFile(LogPath(name))), exactParts);
        }
        EXPECT_EQ(ZvLoggingTest::FileSize(LogPath(ModuleLogName)), -1)
            << "a line without its source file's settings";
    }

    std::wstring LogPath(const std::wstring& name) const
    {
        return m_folder.Path() + name + L".log";
    }
};

// Each case runs in a process of its own, so every function starts with the library's
// file-scope objects as loading left them.
TEST_F(UtilsLogLines, IsConnectionLiveConnected)
{
    Check(Connected());
}

TEST_F(UtilsLogLines, IsConnectionLiveNotConnected)
{
    Check(NotConnected());
}

TEST_F(UtilsLogLines, StripFilename)
{
    Check(StripFilename());
}

TEST_F(UtilsLogLines, GetPathOfExecutable)
{
    Check(GetPathOfExecutable());
}

TEST_F(UtilsLogLines, GetUIFlags)
{
    Check(GetUIFlags());
}

TEST_F(UtilsLogLines, GetWmShutdownMessage)
{
    Check(GetWmShutdownMessage());
}

TEST_F(UtilsLogLines, GetIniFile)
{
    Check(GetIniFile());
}

} // namespace
