#pragma once
// The per-process named blocks that all module objects of one library file share.
#include "LogRecords.h"
#include "Owners.h"

#include <windows.h>

#include <cstdint>
#include <string>

namespace OVLogging
{

// How one kind of contents is made by the first module and destroyed by the last.
struct CSharedContentsKind
{
    // Returns null when the contents cannot be made.
    CSharedMemBlockBase* (*Create)();
    void (*Destroy)(CSharedMemBlockBase* contents);
};

// What the mapping itself holds. Every MapViewOfFile of one mapping lands at another address,
// and standard containers do not survive being reached through a second view, so the mapping
// keeps only plain data: the contents live on the heap of the process, made by the first
// module that attaches.
struct CSharedBlockRecord
{
    CSharedMemBlockBase* Contents;
    void (*Destroy)(CSharedMemBlockBase* contents);
};

// Library file name without extension, "[process id]" and the block's name part.
std::wstring GetSharedObjectName(const wchar_t* namePart);

// A module's handles for one shared block.
class CSharedMemBlock
{
public:
    CSharedMemBlock() = default;
    ~CSharedMemBlock();
    CSharedMemBlock(const CSharedMemBlock&) = delete;
    CSharedMemBlock& operator=(const CSharedMemBlock&) = delete;

    // Attaches the module; the contents, or null when the block stays unattached.
    CSharedMemBlockBase* Open(const wchar_t* namePart, const CSharedContentsKind& kind);
    // The contents with the block's mutex held, or null (not attached, or the wait failed).
    CSharedMemBlockBase* Lock();
    void Release();
    void Detach();
    void Close();

    bool IsAttached() const { return View != nullptr; }
    // The contents while attached, else null.
    CSharedMemBlockBase* Contents() const { return View != nullptr ? View->Contents : nullptr; }

    // Set while the module holds the mutex through Lock.
    std::int32_t Held = 0;
    OVUtils::CUniqueHandle Mapping;
    OVUtils::CUniqueHandle Mutex;
    CSharedBlockRecord* View = nullptr;

private:
    bool WaitForMutex();
};

} // namespace OVLogging
