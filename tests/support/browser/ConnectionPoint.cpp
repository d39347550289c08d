/*
 * Keeps a list of event sinks with their cookies and calls them in the order they were advised.
 * Advise stores a reference to a sink, and Unadvise or DropSinks gives it back. The point's own
 * lifetime is that of its container, to which AddRef and Release are forwarded. Sinks can call
 * back into the point at almost any moment, so the list is brought up to date before a stored sink
 * is released.
 */
#include "ConnectionPoint.h"

#include "Owners.h"

#include <olectl.h>

namespace ZvScriptedBrowser
{

CDispatchConnectionPoint::CDispatchConnectionPoint(IConnectionPointContainer& container,
                                                   const IID& eventsIid)
    : m_container(container), m_eventsIid(eventsIid)
{
}

CDispatchConnectionPoint::~CDispatchConnectionPoint()
{
    DropSinks();
}

HRESULT STDMETHODCALLTYPE CDispatchConnectionPoint::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    if (iid != IID_IUnknown && iid != IID_IConnectionPoint)
        return E_NOINTERFACE;
    *object = static_cast<IConnectionPoint*>(this);
    AddRef();
    return S_OK;
}

ULONG STDMETHODCALLTYPE CDispatchConnectionPoint::AddRef()
{
    return m_container.AddRef();
}

ULONG STDMETHODCALLTYPE CDispatchConnectionPoint::Release()
{
    return m_container.Release();
}

HRESULT STDMETHODCALLTYPE CDispatchConnectionPoint::GetConnectionInterface(IID* iid)
{
    if (iid == nullptr)
        return E_POINTER;
    *iid = m_eventsIid;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE
CDispatchConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container)
{
    if (container == nullptr)
        return E_POINTER;
    *container = &m_container;
    m_container.AddRef();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CDispatchConnectionPoint::Advise(IUnknown* sink, DWORD* cookie)
{
    if (sink == nullptr || cookie == nullptr)
        return E_POINTER;
    *cookie = 0;
    // Sinks answer for the events' own interface id or at least as plain dispatch interfaces.
    IDispatch* dispatch = nullptr;
    if (FAILED(sink->QueryInterface(m_eventsIid, reinterpret_cast<void**>(&dispatch))) &&
        FAILED(sink->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch))))
        return CONNECT_E_CANNOTCONNECT;
    // The reference from QueryInterface moves into the list. Cookies start at 1 and are not reused
    // on Unadvise: after 1, 2 and 3, removing 2 makes the next one 4.
    m_sinks.push_back({m_nextCookie, dispatch});
    *cookie = m_nextCookie++;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CDispatchConnectionPoint::Unadvise(DWORD cookie)
{
    for (auto sink = m_sinks.begin(); sink != m_sinks.end(); ++sink)
    {
        if (sink->cookie != cookie)
            continue;
        // Taken out first, because erase invalidates the iterator and Release may run sink code
        // that changes the list again.
        IDispatch* dispatch = sink->dispatch;
        m_sinks.erase(sink);
        dispatch->Release();
        return S_OK;
    }
    return CONNECT_E_NOCONNECTION;
}

HRESULT STDMETHODCALLTYPE CDispatchConnectionPoint::EnumConnections(IEnumConnections** connections)
{
    if (connections != nullptr)
        *connections = nullptr;
    return E_NOTIMPL;
}

HRESULT CDispatchConnectionPoint::FindFor(REFIID iid, IConnectionPoint** point)
{
    if (point == nullptr)
        return E_POINTER;
    *point = nullptr;
    if (iid != m_eventsIid)
        return CONNECT_E_NOCONNECTION;
    *point = this;
    AddRef();
    return S_OK;
}

void CDispatchConnectionPoint::Fire(DISPID dispid, DISPPARAMS& parameters, VARIANT* result)
{
    // A copy holding its own references: a sink may unadvise itself or others while called.
    std::vector<OVUtils::CUniqueComPtr<IDispatch>> sinks;
    // A sink that is unadvised during this round is still called in it; one that is advised
    // meanwhile first hears the next event.
    for (const Sink& sink : m_sinks)
    {
        sink.dispatch->AddRef();
        sinks.emplace_back(sink.dispatch);
    }
    for (const auto& sink : sinks)
    {
        // Frees the previous sink's result before it is overwritten, so the caller must pass an
        // initialized variant.
        if (result != nullptr)
            VariantClear(result);
        // The return value is ignored, so a failing sink does not keep later ones from being
        // called. They all get the same arguments, so a later sink sees a cancel flag set by an
        // earlier one.
        sink->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, result,
                     nullptr, nullptr);
    }
}

void CDispatchConnectionPoint::DropSinks()
{
    std::vector<Sink> sinks;
    // Emptying the list first means a sink that calls Unadvise while being released finds no
    // connection, and a second DropSinks does nothing.
    sinks.swap(m_sinks);
    for (const Sink& sink : sinks)
        sink.dispatch->Release();
}

} // namespace ZvScriptedBrowser
