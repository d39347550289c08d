#pragma once
// An element of a scripted document (IHTMLElement, and IHTMLInputElement for an input). One live
// object per element.
#include "stubs/IHTMLElementStubs.h"
#include "stubs/IHTMLInputElementStubs.h"

#include "DispatchObject.h"
#include "HtmlNode.h"

namespace ZvScriptedBrowser
{

class CScriptedDocument;

class CScriptedElement final
    : public CDispatchObject<&LiveObjects::elements, CIHTMLElementStubs, CIHTMLInputElementStubs>
{
public:
    // The element's object with a new reference: the live one, or a new one.
    static IHTMLElement* Wrap(CScriptedDocument& document, HtmlNode& node);

    HRESULT STDMETHODCALLTYPE setAttribute(BSTR name, VARIANT value, LONG flags) override;
    HRESULT STDMETHODCALLTYPE getAttribute(BSTR name, LONG flags, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE removeAttribute(BSTR name, LONG flags,
                                              VARIANT_BOOL* removed) override;
    HRESULT STDMETHODCALLTYPE put_className(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_className(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE put_id(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_id(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_tagName(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_parentElement(IHTMLElement** parent) override;
    HRESULT STDMETHODCALLTYPE get_document(IDispatch** document) override;
    HRESULT STDMETHODCALLTYPE get_all(IDispatch** all) override;
    HRESULT STDMETHODCALLTYPE click() override;
    HRESULT STDMETHODCALLTYPE put_innerHTML(BSTR html) override;
    HRESULT STDMETHODCALLTYPE get_innerHTML(BSTR* html) override;
    HRESULT STDMETHODCALLTYPE put_innerText(BSTR text) override;
    HRESULT STDMETHODCALLTYPE get_innerText(BSTR* text) override;
    HRESULT STDMETHODCALLTYPE get_outerHTML(BSTR* html) override;

    // IHTMLInputElement
    HRESULT STDMETHODCALLTYPE get_type(BSTR* type) override;
    HRESULT STDMETHODCALLTYPE put_value(BSTR value) override;
    HRESULT STDMETHODCALLTYPE get_value(BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_name(BSTR* name) override;
    HRESULT STDMETHODCALLTYPE put_checked(VARIANT_BOOL checked) override;
    HRESULT STDMETHODCALLTYPE get_checked(VARIANT_BOOL* checked) override;
    HRESULT STDMETHODCALLTYPE put_disabled(VARIANT_BOOL disabled) override;
    HRESULT STDMETHODCALLTYPE get_disabled(VARIANT_BOOL* disabled) override;

    HtmlNode& Node() const { return *m_node; }

private:
    CScriptedElement(CScriptedDocument& document, HtmlNode& node);
    ~CScriptedElement() override;
    void* Interface(REFIID iid) override;

    CScriptedDocument& m_document; // holds a reference
    std::shared_ptr<HtmlNode> m_node;
};

// A text as a new BSTR for an out parameter.
HRESULT ReturnText(const std::wstring& text, BSTR* result);

// Attributes that are present or absent rather than carrying a value.
bool IsBooleanAttribute(const std::wstring& name);

} // namespace ZvScriptedBrowser
