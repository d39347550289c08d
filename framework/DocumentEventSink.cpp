#include "DocumentEventSink.h"

#include <ocidl.h>

namespace
{

// DIID_HTMLDocumentEvents2, which the system's import libraries do not carry.
constexpr GUID kHtmlDocumentEvents2 = {
    0x3050f613, 0x98b5, 0x11cf, {0xbb, 0x82, 0x00, 0xaa, 0x00, 0xbd, 0xce, 0x0b}};

} // namespace

// A dispatch-only sink: the document calls Invoke with the event's DISPID and the event object
// as its one argument.
class CDocumentEventSink final : public IDispatch
{
public:
    explicit CDocumentEventSink(IDocumentEventTarget* target) : m_target(target) {}

    void Detach() { m_target = nullptr; }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == kHtmlDocumentEvents2)
        {
            *object = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&m_references); }
    STDMETHODIMP_(ULONG) Release() override
    {
        LONG left = InterlockedDecrement(&m_references);
        if (left == 0)
            delete this;
        return left;
    }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override
    {
        if (count != nullptr)
            *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override
    {
        return E_NOTIMPL;
    }

    STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO*, UINT*) override
    {
        OVUtils::CUniqueComPtr<IHTMLEventObj> eventObject = EventObject(parameters);
        if (m_target == nullptr || !eventObject)
            return S_OK;
        // The target may disconnect this sink while it handles the event.
        AddRef();
        HRESULT handled = m_target->OnDocumentEvent(event, eventObject.Get());
        Release();
        if (result != nullptr)
        {
            VariantInit(result);
            V_VT(result) = VT_BOOL;
            V_BOOL(result) = handled == S_OK ? VARIANT_TRUE : VARIANT_FALSE;
        }
        return S_OK;
    }

private:
    ~CDocumentEventSink() = default;

    static OVUtils::CUniqueComPtr<IHTMLEventObj> EventObject(const DISPPARAMS* parameters)
    {
        OVUtils::CUniqueComPtr<IHTMLEventObj> eventObject;
        if (parameters == nullptr || parameters->cArgs < 1 || parameters->rgvarg == nullptr)
            return eventObject;
        const VARIANT& argument = parameters->rgvarg[parameters->cArgs - 1];
        IUnknown* unknown = nullptr;
        if (V_VT(&argument) == VT_DISPATCH)
            unknown = V_DISPATCH(&argument);
        else if (V_VT(&argument) == VT_UNKNOWN)
            unknown = V_UNKNOWN(&argument);
        if (unknown != nullptr)
            unknown->QueryInterface(IID_IHTMLEventObj, eventObject.PutVoid());
        return eventObject;
    }

    LONG m_references = 1;
    IDocumentEventTarget* m_target;
};

CDocumentEventConnection::CDocumentEventConnection() = default;

CDocumentEventConnection::~CDocumentEventConnection()
{
    Disconnect();
}

bool CDocumentEventConnection::Connect(IUnknown* document, IDocumentEventTarget* target)
{
    Disconnect();
    if (document == nullptr)
        return false;
    OVUtils::CUniqueComPtr<IConnectionPointContainer> container;
    if (FAILED(document->QueryInterface(IID_IConnectionPointContainer, container.PutVoid())))
        return false;
    OVUtils::CUniqueComPtr<IConnectionPoint> point;
    if (FAILED(container->FindConnectionPoint(kHtmlDocumentEvents2, point.Put())))
        return false;
    OVUtils::CUniqueComPtr<CDocumentEventSink> sink(new CDocumentEventSink(target));
    DWORD cookie = 0;
    if (FAILED(point->Advise(sink.Get(), &cookie)))
    {
        sink->Detach();
        return false;
    }
    m_point = std::move(point);
    m_sink = std::move(sink);
    m_cookie = cookie;
    return true;
}

void CDocumentEventConnection::Disconnect()
{
    if (m_sink)
        m_sink->Detach();
    if (m_point)
        m_point->Unadvise(m_cookie);
    m_point.Reset();
    m_sink.Reset();
    m_cookie = 0;
}
