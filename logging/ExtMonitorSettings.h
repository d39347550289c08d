#pragma once
// The contents of the "ExtMonitor" block: at most one external monitor per library file and
// process, shared by all module objects of the library.
#include "ExtMonitor.h"
#include "LogRecords.h"
#include "Owners.h"
#include "SharedMemBlock.h"

#include <windows.h>

#include <cstdint>
#include <string>

namespace OVLogging
{

class CExtMonitorSettings : public CSharedMemBlockBase
{
public:
    enum Event
    {
        EventStart = 0,
        EventStop = 1,
        EventClassChanged = 2,
        EventMethodEntry = 3,
        EventMethodExit = 4,
    };
    // "ExtMonitorFlags": which of the events of a line reach the monitor.
    static constexpr std::uint32_t FlagClassChanges = 0x1;
    static constexpr std::uint32_t FlagMethodEntries = 0x2;
    static constexpr std::uint32_t FlagMethodExits = 0x4;

    // How the block's first module makes these contents and its last destroys them.
    static const CSharedContentsKind Kind;

    CExtMonitorSettings() = default;
    virtual ~CExtMonitorSettings();
    CExtMonitorSettings(const CExtMonitorSettings&) = delete;
    CExtMonitorSettings& operator=(const CExtMonitorSettings&) = delete;

    // Reads the monitor values of the executable key (may be null) and replaces the monitor
    // when the CLSID text changed.
    void ReadRegistry(HKEY key, const wchar_t* exeFileName);
    // The monitor entry's result, or E_NOTIMPL when nothing was sent.
    HRESULT SendEvent(int event, const wchar_t* text);
    // At unload: lets go of the monitor, and of COM only on the thread that initialised it.
    void ReleaseAtUnload();

    OVUtils::CUniqueComPtr<IExtMonitor> Monitor;
    // COM was initialised successfully by ComThreadId for this block.
    bool ComInitialized = false;
    std::wstring LastClsid;
    std::wstring LastClassName;
    std::uint32_t Flags = 0;
    DWORD ComThreadId = 0;
};

} // namespace OVLogging
