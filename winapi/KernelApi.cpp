// The original psapi.dll entry points, so that GetModuleFileNameExW keeps its own name here
// instead of becoming the K32 alias.
#define PSAPI_VERSION 1

#include "KernelApi.h"

#include <psapi.h>
#include <process.h>

#include <atomic>
#include <cstring>

namespace OVWinApi
{
namespace
{

// Finds a kernel function through the object's own LoadLibraryW and GetProcAddress, so that a
// derived wrapper steers the look-up. A found address is kept for the rest of the process; while
// the function is missing, every call looks it up again and reports ERROR_CALL_NOT_IMPLEMENTED.
template <typename Function>
Function ResolveKernelFunction(IKernelApi& kernel, std::atomic<FARPROC>& cache, const char* name)
{
    FARPROC address = cache.load(std::memory_order_acquire);
    if (address == nullptr)
    {
        if (HMODULE module = kernel.LoadLibraryW(L"Kernel32.dll"))
        {
            address = kernel.GetProcAddress(module, name);
            cache.store(address, std::memory_order_release);
        }
    }
    if (address == nullptr)
    {
        ::SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
        return nullptr;
    }
    // Through the generic function type: a direct cast between function types draws a warning.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address));
}

} // namespace

HMODULE CKernelApi::LoadLibraryW(LPCWSTR fileName)
{
    return ::LoadLibraryW(fileName);
}

BOOL CKernelApi::FreeLibrary(HMODULE module)
{
    return ::FreeLibrary(module);
}

FARPROC CKernelApi::GetProcAddress(HMODULE module, LPCSTR procName)
{
    return ::GetProcAddress(module, procName);
}

DWORD CKernelApi::GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size)
{
    return ::GetModuleFileNameW(module, fileName, size);
}

DWORD CKernelApi::GetModuleFileNameExW(HANDLE process, HMODULE module, LPWSTR fileName, DWORD size)
{
    return ::GetModuleFileNameExW(process, module, fileName, size);
}

BOOL CKernelApi::GetVersionExW(LPOSVERSIONINFOW versionInfo)
{
    return ::GetVersionExW(versionInfo);
}

DWORD CKernelApi::GetCurrentThreadId()
{
    return ::GetCurrentThreadId();
}

BOOL CKernelApi::CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine,
                                LPSECURITY_ATTRIBUTES processAttributes,
                                LPSECURITY_ATTRIBUTES threadAttributes, BOOL inheritHandles,
                                DWORD creationFlags, LPVOID environment, LPCWSTR currentDirectory,
                                LPSTARTUPINFOW startupInfo,
                                LPPROCESS_INFORMATION processInformation)
{
    return ::CreateProcessW(applicationName, commandLine, processAttributes, threadAttributes,
                            inheritHandles, creationFlags, environment, currentDirectory,
                            startupInfo, processInformation);
}

BOOL CKernelApi::CloseHandle(HANDLE object)
{
    return ::CloseHandle(object);
}

DWORD CKernelApi::GetTickCount()
{
    return ::GetTickCount();
}

DWORD CKernelApi::GetTempPathW(DWORD bufferLength, LPWSTR buffer)
{
    return ::GetTempPathW(bufferLength, buffer);
}

BOOL CKernelApi::GetDiskFreeSpaceExW(LPCWSTR directoryName, PULARGE_INTEGER freeBytesAvailable,
                                     PULARGE_INTEGER totalBytes, PULARGE_INTEGER totalFreeBytes)
{
    return ::GetDiskFreeSpaceExW(directoryName, freeBytesAvailable, totalBytes, totalFreeBytes);
}

HANDLE CKernelApi::CreateThread(LPSECURITY_ATTRIBUTES threadAttributes, SIZE_T stackSize,
                                LPTHREAD_START_ROUTINE startAddress, LPVOID parameter,
                                DWORD creationFlags, LPDWORD threadId)
{
    return ::CreateThread(threadAttributes, stackSize, startAddress, parameter, creationFlags,
                          threadId);
}

std::uintptr_t CKernelApi::_beginthreadex(void* security, unsigned stackSize,
                                          unsigned(__stdcall* startAddress)(void*), void* argList,
                                          unsigned initFlag, unsigned* threadAddress)
{
    return ::_beginthreadex(security, stackSize, startAddress, argList, initFlag, threadAddress);
}

void CKernelApi::_endthreadex(unsigned exitCode)
{
    ::_endthreadex(exitCode);
}

