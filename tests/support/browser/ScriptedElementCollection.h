#pragma once
// A list of a scripted document's elements (IHTMLElementCollection), as document.all and
// getElementsByTagName give it.
#include "stubs/IHTMLElementCollectionStubs.h"

#include "HtmlNode.h"

namespace ZvScriptedBrowser
{

class CScriptedDocument;

class CScriptedElementCollection final : public CIHTMLElementCollectionStubs
{
public:
    // Holds a reference on the document.
    CScriptedElementCollection(CScriptedDocument& document, HtmlNodes elements);
    CScriptedElementCollection(const CScriptedElementCollection&) = delete;
    CScriptedElementCollection& operator=(const CScriptedElementCollection&) = delete;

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

    HRESULT STDMETHODCALLTYPE get_length(LONG* length) override;
    // By position, or by id or name: one match gives the element, several a collection of them
    // (or the index-th of them when an index is given), none a null result.
    HRESULT STDMETHODCALLTYPE item(VARIANT name, VARIANT index, IDispatch** result) override;
    HRESULT STDMETHODCALLTYPE tags(VARIANT tagName, IDispatch** result) override;

    // The elements below root (root itself included when asked), in document order.
    static HtmlNodes Descendants(HtmlNode& root, bool withRoot);

private:
    ~CScriptedElementCollection();
    HRESULT ReturnElement(HtmlNode& element, IDispatch** result);

    ULONG m_references = 1;
    CScriptedDocument& m_document;
    HtmlNodes m_elements;
};

} // namespace ZvScriptedBrowser
