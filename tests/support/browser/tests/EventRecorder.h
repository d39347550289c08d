#pragma once
// Sinks for the control's DWebBrowserEvents2 and a document's HTMLDocumentEvents2 that record
// every call with the types of its arguments.
#include <windows.h>
#include <mshtml.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace ZvBrowserTest
{

struct RecordedEvent
{
    DISPID dispid = 0;
    WORD flags = 0;
    std::vector<VARTYPE> types; // rgvarg order: the last argument first
    std::wstring url;           // BeforeNavigate2, NavigateComplete2, DocumentComplete
    std::vector<LONG> numbers;  // ProgressChange: progress, maximum
    bool browserIsControl = false;
    VARTYPE postDataInnerType = VT_ILLEGAL; // BeforeNavigate2: what the post data refers to
};

// Implements only IDispatch::Invoke, as event sinks do.
class CDispatchSink : public IDispatch
{
public:
    explicit CDispatchSink(const IID& eventsIid) : m_eventsIid(eventsIid) {}
    virtual ~CDispatchSink() = default;
    CDispatchSink(const CDispatchSink&) = delete;
    CDispatchSink& operator=(const CDispatchSink&) = delete;

    ULONG OutsideReferences() const { return m_references; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override { return --m_references; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** typeInfo) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;

private:
    IID m_eventsIid;
    ULONG m_references = 0;
};

class CBrowserEventSink final : public CDispatchSink
{
public:
    explicit CBrowserEventSink(IUnknown* control);

    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override;

    std::vector<RecordedEvent> events;
    std::vector<DISPID> Ids() const;
    // BeforeNavigate2 for an address starting with this text (any case) is cancelled.
    std::wstring cancelPrefix = L"app:";
    bool cancelNewWindow = true;
    bool cancelNavigateError = false;
    std::function<void()> onDocumentComplete;
    std::function<void(const std::wstring& url)> onBeforeNavigate;

private:
    IUnknown* m_control;
};

class CDocumentEventSink final : public CDispatchSink
{
public:
    CDocumentEventSink();

    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override;

    std::vector<RecordedEvent> events;
    std::vector<std::wstring> clickedIds; // the event object's source element, per click
    std::vector<std::wstring> eventTypes;
    std::set<std::wstring> preventDefaultFor; // element ids whose click gets returnValue false
};

} // namespace ZvBrowserTest