BOOL CKernelApi::GetExitCodeThread(HANDLE thread, LPDWORD exitCode)
{
    return ::GetExitCodeThread(thread, exitCode);
}

BOOL CKernelApi::GetExitCodeProcess(HANDLE process, LPDWORD exitCode)
{
    return ::GetExitCodeProcess(process, exitCode);
}

HANDLE CKernelApi::GetCurrentProcess()
{
    return ::GetCurrentProcess();
}

BOOL CKernelApi::TerminateThread(HANDLE thread, DWORD exitCode)
{
    return ::TerminateThread(thread, exitCode);
}

HANDLE CKernelApi::CreateEventW(LPSECURITY_ATTRIBUTES eventAttributes, BOOL manualReset,
                                BOOL initialState, LPCWSTR name)
{
    return ::CreateEventW(eventAttributes, manualReset, initialState, name);
}

HANDLE CKernelApi::OpenEventW(DWORD desiredAccess, BOOL inheritHandle, LPCWSTR name)
{
    return ::OpenEventW(desiredAccess, inheritHandle, name);
}

BOOL CKernelApi::ResetEvent(HANDLE event)
{
    return ::ResetEvent(event);
}

BOOL CKernelApi::SetEvent(HANDLE event)
{
    return ::SetEvent(event);
}

DWORD CKernelApi::WaitForSingleObject(HANDLE handle, DWORD milliseconds)
{
    return ::WaitForSingleObject(handle, milliseconds);
}

DWORD CKernelApi::MsgWaitForMultipleObjectsEx(DWORD count, const HANDLE* handles,
                                              DWORD milliseconds, DWORD wakeMask, DWORD flags)
{
    return ::MsgWaitForMultipleObjectsEx(count, handles, milliseconds, wakeMask, flags);
}

DWORD CKernelApi::WaitForInputIdle(HANDLE process, DWORD milliseconds)
{
    return ::WaitForInputIdle(process, milliseconds);
}

void CKernelApi::GetLocalTime(LPSYSTEMTIME systemTime)
{
    ::GetLocalTime(systemTime);
}

void CKernelApi::GetSystemTime(LPSYSTEMTIME systemTime)
{
    ::GetSystemTime(systemTime);
}

DWORD CKernelApi::GetProcessId(HANDLE process)
{
    static std::atomic<FARPROC> s_address{nullptr};
    auto function = ResolveKernelFunction<DWORD(WINAPI*)(HANDLE)>(*this, s_address, "GetProcessId");
    return function != nullptr ? function(process) : 0;
}

DWORD CKernelApi::GetFileAttributesW(LPCWSTR fileName)
{
    return ::GetFileAttributesW(fileName);
}

BOOL CKernelApi::GetFileAttributesExW(LPCWSTR fileName, GET_FILEEX_INFO_LEVELS infoLevel,
                                      LPVOID fileInformation)
{
    return ::GetFileAttributesExW(fileName, infoLevel, fileInformation);
}

HANDLE CKernelApi::CreateMutexW(LPSECURITY_ATTRIBUTES mutexAttributes, BOOL initialOwner,
                                LPCWSTR name)
{
    return ::CreateMutexW(mutexAttributes, initialOwner, name);
}

HANDLE CKernelApi::OpenMutexW(DWORD desiredAccess, BOOL inheritHandle, LPCWSTR name)
{
    return ::OpenMutexW(desiredAccess, inheritHandle, name);
}

BOOL CKernelApi::ReleaseMutex(HANDLE mutex)
{
    return ::ReleaseMutex(mutex);
}

BOOL CKernelApi::CreateDirectoryW(LPCWSTR pathName, LPSECURITY_ATTRIBUTES securityAttributes)
{
    return ::CreateDirectoryW(pathName, securityAttributes);
}

LPWSTR CKernelApi::GetCommandLineW()
{
    return ::GetCommandLineW();
}

BOOL CKernelApi::GetFileSizeEx(HANDLE file, PLARGE_INTEGER fileSize)
{
    return ::GetFileSizeEx(file, fileSize);
}

HANDLE CKernelApi::CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode,
                               LPSECURITY_ATTRIBUTES securityAttributes, DWORD creationDisposition,
                               DWORD flagsAndAttributes, HANDLE templateFile)
{
    return ::CreateFileW(fileName, desiredAccess, shareMode, securityAttributes,
                         creationDisposition, flagsAndAttributes, templateFile);
}

