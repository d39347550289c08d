#pragma once
// A connection point whose sinks are dispatch interfaces. It lives inside its container and
// counts its references on the container, as connection points usually do.
#include <windows.h>
#include <ocidl.h>

#include <vector>

namespace ZvScriptedBrowser
{

class CDispatchConnectionPoint : public IConnectionPoint
{
public:
    CDispatchConnectionPoint(IConnectionPointContainer& container, const IID& eventsIid);
    ~CDispatchConnectionPoint();
    CDispatchConnectionPoint(const CDispatchConnectionPoint&) = delete;
    CDispatchConnectionPoint& operator=(const CDispatchConnectionPoint&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* iid) override;
    HRESULT STDMETHODCALLTYPE
    GetConnectionPointContainer(IConnectionPointContainer** container) override;
    HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override;
    HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections** connections) override;

    const IID& EventsIid() const { return m_eventsIid; }
    // The container's FindConnectionPoint, for a container of this one point.
    HRESULT FindFor(REFIID iid, IConnectionPoint** point);
    size_t SinkCount() const { return m_sinks.size(); }
    // Calls every sink's Invoke as a method with the given arguments; the sinks may advise or
    // unadvise meanwhile. The last sink's result lands in result when that is given.
    void Fire(DISPID dispid, DISPPARAMS& parameters, VARIANT* result = nullptr);
    // Lets go of every sink, for a container that is going away.
    void DropSinks();

private:
    struct Sink
    {
        DWORD cookie;
        IDispatch* dispatch;
    };

    IConnectionPointContainer& m_container;
    IID m_eventsIid;
    std::vector<Sink> m_sinks;
    DWORD m_nextCookie = 1;
};

} // namespace ZvScriptedBrowser
