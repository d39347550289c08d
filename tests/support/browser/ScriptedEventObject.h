#pragma once
// The event object MSHTML hands to a document's event handlers (IHTMLEventObj).
#include "stubs/IHTMLEventObjStubs.h"

#include "Owners.h"

#include <string>

namespace ZvScriptedBrowser
{

class CScriptedEventObject final : public CIHTMLEventObjStubs
{
public:
    // Holds a reference on the source element.
    CScriptedEventObject(IHTMLElement* sourceElement, const wchar_t* type);
    ~CScriptedEventObject();
    CScriptedEventObject(const CScriptedEventObject&) = delete;
    CScriptedEventObject& operator=(const CScriptedEventObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** typeInfo) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override;

    HRESULT STDMETHODCALLTYPE get_srcElement(IHTMLElement** element) override;
    HRESULT STDMETHODCALLTYPE put_returnValue(VARIANT value) override;
    HRESULT STDMETHODCALLTYPE get_returnValue(VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE put_cancelBubble(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_cancelBubble(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_keyCode(LONG value) override;
    HRESULT STDMETHODCALLTYPE get_keyCode(LONG* value) override;
    HRESULT STDMETHODCALLTYPE get_type(BSTR* type) override;
    HRESULT STDMETHODCALLTYPE get_altKey(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE get_ctrlKey(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE get_shiftKey(VARIANT_BOOL* value) override;

    // A handler set returnValue to false: the default action must not happen.
    bool DefaultPrevented() const;

private:
    ULONG m_references = 1;
    OVUtils::CUniqueComPtr<IHTMLElement> m_sourceElement;
    std::wstring m_type;
    VARIANT m_returnValue;
    VARIANT_BOOL m_cancelBubble = VARIANT_FALSE;
    LONG m_keyCode = 0;
};

} // namespace ZvScriptedBrowser
