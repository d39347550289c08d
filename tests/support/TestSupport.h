#pragma once
// Helpers shared by the test programs and their probes.
#include <windows.h>

#include <string>

namespace ZvTest
{

struct ProcessResult
{
    bool started = false;
    bool finished = false;
    DWORD exitCode = 0;
    std::wstring output; // standard output and error, decoded from UTF-8
};

// Starts a program with exactly the given command line and waits for it.
ProcessResult RunProcess(const std::wstring& application, const std::wstring& commandLine,
                         DWORD timeoutMs = 60000, const std::wstring& currentFolder = L"");

// Folder of the running program, with a trailing backslash.
std::wstring ProgramFolder();

// Full path of a program or library built beside the running program.
std::wstring BesideProgram(const std::wstring& fileName);

// Writes text as UTF-8 to standard output; probes report through this.
void WriteOutput(const std::wstring& text);

std::string ToUtf8(const std::wstring& text);
std::wstring FromUtf8(const std::string& text);

// Removes a registry key and everything below it; a missing key is fine.
void DeleteRegistryTree(HKEY root, const std::wstring& path, REGSAM view = 0);

// Writes a REG_DWORD value into an open key.
void SetRegistryNumber(HKEY key, const wchar_t* name, DWORD number);

// A fresh folder under the temporary folder, removed with everything in it on destruction.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // With a trailing backslash.
    const std::wstring& Path() const { return m_path; }

private:
    std::wstring m_path;
};

void DeleteFolderTree(const std::wstring& folder);
bool CopyFileTo(const std::wstring& source, const std::wstring& target);

} // namespace ZvTest
