#include "SharedMemBlock.h"

#include "LogUtils.h"

#include <cwchar>

namespace OVLogging
{
namespace
{

// Every wait on a block's mutex is this short: a line that cannot get the lock is dropped
// rather than delayed.
constexpr DWORD MutexWaitMs = 50;

} // namespace

std::wstring GetSharedObjectName(const wchar_t* namePart)
{
    std::wstring name;
    GetOwnModuleBaseName(name);
    wchar_t processId[50] = {};
    _snwprintf(processId, 49, L"[%ld]", static_cast<long>(GetCurrentProcessId()));
    return name + processId + namePart;
}

CSharedMemBlock::~CSharedMemBlock()
{
    // A block whose detach could not take the mutex stays attached for the rest of the
    // process, with its view and its mapping handle.
    if (View != nullptr)
        Mapping.Release();
}

// An abandoned mutex is handed over all the same: the contents are plain records that stay
// consistent, and refusing it would silence every module for good.
bool CSharedMemBlock::WaitForMutex()
{
    DWORD result = WaitForSingleObject(Mutex.Get(), MutexWaitMs);
    return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

CSharedMemBlockBase* CSharedMemBlock::Open(const wchar_t* namePart, const CSharedContentsKind& kind)
{
    const std::wstring base = GetSharedObjectName(namePart);
    const std::wstring mutexName = base + L"Lock";
    const std::wstring mappingName = base + L"MappedFile";
    if (!Mutex.IsValid())
        Mutex.Reset(CreateMutexW(nullptr, FALSE, mutexName.c_str()));
    // Nothing from here to the release may throw: the mutex would stay held.
    if (!WaitForMutex())
        return nullptr;

    Mapping.Reset(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                     sizeof(CSharedBlockRecord), mappingName.c_str()));
    if (Mapping.IsValid())
        View = static_cast<CSharedBlockRecord*>(
            MapViewOfFile(Mapping.Get(), FILE_MAP_ALL_ACCESS, 0, 0, sizeof(CSharedBlockRecord)));
    // The system zero-fills a new mapping; a record without contents is a new block.
    if (View != nullptr && View->Contents == nullptr)
    {
        View->Contents = kind.Create();
        View->Destroy = kind.Destroy;
        if (View->Contents == nullptr)
        {
            UnmapViewOfFile(View);
            View = nullptr;
        }
    }
    if (View != nullptr)
        ++View->Contents->AttachCount;
    else
        Mapping.Reset();
    ReleaseMutex(Mutex.Get());
    return Contents();
}

CSharedMemBlockBase* CSharedMemBlock::Lock()
{
    if (Held)
        return Contents();
    if (View == nullptr || !WaitForMutex())
        return nullptr;
    Held = 1;
    return Contents();
}

void CSharedMemBlock::Release()
{
    if (!Held)
        return;
    ReleaseMutex(Mutex.Get());
    Held = 0;
}

void CSharedMemBlock::Detach()
{
    if (View == nullptr || !WaitForMutex())
        return;
    if (--View->Contents->AttachCount == 0)
    {
        View->Destroy(View->Contents);
        View->Contents = nullptr;
    }
    UnmapViewOfFile(View);
    View = nullptr;
    ReleaseMutex(Mutex.Get());
    Mapping.Reset();
}

void CSharedMemBlock::Close()
{
    Mutex.Reset();
}

} // namespace OVLogging
