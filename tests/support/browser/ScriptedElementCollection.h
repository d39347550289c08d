#pragma once
// A list of a scripted document's elements (IHTMLElementCollection), as document.all and
// getElementsByTagName give it.
#include "stubs/IHTMLElementCollectionStubs.h"

#include "DispatchObject.h"
#include "HtmlNode.h"

namespace ZvScriptedBrowser
{

class CScriptedDocument;

class CScriptedElementCollection final
    : public CDispatchObject<&LiveObjects::collections, CIHTMLElementCollectionStubs>
{
public:
    // Holds a reference on the document.
    CScriptedElementCollection(CScriptedDocument& document, HtmlNodes elements);

    HRESULT STDMETHODCALLTYPE get_length(LONG* length) override;
    // By position, or by id or name: one match gives the element, several a collection of them
    // (or the index-th of them when an index is given), none a null result.
    HRESULT STDMETHODCALLTYPE item(VARIANT name, VARIANT index, IDispatch** result) override;
    HRESULT STDMETHODCALLTYPE tags(VARIANT tagName, IDispatch** result) override;

    // The elements below root (root itself included when asked), in document order.
    static HtmlNodes Descendants(HtmlNode& root, bool withRoot);

private:
    ~CScriptedElementCollection() override;
    void* Interface(REFIID iid) override;
    HRESULT ReturnElement(HtmlNode& element, IDispatch** result);

    CScriptedDocument& m_document;
    HtmlNodes m_elements;
};

} // namespace ZvScriptedBrowser
