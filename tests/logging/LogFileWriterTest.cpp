#include "DebugOutputCapture.h"
#include "FileVersionInfo.h"
#include "LogBits.h"
#include "LogFileText.h"
#include "LogModule.h"
#include "Owners.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <string>

namespace
{

using namespace OVLogging;
using ZvLoggingTest::DebugOutputCapture;
using ZvLoggingTest::FileSize;
using ZvLoggingTest::ReadLogFile;

std::wstring Narrowed(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

std::wstring SystemText(DWORD code)
{
    wchar_t* buffer = nullptr;
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr, code,
                   0x400, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = buffer != nullptr ? buffer : L"";
    LocalFree(buffer);
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, L"\r\n") == 0)
        text.resize(text.size() - 2);
    return text;
}

// A module whose own settings write to one log-file record in a fresh folder.
class FileWriter : public testing::Test
{
protected:
    void SetUp() override
    {
        m_file.Path = m_folder.Path() + L"trace.log";
        m_settings.LogFile = &m_file;
        m_settings.LogCategories = 0xFFFFFFFF & ~Category::Header;
    }

    // A line as the core writes it: prefix from the settings and the category.
    void Line(std::uint32_t category, const wchar_t* text)
    {
        m_module.EmitLine(&m_settings, category, 0, text);
    }

    std::wstring Contents() { return ReadLogFile(m_file.Path); }

    ZvTest::TempFolder m_folder;
    CLogModule m_module{"Test", L"Dec 26 2026", L"09:00:00", nullptr, 30};
    CLogFile m_file;
    CLogSettings& m_settings = *m_module.Settings;
};

TEST_F(FileWriter, LinesAreUtf16WithoutByteOrderMarkAndEmptyTextsHaveNoLineBreak)
{
    m_module.PrepareLogFile(&m_settings);
    EXPECT_FALSE(m_file.NeedsOpen);
    Line(Category::FunctionEntry, L"Entry \u00e9");
    m_file.Indentation = L"  ";
    Line(0, L"inner");
    Line(Category::Error, L"");
    Line(0, nullptr);

    // The last two lines: prefix and indentation, then the indentation alone.
    const std::wstring expected = L"(->) Entry \u00e9\r\n  inner\r\n(##)     ";
    EXPECT_EQ(Contents(), expected);
    EXPECT_EQ(m_file.BytesWritten, expected.size() * 2);
    EXPECT_EQ(FileSize(m_file.Path), static_cast<long long>(expected.size() * 2));
}

TEST_F(FileWriter, BareNameIsCreatedInTheCurrentFolderAndRecordedInFull)
{
    wchar_t previous[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, previous);
    ASSERT_TRUE(SetCurrentDirectoryW(m_folder.Path().c_str()));
    m_file.Path = L"bare.log";
    m_module.PrepareLogFile(&m_settings);
    SetCurrentDirectoryW(previous);

    EXPECT_EQ(FileSize(m_folder.Path() + L"bare.log"), 0);
    EXPECT_EQ(CompareStringOrdinal(m_file.Path.c_str(), -1, (m_folder.Path() + L"bare.log").c_str(),
                                   -1, TRUE),
              CSTR_EQUAL)
        << m_file.Path;
    EXPECT_FALSE(m_file.NeedsOpen);
}

TEST_F(FileWriter, UniqueNameIsANewFileBesideTheConfiguredOne)
{
    m_settings.LogOptions = Option::UniqueName;
    m_file.Path = m_folder.Path() + L"app.log";
    m_module.PrepareLogFile(&m_settings);

    const std::wstring folder = m_file.Path.substr(0, m_file.Path.rfind(L'\\') + 1);
    const std::wstring name = m_file.Path.substr(folder.size());
    EXPECT_EQ(CompareStringOrdinal(folder.c_str(), -1, m_folder.Path().c_str(), -1, TRUE),
              CSTR_EQUAL)
        << m_file.Path;
    EXPECT_EQ(name.compare(0, 3, L"app"), 0) << name;
    EXPECT_NE(name, L"app.log");
    EXPECT_EQ(FileSize(m_file.Path), 0);
    EXPECT_EQ(FileSize(m_folder.Path() + L"app.log"), -1);
}

