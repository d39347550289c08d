#pragma once
// The event object MSHTML hands to a document's event handlers (IHTMLEventObj).
#include "stubs/IHTMLEventObjStubs.h"

#include "DispatchObject.h"
#include "Owners.h"

#include <string>

namespace ZvScriptedBrowser
{

class CScriptedEventObject final
    : public CDispatchObject<&LiveObjects::eventObjects, CIHTMLEventObjStubs>
{
public:
    // Holds a reference on the source element.
    CScriptedEventObject(IHTMLElement* sourceElement, const wchar_t* type);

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
    ~CScriptedEventObject() override;
    void* Interface(REFIID iid) override;

    OVUtils::CUniqueComPtr<IHTMLElement> m_sourceElement;
    std::wstring m_type;
    VARIANT m_returnValue;
    VARIANT_BOOL m_cancelBubble = VARIANT_FALSE;
    LONG m_keyCode = 0;
};

} // namespace ZvScriptedBrowser
