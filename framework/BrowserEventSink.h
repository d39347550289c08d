#pragma once
// The dispatch interface that the control's DWebBrowserEvents2 connection point calls.
#include <windows.h>
#include <oaidl.h>

class IBrowserHostOwner;

class CBrowserEventSink final : public IDispatch
{
public:
    // Holds one reference for its creator.
    explicit CBrowserEventSink(IBrowserHostOwner& owner);
    CBrowserEventSink(const CBrowserEventSink&) = delete;
    CBrowserEventSink& operator=(const CBrowserEventSink&) = delete;

    // Events that arrive later are dropped.
    void Disconnect() { m_owner = nullptr; }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    // IDispatch
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                               DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID event, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                        VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;

private:
    ~CBrowserEventSink();

    LONG m_references = 1;
    IBrowserHostOwner* m_owner;
};
