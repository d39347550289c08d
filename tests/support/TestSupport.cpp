#include "TestSupport.h"

#include "Owners.h"

#include <vector>

namespace ZvTest
{
namespace
{

// Reads whatever the pipe holds now, without waiting for more.
void ReadAvailable(HANDLE pipe, std::string& data)
{
    char buffer[4096];
    DWORD available = 0;
    while (PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) && available > 0)
    {
        DWORD read = 0;
        if (!ReadFile(pipe, buffer, sizeof buffer, &read, nullptr) || read == 0)
            return;
        data.append(buffer, read);
    }
}

// Collects the output until the process ends. It does not wait for the pipe's end: a process
// that the program started (Wine's desktop process, for one) may hold the pipe open for good.
bool CollectOutput(HANDLE process, HANDLE pipe, DWORD timeoutMs, std::string& data)
{
    const DWORD pollMs = 5;
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;)
    {
        ReadAvailable(pipe, data);
        if (WaitForSingleObject(process, pollMs) == WAIT_OBJECT_0)
        {
            ReadAvailable(pipe, data);
            return true;
        }
        if (GetTickCount64() >= deadline)
            return false;
    }
}

// Under a heavily loaded wineserver a start now and then fails for no reason of the program's
// own; a missing program still fails every attempt.
bool StartProcess(const std::wstring& application, const std::wstring& commandLine,
                  const std::wstring& currentFolder, STARTUPINFOW& startup,
                  PROCESS_INFORMATION& process)
{
    const int attempts = 3;
    const DWORD pauseMs = 200;
    for (int attempt = 0; attempt < attempts; ++attempt)
    {
        std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
        line.push_back(L'\0');
        if (CreateProcessW(application.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                           currentFolder.empty() ? nullptr : currentFolder.c_str(), &startup,
                           &process))
            return true;
        if (GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND)
            return false;
        Sleep(pauseMs);
    }
    return false;
}

} // namespace

ProcessResult RunProcess(const std::wstring& application, const std::wstring& commandLine,
                         DWORD timeoutMs, const std::wstring& currentFolder)
{
    ProcessResult result;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE pipeRead = nullptr, pipeWrite = nullptr;
    if (!CreatePipe(&pipeRead, &pipeWrite, &inherit, 0))
        return result;
    OVUtils::CUniqueHandle readEnd(pipeRead), writeEnd(pipeWrite);
    SetHandleInformation(readEnd.Get(), HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = writeEnd.Get();
    startup.hStdError = writeEnd.Get();
    PROCESS_INFORMATION process{};
    if (!StartProcess(application, commandLine, currentFolder, startup, process))
        return result;
    result.started = true;
    OVUtils::CUniqueHandle processHandle(process.hProcess), threadHandle(process.hThread);
    writeEnd.Reset();

    std::string output;
    result.finished = CollectOutput(processHandle.Get(), readEnd.Get(), timeoutMs, output);
    result.output = FromUtf8(output);
    if (!result.finished)
        TerminateProcess(processHandle.Get(), 99);
    GetExitCodeProcess(processHandle.Get(), &result.exitCode);
    return result;
}

std::wstring ProgramFolder()
{
    wchar_t path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

std::wstring BesideProgram(const std::wstring& fileName)
{
    return ProgramFolder() + fileName;
}

void WriteOutput(const std::wstring& text)
{
    std::string bytes = ToUtf8(text);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()),
              &written, nullptr);
}

std::string ToUtf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr,
                                   0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    return bytes;
}

std::wstring FromUtf8(const std::string& text)
{
    if (text.empty())
        return {};
    int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(size, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

void SetRegistryNumber(HKEY key, const wchar_t* name, DWORD number)
{
    RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
}

void DeleteRegistryTree(HKEY root, const std::wstring& path, REGSAM view)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_ALL_ACCESS | view, &key) != ERROR_SUCCESS)
        return;
    RegDeleteTreeW(key, nullptr);
    RegCloseKey(key);
    RegDeleteKeyExW(root, path.c_str(), view, 0);
}

TempFolder::TempFolder()
{
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    static LONG counter = 0;
    for (;;)
    {
        m_path = std::wstring(temp) + L"zvtest-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                 std::to_wstring(InterlockedIncrement(&counter)) + L"\\";
        if (CreateDirectoryW(m_path.c_str(), nullptr) || GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
}

TempFolder::~TempFolder()
{
    DeleteFolderTree(m_path);
}

void DeleteFolderTree(const std::wstring& folder)
{
    std::wstring base = folder;
    if (!base.empty() && base.back() != L'\\')
        base += L'\\';
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((base + L"*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE)
    {
        do
        {
            std::wstring name = found.cFileName;
            if (name == L"." || name == L"..")
                continue;
            std::wstring path = base + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                DeleteFolderTree(path);
            else
            {
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(base.c_str());
}

bool CopyFileTo(const std::wstring& source, const std::wstring& target)
{
    return CopyFileW(source.c_str(), target.c_str(), FALSE) != FALSE;
}

} // namespace ZvTest
