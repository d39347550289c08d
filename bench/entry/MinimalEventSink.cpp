#include "MinimalEventSink.h"

#include <exdisp.h>

STDMETHODIMP MinimalEventSink::QueryInterface(REFIID iid, void** object)
{
    if (iid != IID_IUnknown && iid != IID_IDispatch && iid != DIID_DWebBrowserEvents2)
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IDispatch*>(this);
    return S_OK;
}

STDMETHODIMP MinimalEventSink::GetTypeInfoCount(UINT* count)
{
    *count = 0;
    return S_OK;
}
