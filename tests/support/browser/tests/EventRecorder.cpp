/*
 * Event sinks that write down what a control or document sends them and answer as the test has
 * configured. CDispatchSink supplies the COM side and the two derived sinks implement Invoke, both
 * starting from Record. References are counted but Release does not delete, so a sink's owner must
 * keep it alive until it is unadvised. The public settings and callbacks are read during each
 * Invoke and can be changed between events.
 */
#include "EventRecorder.h"

#include "Owners.h"

#include <exdisp.h>
#include <exdispid.h>

namespace ZvBrowserTest
{

namespace
{

RecordedEvent Record(DISPID id, WORD flags, const DISPPARAMS& parameters)
{
    RecordedEvent event;
    event.dispid = id;
    event.flags = flags;
    for (UINT index = 0; index < parameters.cArgs; ++index)
        event.types.push_back(parameters.rgvarg[index].vt);
    return event;
}

// Addresses are expected as a VARIANT by reference that holds a BSTR. Another shape gives the
// marker text, and a null BSTR counts as empty text.
std::wstring ReferencedText(const VARIANT& argument)
{
    if (argument.vt != (VT_BYREF | VT_VARIANT) || argument.pvarVal->vt != VT_BSTR)
        return L"<not a referenced text>";
    return argument.pvarVal->bstrVal != nullptr ? argument.pvarVal->bstrVal : L"";
}

// Two interface pointers to one object may differ. COM guarantees a stable address only for
// IUnknown, so both are asked for that.
bool IsSameObject(IUnknown* first, IUnknown* second)
{
    OVUtils::CUniqueComPtr<IUnknown> one;
    OVUtils::CUniqueComPtr<IUnknown> two;
    first->QueryInterface(IID_IUnknown, one.PutVoid());
    second->QueryInterface(IID_IUnknown, two.PutVoid());
    return one.Get() == two.Get();
}

} // namespace

HRESULT STDMETHODCALLTYPE CDispatchSink::QueryInterface(REFIID iid, void** object)
{
    *object = nullptr;
    // The events interface is a dispinterface, called through IDispatch, so one pointer serves all
    // three ids.
    if (iid != IID_IUnknown && iid != IID_IDispatch && iid != m_eventsIid)
        return E_NOINTERFACE;
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CDispatchSink::GetTypeInfoCount(UINT* count)
{
    *count = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CDispatchSink::GetTypeInfo(UINT, LCID, ITypeInfo** typeInfo)
{
    *typeInfo = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CDispatchSink::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}

CBrowserEventSink::CBrowserEventSink(IUnknown* control)
    : CDispatchSink(DIID_DWebBrowserEvents2), m_control(control)
{
}

std::vector<DISPID> CBrowserEventSink::Ids() const
{
    std::vector<DISPID> ids;
    for (const auto& event : events)
        ids.push_back(event.dispid);
    return ids;
}

HRESULT STDMETHODCALLTYPE CBrowserEventSink::Invoke(DISPID id, REFIID, LCID, WORD flags,
                                                    DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                                                    UINT*)
{
    RecordedEvent event = Record(id, flags, *parameters);
    // Arguments arrive in reverse: the last declared parameter is at 0, the first at count - 1.
    VARIANT* arguments = parameters->rgvarg;
    UINT count = parameters->cArgs;
    // These four events begin with the browser object and the address, found at count - 1 and
    // count - 2.
    bool withBrowser = id == DISPID_BEFORENAVIGATE2 || id == DISPID_NAVIGATECOMPLETE2 ||
                       id == DISPID_DOCUMENTCOMPLETE || id == DISPID_NAVIGATEERROR;
    if (withBrowser && arguments[count - 1].vt == VT_DISPATCH)
        event.browserIsControl = IsSameObject(arguments[count - 1].pdispVal, m_control);
    if (withBrowser)
        event.url = ReferencedText(arguments[count - 2]);
    if (id == DISPID_BEFORENAVIGATE2 && count == 7)
    {
        // BeforeNavigate2 has seven parameters. Reversed, Cancel is at 0, the headers at 1 and the
        // post data at 2.
        const VARIANT& postData = arguments[2];
        // The post data is a reference to a VARIANT that is itself a reference. The type kept is
        // that of the innermost one; with any other shape the field stays VT_ILLEGAL.
        if (postData.vt == (VT_BYREF | VT_VARIANT) &&
            postData.pvarVal->vt == (VT_BYREF | VT_VARIANT))
            event.postDataInnerType = postData.pvarVal->pvarVal->vt;
        // With the prefix "app:", "APP:close" is cancelled. An empty prefix is excluded because
        // comparing zero characters reports a match and would cancel every navigation.
        if (!cancelPrefix.empty() &&
            _wcsnicmp(event.url.c_str(), cancelPrefix.c_str(), cancelPrefix.size()) == 0)
            *arguments[0].pboolVal = VARIANT_TRUE;
    }
    // Swapped back into declared order: progress 100 of 1000 is stored as {100, 1000}.
    if (id == DISPID_PROGRESSCHANGE && count == 2)
        event.numbers = {arguments[1].lVal, arguments[0].lVal};
    if (id == DISPID_NEWWINDOW2 && count == 2 && cancelNewWindow)
        *arguments[0].pboolVal = VARIANT_TRUE;
    if (id == DISPID_NAVIGATEERROR && count == 5 && cancelNavigateError)
        *arguments[0].pboolVal = VARIANT_TRUE;
    // Stored before the callbacks run, so a callback finds its own event in the list, and events
    // it sets off come after it.
    events.push_back(event);
    if (id == DISPID_BEFORENAVIGATE2 && onBeforeNavigate)
        onBeforeNavigate(event.url);
    if (id == DISPID_DOCUMENTCOMPLETE && onDocumentComplete)
        onDocumentComplete();
    return S_OK;
}

CDocumentEventSink::CDocumentEventSink() : CDispatchSink(DIID_HTMLDocumentEvents2)
{
}

HRESULT STDMETHODCALLTYPE CDocumentEventSink::Invoke(DISPID id, REFIID, LCID, WORD flags,
                                                     DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                                                     UINT*)
{
    // Calls without a usable event object are still recorded here, so events can be longer than
    // clickedIds.
    events.push_back(Record(id, flags, *parameters));
    if (parameters->cArgs != 1 || parameters->rgvarg[0].vt != VT_DISPATCH)
        return S_OK;
    OVUtils::CUniqueComPtr<IHTMLEventObj> event;
    parameters->rgvarg[0].pdispVal->QueryInterface(IID_IHTMLEventObj, event.PutVoid());
    OVUtils::CUniqueComPtr<IHTMLElement> source;
    if (!event || FAILED(event->get_srcElement(source.Put())) || !source)
        return S_OK;
    BSTR rawId = nullptr;
    BSTR rawType = nullptr;
    source->get_id(&rawId);
    event->get_type(&rawType);
    OVUtils::CUniqueBstr sourceId(rawId);
    OVUtils::CUniqueBstr type(rawType);
    std::wstring elementId = sourceId.Get() != nullptr ? sourceId.Get() : L"";
    // One entry goes into each list per event, an empty one for a missing id or type, so equal
    // indexes belong together.
    clickedIds.push_back(elementId);
    eventTypes.push_back(type.Get() != nullptr ? type.Get() : L"");
    if (preventDefaultFor.count(elementId) != 0)
    {
        VARIANT no;
        no.vt = VT_BOOL;
        no.boolVal = VARIANT_FALSE;
        event->put_returnValue(no);
    }
    return S_OK;
}

} // namespace ZvBrowserTest