TEST_F(FileWriter, UniqueBareNameGoesToTheCommonApplicationDataFolder)
{
    m_settings.LogOptions = Option::UniqueName;
    m_file.Path = L"zvunique.log";
    m_module.PrepareLogFile(&m_settings);

    wchar_t common[MAX_PATH];
    ASSERT_EQ(SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, 0, common), S_OK);
    const std::wstring folder = m_file.Path.substr(0, m_file.Path.rfind(L'\\'));
    EXPECT_EQ(CompareStringOrdinal(folder.c_str(), -1, common, -1, TRUE), CSTR_EQUAL)
        << m_file.Path;
    EXPECT_EQ(m_file.Path.compare(folder.size() + 1, 3, L"zvu"), 0) << m_file.Path;
    EXPECT_EQ(FileSize(m_file.Path), 0);
    DeleteFileW(m_file.Path.c_str());
}

TEST_F(FileWriter, CreateAnewTruncatesWhatWasThere)
{
    m_module.PrepareLogFile(&m_settings);
    Line(0, L"old line");
    m_file.NeedsOpen = true;
    m_settings.LogOptions = Option::CreateAnew;
    m_module.PrepareLogFile(&m_settings);
    Line(0, L"new");
    EXPECT_EQ(Contents(), L"new\r\n");
}

// 100 characters and the line break: 204 bytes a line, so the sixth line passes 1024 bytes.
const std::wstring HundredCharacters(100, L'x');

TEST_F(FileWriter, SizeLimitEndsTheFileWithTheLimitLine)
{
    m_settings.LogOptions = 1;
    m_module.PrepareLogFile(&m_settings);
    for (int line = 0; line < 7; ++line)
        Line(0, HundredCharacters.c_str());

    std::wstring expected;
    for (int line = 0; line < 6; ++line)
        expected += HundredCharacters + L"\r\n";
    expected += L"*** FILE SIZE LIMIT REACHED, LOGGING DISABLED FOR Test MODULE ***";
    EXPECT_EQ(Contents(), expected);
    EXPECT_EQ(m_file.BytesWritten, expected.size() * 2);
    EXPECT_FALSE(m_file.NeedsOpen);
}

TEST_F(FileWriter, FileAlreadyOverTheLimitTakesNoLine)
{
    m_module.PrepareLogFile(&m_settings);
    const std::wstring big(600, L'o');
    Line(0, big.c_str());
    m_file.BytesWritten = 0;
    m_settings.LogOptions = 1;
    Line(0, L"dropped");
    EXPECT_EQ(Contents(), big + L"\r\n");
    EXPECT_EQ(m_file.BytesWritten, 0u);
}

TEST_F(FileWriter, SizeLimitWithRollOverStartsANewUniqueFileWithAHeader)
{
    m_settings.LogOptions = Option::RollOver | 2;
    m_settings.LogCategories |= Category::Header;
    m_module.PrepareLogFile(&m_settings);
    const std::wstring first = m_file.Path;
    const std::wstring firstHeader = Contents();
    const std::wstring line(300, L'x');
    for (int count = 0; count < 10 && !m_file.NeedsOpen; ++count)
        Line(0, line.c_str());
    ASSERT_TRUE(m_file.NeedsOpen);
    EXPECT_EQ(m_file.BytesWritten, 0u);
    const std::wstring firstContents = Contents();
    EXPECT_EQ(firstContents.substr(firstContents.size() - 70),
              line.substr(0, 3) +
                  L"\r\n*** FILE SIZE LIMIT REACHED, LOGGING DISABLED FOR Test MODULE ***");

    m_module.PrepareLogFile(&m_settings);
    Line(0, L"next");
    EXPECT_NE(m_file.Path, first);
    EXPECT_EQ(ReadLogFile(first), firstContents);
    const std::wstring second = Contents();
    EXPECT_EQ(second.compare(0, 22, L"(++) Module File Name:"), 0) << second.substr(0, 40);
    EXPECT_EQ(second.size(), firstHeader.size() - first.size() + m_file.Path.size() + 6);
    EXPECT_EQ(second.substr(second.size() - 6), L"next\r\n");
}

