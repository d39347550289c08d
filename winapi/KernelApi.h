#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace OVWinApi
{

// Kernel services, and the few runtime functions that belong with them, behind one seam.
class IKernelApi
{
public:
    virtual HMODULE LoadLibraryW(LPCWSTR fileName) = 0;
    virtual BOOL FreeLibrary(HMODULE module) = 0;
    virtual FARPROC GetProcAddress(HMODULE module, LPCSTR procName) = 0;
    virtual DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size) = 0;
    virtual DWORD GetModuleFileNameExW(HANDLE process, HMODULE module, LPWSTR fileName,
                                       DWORD size) = 0;
    virtual BOOL GetVersionExW(LPOSVERSIONINFOW versionInfo) = 0;
    virtual DWORD GetCurrentThreadId() = 0;
    virtual BOOL CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine,
                                LPSECURITY_ATTRIBUTES processAttributes,
                                LPSECURITY_ATTRIBUTES threadAttributes, BOOL inheritHandles,
                                DWORD creationFlags, LPVOID environment, LPCWSTR currentDirectory,
                                LPSTARTUPINFOW startupInfo,
                                LPPROCESS_INFORMATION processInformation) = 0;
    virtual BOOL CloseHandle(HANDLE object) = 0;
    virtual DWORD GetTickCount() = 0;
    virtual DWORD GetTempPathW(DWORD bufferLength, LPWSTR buffer) = 0;
    virtual BOOL GetDiskFreeSpaceExW(LPCWSTR directoryName, PULARGE_INTEGER freeBytesAvailable,
                                     PULARGE_INTEGER totalBytes,
                                     PULARGE_INTEGER totalFreeBytes) = 0;
    virtual HANDLE CreateThread(LPSECURITY_ATTRIBUTES threadAttributes, SIZE_T stackSize,
                                LPTHREAD_START_ROUTINE startAddress, LPVOID parameter,
                                DWORD creationFlags, LPDWORD threadId) = 0;
    virtual std::uintptr_t _beginthreadex(void* security, unsigned stackSize,
                                          unsigned(__stdcall* startAddress)(void*), void* argList,
                                          unsigned initFlag, unsigned* threadAddress) = 0;
    [[noreturn]] virtual void _endthreadex(unsigned exitCode) = 0;
    virtual BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode) = 0;
    virtual BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode) = 0;
    virtual HANDLE GetCurrentProcess() = 0;
    virtual BOOL TerminateThread(HANDLE thread, DWORD exitCode) = 0;
    virtual HANDLE CreateEventW(LPSECURITY_ATTRIBUTES eventAttributes, BOOL manualReset,
                                BOOL initialState, LPCWSTR name) = 0;
    virtual HANDLE OpenEventW(DWORD desiredAccess, BOOL inheritHandle, LPCWSTR name) = 0;
    virtual BOOL ResetEvent(HANDLE event) = 0;
    virtual BOOL SetEvent(HANDLE event) = 0;
    virtual DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) = 0;
    virtual DWORD MsgWaitForMultipleObjectsEx(DWORD count, const HANDLE* handles,
                                              DWORD milliseconds, DWORD wakeMask, DWORD flags) = 0;
    virtual DWORD WaitForInputIdle(HANDLE process, DWORD milliseconds) = 0;
    virtual void GetLocalTime(LPSYSTEMTIME systemTime) = 0;
    virtual void GetSystemTime(LPSYSTEMTIME systemTime) = 0;
    virtual DWORD GetProcessId(HANDLE process) = 0;
    virtual DWORD GetFileAttributesW(LPCWSTR fileName) = 0;
    virtual BOOL GetFileAttributesExW(LPCWSTR fileName, GET_FILEEX_INFO_LEVELS infoLevel,
                                      LPVOID fileInformation) = 0;
    virtual HANDLE CreateMutexW(LPSECURITY_ATTRIBUTES mutexAttributes, BOOL initialOwner,
                                LPCWSTR name) = 0;
    virtual HANDLE OpenMutexW(DWORD desiredAccess, BOOL inheritHandle, LPCWSTR name) = 0;
    virtual BOOL ReleaseMutex(HANDLE mutex) = 0;
    virtual BOOL CreateDirectoryW(LPCWSTR pathName, LPSECURITY_ATTRIBUTES securityAttributes) = 0;
    virtual LPWSTR GetCommandLineW() = 0;
    virtual BOOL GetFileSizeEx(HANDLE file, PLARGE_INTEGER fileSize) = 0;
    virtual HANDLE CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode,
                               LPSECURITY_ATTRIBUTES securityAttributes, DWORD creationDisposition,
                               DWORD flagsAndAttributes, HANDLE templateFile) = 0;
    virtual HANDLE OpenProcess(DWORD desiredAccess, BOOL inheritHandle, DWORD processId) = 0;
    virtual BOOL PeekNamedPipe(HANDLE namedPipe, LPVOID buffer, DWORD bufferSize, LPDWORD bytesRead,
                               LPDWORD totalBytesAvailable, LPDWORD bytesLeftThisMessage) = 0;
    virtual DWORD GetEnvironmentVariableW(LPCWSTR name, LPWSTR buffer, DWORD size) = 0;
    virtual void InitializeCriticalSection(LPCRITICAL_SECTION criticalSection) = 0;
    virtual void DeleteCriticalSection(LPCRITICAL_SECTION criticalSection) = 0;
    virtual void EnterCriticalSection(LPCRITICAL_SECTION criticalSection) = 0;
    virtual void LeaveCriticalSection(LPCRITICAL_SECTION criticalSection) = 0;
    virtual BOOL TryEnterCriticalSection(LPCRITICAL_SECTION criticalSection) = 0;
    virtual DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll,
                                         DWORD milliseconds) = 0;
    virtual BOOL CheckTokenMembership(HANDLE token, PSID sidToCheck, PBOOL isMember) = 0;
    virtual void* memcpy(void* destination, const void* source, std::size_t count) = 0;
    virtual BOOL CreatePipe(PHANDLE readPipe, PHANDLE writePipe,
                            LPSECURITY_ATTRIBUTES pipeAttributes, DWORD size) = 0;
    virtual void GetStartupInfoW(LPSTARTUPINFOW startupInfo) = 0;
    virtual BOOL GlobalMemoryStatusEx(LPMEMORYSTATUSEX buffer) = 0;
    virtual HANDLE OpenFileMappingW(DWORD desiredAccess, BOOL inheritHandle, LPCWSTR name) = 0;
    virtual HANDLE CreateFileMappingW(HANDLE file, LPSECURITY_ATTRIBUTES mappingAttributes,
                                      DWORD protect, DWORD maximumSizeHigh, DWORD maximumSizeLow,
                                      LPCWSTR name) = 0;
    virtual LPVOID MapViewOfFile(HANDLE fileMapping, DWORD desiredAccess, DWORD fileOffsetHigh,
                                 DWORD fileOffsetLow, SIZE_T bytesToMap) = 0;
    virtual BOOL FlushViewOfFile(LPCVOID baseAddress, SIZE_T bytesToFlush) = 0;
    virtual BOOL UnmapViewOfFile(LPCVOID baseAddress) = 0;
    virtual BOOL GetProductInfo(DWORD osMajorVersion, DWORD osMinorVersion, DWORD spMajorVersion,
                                DWORD spMinorVersion, PDWORD returnedProductType) = 0;
    virtual LCID GetSystemDefaultLCID() = 0;
    virtual LCID GetUserDefaultLCID() = 0;
    virtual int GetLocaleInfoW(LCID locale, LCTYPE type, LPWSTR data, int dataLength) = 0;
    virtual HANDLE FindFirstFileW(LPCWSTR fileName, LPWIN32_FIND_DATAW findData) = 0;
    virtual BOOL FindNextFileW(HANDLE findFile, LPWIN32_FIND_DATAW findData) = 0;
    virtual BOOL FindClose(HANDLE findFile) = 0;
    virtual SHORT GetAsyncKeyState(int virtualKey) = 0;
    virtual BOOL DeleteFileW(LPCWSTR fileName) = 0;
    virtual UINT GetTempFileNameW(LPCWSTR pathName, LPCWSTR prefix, UINT unique,
                                  LPWSTR tempFileName) = 0;
    virtual int MultiByteToWideChar(UINT codePage, DWORD flags, LPCCH multiByteText,
                                    int multiByteLength, LPWSTR wideText, int wideLength) = 0;
    virtual int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWCH wideText, int wideLength,
                                    LPSTR multiByteText, int multiByteLength, LPCCH defaultChar,
                                    LPBOOL usedDefaultChar) = 0;
    virtual BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytesToWrite, LPDWORD bytesWritten,
                           LPOVERLAPPED overlapped) = 0;
    virtual BOOL GetComputerNameExW(COMPUTER_NAME_FORMAT nameType, LPWSTR buffer, LPDWORD size) = 0;
    virtual DWORD GetCurrentDirectoryW(DWORD bufferLength, LPWSTR buffer) = 0;
    virtual BOOL SetCurrentDirectoryW(LPCWSTR pathName) = 0;
    virtual LANGID GetUserDefaultLangID() = 0;
    virtual GEOID GetUserGeoID(GEOCLASS geoClass) = 0;
    virtual void Sleep(DWORD milliseconds) = 0;
    virtual HLOCAL LocalAlloc(UINT flags, SIZE_T bytes) = 0;
    virtual HLOCAL LocalFree(HLOCAL memory) = 0;
    virtual BOOL ProcessIdToSessionId(DWORD processId, DWORD* sessionId) = 0;
    virtual DWORD GetCurrentProcessId() = 0;
    virtual ~IKernelApi() {}
};

