#include "ExtMonitorSettings.h"

#include "LogUtils.h"

#include <new>

namespace OVLogging
{
namespace
{

// In-process server, in-process handler, local server and remote server.
constexpr DWORD MonitorContexts =
    CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;
constexpr wchar_t UnknownText[] = L"<unknown>";

CSharedMemBlockBase* CreateExtMonitorSettings()
{
    return new (std::nothrow) CExtMonitorSettings;
}

void DestroyExtMonitorSettings(CSharedMemBlockBase* contents)
{
    delete static_cast<CExtMonitorSettings*>(contents);
}

} // namespace

const CSharedContentsKind CExtMonitorSettings::Kind = {CreateExtMonitorSettings,
                                                       DestroyExtMonitorSettings};

CExtMonitorSettings::~CExtMonitorSettings()
{
    ReleaseAtUnload();
}

void CExtMonitorSettings::ReleaseAtUnload()
{
    Monitor.Reset();
    // Uninitialising on any other thread would take away that thread's own COM.
    if (ComInitialized && GetCurrentThreadId() == ComThreadId)
        CoUninitialize();
    ComInitialized = false;
}

void CExtMonitorSettings::ReadRegistry(HKEY key, const wchar_t* exeFileName)
{
    std::wstring clsidText;
    if (key != nullptr)
        ReadRegString(key, L"ExtMonitorCLSID", clsidText);
    if (clsidText.empty())
        return;
    ReadRegDword(key, L"ExtMonitorFlags", &Flags);
    if (clsidText == LastClsid)
        return;
    // Remembered whatever follows, so that a failure is not retried at every refresh.
    LastClsid = clsidText;

    CLSID clsid;
    if (FAILED(CLSIDFromString(clsidText.c_str(), &clsid)))
        return;
    if (!ComInitialized && SUCCEEDED(CoInitialize(nullptr)))
    {
        ComInitialized = true;
        ComThreadId = GetCurrentThreadId();
    }
    SendEvent(EventStop, exeFileName);
    if (FAILED(
            CoCreateInstance(clsid, nullptr, MonitorContexts, IID_IExtMonitor, Monitor.PutVoid())))
        return;
    std::wstring parameterFile;
    if (key != nullptr)
        ReadRegString(key, L"ExtMonitorParmFile", parameterFile);
    SendEvent(EventStart, parameterFile.c_str());
}

HRESULT CExtMonitorSettings::SendEvent(int event, const wchar_t* text)
{
    if (!Monitor || text == nullptr)
        return E_NOTIMPL;
    OVUtils::CUniqueBstr name(SysAllocString(*text != L'\0' ? text : UnknownText));
    if (name.Get() == nullptr)
        return E_NOTIMPL;

    HRESULT result = E_NOTIMPL;
    switch (event)
    {
    case EventStart:
    {
        OVUtils::CUniqueBstr parameterFile(SysAllocString(text));
        if (parameterFile.Get() != nullptr)
            result = Monitor->Start(parameterFile.Get(), name.Get());
        break;
    }
    case EventStop:
        result = Monitor->Stop(name.Get());
        Monitor.Reset();
        break;
    case EventClassChanged:
        if (LastClassName != text)
        {
            if (Flags & FlagClassChanges)
                result = Monitor->ClassChanged(name.Get());
            LastClassName = text;
        }
        break;
    case EventMethodEntry:
        if (Flags & FlagMethodEntries)
            result = Monitor->MethodEntry(name.Get());
        break;
    case EventMethodExit:
        if (Flags & FlagMethodExits)
            result = Monitor->MethodExit(name.Get());
        break;
    default:
        break;
    }
    return result;
}

} // namespace OVLogging