TEST_F(FileWriter, LockedFileQueuesTheLineUntilTheNextLineGetsThrough)
{
    m_module.PrepareLogFile(&m_settings);
    Line(0, L"first");
    // The report names the open's error alone, whatever the logged function had left.
    m_module.CallerLastError = ERROR_FILE_NOT_FOUND;
    DebugOutputCapture capture;
    {
        OVUtils::CUniqueHandle lock(
            CreateFileW(m_file.Path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(lock.IsValid());
        const DWORD start = GetTickCount();
        Line(Category::Error, L"queued");
        // The open is tried again for 120 ms before the line is queued.
        EXPECT_GE(GetTickCount() - start, 115u);
        m_file.Indentation = L"  ";
        Line(0, L"");
    }
    EXPECT_EQ(Contents(), L"first\r\n");
    EXPECT_EQ(m_file.BytesWritten, 14u);
    const std::wstring report = L"Unable to open log file:\r\n<" + m_file.Path +
                                L">\r\n[Err: 0x00000020] " + SystemText(ERROR_SHARING_VIOLATION) +
                                L"\r\n";
    EXPECT_EQ(Narrowed(capture.Text()), report + report);

    m_file.Indentation.clear();
    Line(0, L"after");
    EXPECT_EQ(Contents(), L"first\r\n"
                          L"--- Queued Lines Start ---\r\n"
                          L"(##) queued\r\n"
                          L"  \r\n"
                          L"--- Queued Lines End ---\r\n"
                          L"after\r\n");
    EXPECT_EQ(m_file.BytesWritten, Contents().size() * 2);
    EXPECT_TRUE(m_module.QueuedLines.empty());
}

TEST_F(FileWriter, QueueBelongsToTheModuleNotToTheFile)
{
    m_file.Path = m_folder.Path() + L"missing\\trace.log";
    Line(0, L"lost folder");
    CLogFile other;
    other.Path = m_folder.Path() + L"other.log";
    CLogSettings otherSettings = m_settings;
    otherSettings.LogFile = &other;
    m_module.EmitLine(&otherSettings, 0, 0, L"other file");
    EXPECT_EQ(ReadLogFile(other.Path), L"--- Queued Lines Start ---\r\n"
                                       L"lost folder\r\n"
                                       L"--- Queued Lines End ---\r\n"
                                       L"other file\r\n");
}

TEST_F(FileWriter, HeaderHasSixLinesOncePerPreparation)
{
    m_settings.LogCategories |= Category::Header;
    m_settings.LogOptions = Option::ModuleWalk;
    m_module.PrepareLogFile(&m_settings);
    m_module.PrepareLogFile(&m_settings);

    wchar_t exe[MAX_PATH];
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    OVUtils::CFileVersionInfo versionInfo(exe);
    const wchar_t* version = versionInfo.GetFileVersion();
    const std::wstring expected =
        std::wstring(L"(++) Module File Name: ") + exe + L" (" + std::to_wstring(FileSize(exe)) +
        L" bytes)\r\n" + L"(++)     Command Line: " + GetCommandLineW() + L"\r\n" +
        L"(++)     File Version: " + (version != nullptr ? version : L"<no version info>") +
        L"\r\n" + L"(++)       Process ID: [" + std::to_wstring(GetCurrentProcessId()) + L"] \r\n" +
        L"(++)         Built on: Dec 26 2026 09:00:00\r\n" + L"(++)    Log File Name: <" +
        m_file.Path + L">\r\n";
    EXPECT_EQ(Contents(), expected);
}

INT_PTR WriteOwnText(std::uint32_t code, wchar_t* buffer, std::uint32_t capacity)
{
    if (code != 7 || capacity < 10)
        return 0;
    wcscpy(buffer, L"own text");
    return 1;
}

TEST_F(FileWriter, ErrorTextShowsTheCodeAndItsText)
{
    std::wstring text;
    m_module.CallerLastError = 0;
    m_module.FormatErrorText(5, nullptr, text);
    EXPECT_EQ(text, L"[Err: 0x00000005] " + SystemText(5));
    EXPECT_FALSE(SystemText(5).empty());

    // The logged function's own last error is added when it is another one.
    m_module.CallerLastError = ERROR_FILE_NOT_FOUND;
    m_module.FormatErrorText(5, nullptr, text);
    EXPECT_EQ(text, L"[Err: 0x00000005] " + SystemText(5) + L", [GLE: 0x00000002] " +
                        SystemText(ERROR_FILE_NOT_FOUND) + L" ");
    m_module.CallerLastError = 5;
    m_module.FormatErrorText(5, nullptr, text);
    EXPECT_EQ(text, L"[Err: 0x00000005] " + SystemText(5));

    m_module.CallerLastError = 0;
    m_module.FormatErrorText(0xE0001234, nullptr, text);
    EXPECT_EQ(text, L"[Err: 0xE0001234] ");
    m_module.FormatErrorText(7, WriteOwnText, text);
    EXPECT_EQ(text, L"[Err: 0x00000007] own text");
    m_module.FormatErrorText(5, WriteOwnText, text);
    EXPECT_EQ(text, L"[Err: 0x00000005] " + SystemText(5));
}

} // namespace
