#pragma once
// The interface of the external log monitor, a COM object outside this system that the logging
// registry key names by its CLSID.
#include <windows.h>
#include <oaidl.h>

// {46C071BD-4AB9-4CED-B72B-9976370F007E}
constexpr IID IID_IExtMonitor = {
    0x46C071BD, 0x4AB9, 0x4CED, {0xB7, 0x2B, 0x99, 0x76, 0x37, 0x0F, 0x00, 0x7E}};

// The four entries after IUnknown's are the monitor's own and are never called here. The
// strings belong to the caller and are freed after each call.
struct IExtMonitor : public IDispatch
{
    virtual HRESULT STDMETHODCALLTYPE Start(BSTR parameterFile, BSTR displayName) = 0;
    virtual HRESULT STDMETHODCALLTYPE Stop(BSTR exeFileName) = 0;
    virtual HRESULT STDMETHODCALLTYPE ClassChanged(BSTR className) = 0;
    virtual HRESULT STDMETHODCALLTYPE MethodEntry(BSTR methodName) = 0;
    virtual HRESULT STDMETHODCALLTYPE MethodExit(BSTR methodName) = 0;
};