// Calls each kernel function directly, except GetProcessId, GetProductInfo and GetUserGeoID,
// which are looked up in Kernel32.dll at run time so that the library also loads on systems
// that lack them.
class CKernelApi : public IKernelApi
{
public:
    HMODULE LoadLibraryW(LPCWSTR fileName) override;
    BOOL FreeLibrary(HMODULE module) override;
    FARPROC GetProcAddress(HMODULE module, LPCSTR procName) override;
    DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size) override;
    DWORD GetModuleFileNameExW(HANDLE process, HMODULE module, LPWSTR fileName,
                               DWORD size) override;
    BOOL GetVersionExW(LPOSVERSIONINFOW versionInfo) override;
    DWORD GetCurrentThreadId() override;
    BOOL CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine,
                        LPSECURITY_ATTRIBUTES processAttributes,
                        LPSECURITY_ATTRIBUTES threadAttributes, BOOL inheritHandles,
                        DWORD creationFlags, LPVOID environment, LPCWSTR currentDirectory,
                        LPSTARTUPINFOW startupInfo,
                        LPPROCESS_INFORMATION processInformation) override;
    BOOL CloseHandle(HANDLE object) override;
    DWORD GetTickCount() override;
    DWORD GetTempPathW(DWORD bufferLength, LPWSTR buffer) override;
    BOOL GetDiskFreeSpaceExW(LPCWSTR directoryName, PULARGE_INTEGER freeBytesAvailable,
                             PULARGE_INTEGER totalBytes, PULARGE_INTEGER totalFreeBytes) override;
    HANDLE CreateThread(LPSECURITY_ATTRIBUTES threadAttributes, SIZE_T stackSize,
                        LPTHREAD_START_ROUTINE startAddress, LPVOID parameter, DWORD creationFlags,
                        LPDWORD threadId) override;
    std::uintptr_t _beginthreadex(void* security, unsigned stackSize,
                                  unsigned(__stdcall* startAddress)(void*), void* argList,
                                  unsigned initFlag, unsigned* threadAddress) override;
    [[noreturn]] void _endthreadex(unsigned exitCode) override;
    BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode) override;
    BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode) override;
    HANDLE GetCurrentProcess() override;
    BOOL TerminateThread(HANDLE thread, DWORD exitCode) override;
    HANDLE CreateEventW(LPSECURITY_ATTRIBUTES eventAttributes, BOOL manualReset, BOOL initialState,
                        LPCWSTR name) override;
    HANDLE OpenEventW(DWORD desiredAccess, BOOL inheritHandle, LPCWSTR name) override;
    BOOL ResetEvent(HANDLE event) override;
    BOOL SetEvent(HANDLE event) override;
    DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) override;
    DWORD MsgWaitForMultipleObjectsEx(DWORD count, const HANDLE* handles, DWORD milliseconds,
                                      DWORD wakeMask, DWORD flags) override;
    DWORD WaitForInputIdle(HANDLE process, DWORD milliseconds) override;
    void GetLocalTime(LPSYSTEMTIME systemTime) override;
    void GetSystemTime(LPSYSTEMTIME systemTime) override;
    DWORD GetProcessId(HANDLE process) override;
    DWORD GetFileAttributesW(LPCWSTR fileName) override;
    BOOL GetFileAttributesExW(LPCWSTR fileName, GET_FILEEX_INFO_LEVELS infoLevel,
                              LPVOID fileInformation) override;
    HANDLE CreateMutexW(LPSECURITY_ATTRIBUTES mutexAttributes, BOOL initialOwner,
                        LPCWSTR name) override;
    HANDLE OpenMutexW(DWORD desiredAccess, BOOL inheritHandle, LPCWSTR name) override;
    BOOL ReleaseMutex(HANDLE mutex) override;
    BOOL CreateDirectoryW(LPCWSTR pathName, LPSECURITY_ATTRIBUTES securityAttributes) override;
    LPWSTR GetCommandLineW() override;
    BOOL GetFileSizeEx(HANDLE file, PLARGE_INTEGER fileSize) override;
    HANDLE CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode,
                       LPSECURITY_ATTRIBUTES securityAttributes, DWORD creationDisposition,
                       DWORD flagsAndAttributes, HANDLE templateFile) override;
    HANDLE OpenProcess(DWORD desiredAccess, BOOL inheritHandle, DWORD processId) override;
    BOOL PeekNamedPipe(HANDLE namedPipe, LPVOID buffer, DWORD bufferSize, LPDWORD bytesRead,
                       LPDWORD totalBytesAvailable, LPDWORD bytesLeftThisMessage) override;
    DWORD GetEnvironmentVariableW(LPCWSTR name, LPWSTR buffer, DWORD size) override;
    void InitializeCriticalSection(LPCRITICAL_SECTION criticalSection) override;
    void DeleteCriticalSection(LPCRITICAL_SECTION criticalSection) override;
    void EnterCriticalSection(LPCRITICAL_SECTION criticalSection) override;
    void LeaveCriticalSection(LPCRITICAL_SECTION criticalSection) override;
    BOOL TryEnterCriticalSection(LPCRITICAL_SECTION criticalSection) override;
    DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll,
                                 DWORD milliseconds) override;
    BOOL CheckTokenMembership(HANDLE token, PSID sidToCheck, PBOOL isMember) override;
    void* memcpy(void* destination, const void* source, std::size_t count) override;
    BOOL CreatePipe(PHANDLE readPipe, PHANDLE writePipe, LPSECURITY_ATTRIBUTES pipeAttributes,
                    DWORD size) override;
    void GetStartupInfoW(LPSTARTUPINFOW startupInfo) override;
    BOOL GlobalMemoryStatusEx(LPMEMORYSTATUSEX buffer) override;
    HANDLE OpenFileMappingW(DWORD desiredAccess, BOOL inheritHandle, LPCWSTR name) override;
    HANDLE CreateFileMappingW(HANDLE file, LPSECURITY_ATTRIBUTES mappingAttributes, DWORD protect,
                              DWORD maximumSizeHigh, DWORD maximumSizeLow, LPCWSTR name) override;
    LPVOID MapViewOfFile(HANDLE fileMapping, DWORD desiredAccess, DWORD fileOffsetHigh,
                         DWORD fileOffsetLow, SIZE_T bytesToMap) override;
    BOOL FlushViewOfFile(LPCVOID baseAddress, SIZE_T bytesToFlush) override;
    BOOL UnmapViewOfFile(LPCVOID baseAddress) override;
    BOOL GetProductInfo(DWORD osMajorVersion, DWORD osMinorVersion, DWORD spMajorVersion,
                        DWORD spMinorVersion, PDWORD returnedProductType) override;
    LCID GetSystemDefaultLCID() override;
    LCID GetUserDefaultLCID() override;
    int GetLocaleInfoW(LCID locale, LCTYPE type, LPWSTR data, int dataLength) override;
    HANDLE FindFirstFileW(LPCWSTR fileName, LPWIN32_FIND_DATAW findData) override;
    BOOL FindNextFileW(HANDLE findFile, LPWIN32_FIND_DATAW findData) override;
    BOOL FindClose(HANDLE findFile) override;
    SHORT GetAsyncKeyState(int virtualKey) override;
    BOOL DeleteFileW(LPCWSTR fileName) override;
    UINT GetTempFileNameW(LPCWSTR pathName, LPCWSTR prefix, UINT unique,
                          LPWSTR tempFileName) override;
    int MultiByteToWideChar(UINT codePage, DWORD flags, LPCCH multiByteText, int multiByteLength,
                            LPWSTR wideText, int wideLength) override;
    int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWCH wideText, int wideLength,
                            LPSTR multiByteText, int multiByteLength, LPCCH defaultChar,
                            LPBOOL usedDefaultChar) override;
    BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytesToWrite, LPDWORD bytesWritten,
                   LPOVERLAPPED overlapped) override;
    BOOL GetComputerNameExW(COMPUTER_NAME_FORMAT nameType, LPWSTR buffer, LPDWORD size) override;
    DWORD GetCurrentDirectoryW(DWORD bufferLength, LPWSTR buffer) override;
    BOOL SetCurrentDirectoryW(LPCWSTR pathName) override;
    LANGID GetUserDefaultLangID() override;
    GEOID GetUserGeoID(GEOCLASS geoClass) override;
    void Sleep(DWORD milliseconds) override;
    HLOCAL LocalAlloc(UINT flags, SIZE_T bytes) override;
    HLOCAL LocalFree(HLOCAL memory) override;
    BOOL ProcessIdToSessionId(DWORD processId, DWORD* sessionId) override;
    DWORD GetCurrentProcessId() override;
    ~CKernelApi() override {}
};

} // namespace OVWinApi
