#pragma once
// The least a container must answer to be told the WebBrowser control's events: it takes them
// all and does nothing with them.
#include <windows.h>
#include <oaidl.h>

class MinimalEventSink final : public IDispatch
{
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    // Lives on the stack of the dialog run, longer than the controls.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override
    {
        return E_NOTIMPL;
    }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                        UINT*) override
    {
        return S_OK;
    }
};