HANDLE CKernelApi::OpenProcess(DWORD desiredAccess, BOOL inheritHandle, DWORD processId)
{
    return ::OpenProcess(desiredAccess, inheritHandle, processId);
}

BOOL CKernelApi::PeekNamedPipe(HANDLE namedPipe, LPVOID buffer, DWORD bufferSize, LPDWORD bytesRead,
                               LPDWORD totalBytesAvailable, LPDWORD bytesLeftThisMessage)
{
    return ::PeekNamedPipe(namedPipe, buffer, bufferSize, bytesRead, totalBytesAvailable,
                           bytesLeftThisMessage);
}

DWORD CKernelApi::GetEnvironmentVariableW(LPCWSTR name, LPWSTR buffer, DWORD size)
{
    return ::GetEnvironmentVariableW(name, buffer, size);
}

void CKernelApi::InitializeCriticalSection(LPCRITICAL_SECTION criticalSection)
{
    ::InitializeCriticalSection(criticalSection);
}

void CKernelApi::DeleteCriticalSection(LPCRITICAL_SECTION criticalSection)
{
    ::DeleteCriticalSection(criticalSection);
}

void CKernelApi::EnterCriticalSection(LPCRITICAL_SECTION criticalSection)
{
    ::EnterCriticalSection(criticalSection);
}

void CKernelApi::LeaveCriticalSection(LPCRITICAL_SECTION criticalSection)
{
    ::LeaveCriticalSection(criticalSection);
}

BOOL CKernelApi::TryEnterCriticalSection(LPCRITICAL_SECTION criticalSection)
{
    return ::TryEnterCriticalSection(criticalSection);
}

DWORD CKernelApi::WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll,
                                         DWORD milliseconds)
{
    return ::WaitForMultipleObjects(count, handles, waitAll, milliseconds);
}

BOOL CKernelApi::CheckTokenMembership(HANDLE token, PSID sidToCheck, PBOOL isMember)
{
    return ::CheckTokenMembership(token, sidToCheck, isMember);
}

void* CKernelApi::memcpy(void* destination, const void* source, std::size_t count)
{
    return std::memcpy(destination, source, count);
}

BOOL CKernelApi::CreatePipe(PHANDLE readPipe, PHANDLE writePipe,
                            LPSECURITY_ATTRIBUTES pipeAttributes, DWORD size)
{
    return ::CreatePipe(readPipe, writePipe, pipeAttributes, size);
}

void CKernelApi::GetStartupInfoW(LPSTARTUPINFOW startupInfo)
{
    ::GetStartupInfoW(startupInfo);
}

BOOL CKernelApi::GlobalMemoryStatusEx(LPMEMORYSTATUSEX buffer)
{
    return ::GlobalMemoryStatusEx(buffer);
}

HANDLE CKernelApi::OpenFileMappingW(DWORD desiredAccess, BOOL inheritHandle, LPCWSTR name)
{
    return ::OpenFileMappingW(desiredAccess, inheritHandle, name);
}

HANDLE CKernelApi::CreateFileMappingW(HANDLE file, LPSECURITY_ATTRIBUTES mappingAttributes,
                                      DWORD protect, DWORD maximumSizeHigh, DWORD maximumSizeLow,
                                      LPCWSTR name)
{
    return ::CreateFileMappingW(file, mappingAttributes, protect, maximumSizeHigh, maximumSizeLow,
                                name);
}

LPVOID CKernelApi::MapViewOfFile(HANDLE fileMapping, DWORD desiredAccess, DWORD fileOffsetHigh,
                                 DWORD fileOffsetLow, SIZE_T bytesToMap)
{
    return ::MapViewOfFile(fileMapping, desiredAccess, fileOffsetHigh, fileOffsetLow, bytesToMap);
}

BOOL CKernelApi::FlushViewOfFile(LPCVOID baseAddress, SIZE_T bytesToFlush)
{
    return ::FlushViewOfFile(baseAddress, bytesToFlush);
}

BOOL CKernelApi::UnmapViewOfFile(LPCVOID baseAddress)
{
    return ::UnmapViewOfFile(baseAddress);
}

BOOL CKernelApi::GetProductInfo(DWORD osMajorVersion, DWORD osMinorVersion, DWORD spMajorVersion,
                                DWORD spMinorVersion, PDWORD returnedProductType)
{
    static std::atomic<FARPROC> s_address{nullptr};
    auto function = ResolveKernelFunction<BOOL(WINAPI*)(DWORD, DWORD, DWORD, DWORD, PDWORD)>(
        *this, s_address, "GetProductInfo");
    if (function == nullptr)
        return FALSE;
    return function(osMajorVersion, osMinorVersion, spMajorVersion, spMinorVersion,
                    returnedProductType);
}

