#include "BrowserEventSink.h"

#include "BrowserHostOwner.h"
#include "ComObjectCount.h"

#include <exdisp.h>

CBrowserEventSink::CBrowserEventSink(IBrowserHostOwner& owner) : m_owner(&owner)
{
    ComObjectCount::Increment();
}

CBrowserEventSink::~CBrowserEventSink()
{
    ComObjectCount::Decrement();
}

STDMETHODIMP CBrowserEventSink::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IDispatch) &&
        !IsEqualIID(iid, DIID_DWebBrowserEvents2))
        return E_NOINTERFACE;
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) CBrowserEventSink::AddRef()
{
    return InterlockedIncrement(&m_references);
}

STDMETHODIMP_(ULONG) CBrowserEventSink::Release()
{
    const LONG remaining = InterlockedDecrement(&m_references);
    if (remaining == 0)
        delete this;
    return remaining;
}

STDMETHODIMP CBrowserEventSink::GetTypeInfoCount(UINT* count)
{
    if (count == nullptr)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

STDMETHODIMP CBrowserEventSink::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    if (info != nullptr)
        *info = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP CBrowserEventSink::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}

STDMETHODIMP CBrowserEventSink::Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* parameters,
                                       VARIANT*, EXCEPINFO*, UINT*)
{
    if (m_owner == nullptr)
        return S_OK;
    DISPPARAMS none = {};
    // The owner may release the host, and with it this sink, while it handles the event.
    AddRef();
    m_owner->OnBrowserEvent(event, parameters != nullptr ? *parameters : none);
    Release();
    return S_OK;
}