LCID CKernelApi::GetSystemDefaultLCID()
{
    return ::GetSystemDefaultLCID();
}

LCID CKernelApi::GetUserDefaultLCID()
{
    return ::GetUserDefaultLCID();
}

int CKernelApi::GetLocaleInfoW(LCID locale, LCTYPE type, LPWSTR data, int dataLength)
{
    return ::GetLocaleInfoW(locale, type, data, dataLength);
}

HANDLE CKernelApi::FindFirstFileW(LPCWSTR fileName, LPWIN32_FIND_DATAW findData)
{
    return ::FindFirstFileW(fileName, findData);
}

BOOL CKernelApi::FindNextFileW(HANDLE findFile, LPWIN32_FIND_DATAW findData)
{
    return ::FindNextFileW(findFile, findData);
}

BOOL CKernelApi::FindClose(HANDLE findFile)
{
    return ::FindClose(findFile);
}

SHORT CKernelApi::GetAsyncKeyState(int virtualKey)
{
    return ::GetAsyncKeyState(virtualKey);
}

BOOL CKernelApi::DeleteFileW(LPCWSTR fileName)
{
    return ::DeleteFileW(fileName);
}

UINT CKernelApi::GetTempFileNameW(LPCWSTR pathName, LPCWSTR prefix, UINT unique,
                                  LPWSTR tempFileName)
{
    return ::GetTempFileNameW(pathName, prefix, unique, tempFileName);
}

int CKernelApi::MultiByteToWideChar(UINT codePage, DWORD flags, LPCCH multiByteText,
                                    int multiByteLength, LPWSTR wideText, int wideLength)
{
    return ::MultiByteToWideChar(codePage, flags, multiByteText, multiByteLength, wideText,
                                 wideLength);
}

int CKernelApi::WideCharToMultiByte(UINT codePage, DWORD flags, LPCWCH wideText, int wideLength,
                                    LPSTR multiByteText, int multiByteLength, LPCCH defaultChar,
                                    LPBOOL usedDefaultChar)
{
    return ::WideCharToMultiByte(codePage, flags, wideText, wideLength, multiByteText,
                                 multiByteLength, defaultChar, usedDefaultChar);
}

BOOL CKernelApi::WriteFile(HANDLE file, LPCVOID buffer, DWORD bytesToWrite, LPDWORD bytesWritten,
                           LPOVERLAPPED overlapped)
{
    return ::WriteFile(file, buffer, bytesToWrite, bytesWritten, overlapped);
}

BOOL CKernelApi::GetComputerNameExW(COMPUTER_NAME_FORMAT nameType, LPWSTR buffer, LPDWORD size)
{
    return ::GetComputerNameExW(nameType, buffer, size);
}

DWORD CKernelApi::GetCurrentDirectoryW(DWORD bufferLength, LPWSTR buffer)
{
    return ::GetCurrentDirectoryW(bufferLength, buffer);
}

BOOL CKernelApi::SetCurrentDirectoryW(LPCWSTR pathName)
{
    return ::SetCurrentDirectoryW(pathName);
}

LANGID CKernelApi::GetUserDefaultLangID()
{
    return ::GetUserDefaultLangID();
}

GEOID CKernelApi::GetUserGeoID(GEOCLASS geoClass)
{
    static std::atomic<FARPROC> s_address{nullptr};
    auto function =
        ResolveKernelFunction<GEOID(WINAPI*)(GEOCLASS)>(*this, s_address, "GetUserGeoID");
    return function != nullptr ? function(geoClass) : 0;
}

void CKernelApi::Sleep(DWORD milliseconds)
{
    ::Sleep(milliseconds);
}

HLOCAL CKernelApi::LocalAlloc(UINT flags, SIZE_T bytes)
{
    return ::LocalAlloc(flags, bytes);
}

HLOCAL CKernelApi::LocalFree(HLOCAL memory)
{
    return ::LocalFree(memory);
}

BOOL CKernelApi::ProcessIdToSessionId(DWORD processId, DWORD* sessionId)
{
    return ::ProcessIdToSessionId(processId, sessionId);
}

DWORD CKernelApi::GetCurrentProcessId()
{
    return ::GetCurrentProcessId();
}

} // namespace OVWinApi
