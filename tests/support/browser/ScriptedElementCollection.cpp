/*
 * Answers IHTMLElementCollection calls from a list of nodes fixed when the collection is built, so
 * later changes to the tree do not alter which elements it names. Descendants walks the tree to
 * make such a list, and the lookups by position, name or tag read it. Nodes become COM objects
 * only when they are handed out. A lookup that gives several elements builds another collection on
 * the same document.
 */
#include "ScriptedElementCollection.h"

#include "ScriptedDocument.h"
#include "ScriptedElement.h"

namespace ZvScriptedBrowser
{

namespace
{

// A parent is appended before its own children are visited, which yields document order. The node
// passed in is not added itself.
void Collect(HtmlNode& node, HtmlNodes& elements)
{
    for (const auto& child : node.children)
    {
        if (child->kind != HtmlNode::Kind::Element)
            continue;
        elements.push_back(child);
        Collect(*child, elements);
    }
}

// False means "no position given". Omitted optional arguments arrive as VT_EMPTY or VT_ERROR.
// Strings are turned away before the conversion, because VariantChangeType would make the number
// 12 of the text "12" and an element with that id could not be found by name.
bool NumberOf(const VARIANT& value, LONG& number)
{
    if (value.vt == VT_EMPTY || value.vt == VT_ERROR || value.vt == VT_BSTR)
        return false;
    VARIANT converted;
    VariantInit(&converted);
    if (FAILED(VariantChangeType(&converted, const_cast<VARIANT*>(&value), 0, VT_I4)))
        return false;
    number = converted.lVal;
    return true;
}

bool Matches(const HtmlNode& element, const std::wstring& name)
{
    // Attribute gives null for an absent attribute, hence the checks. The comparison is
    // case-sensitive.
    const std::wstring* id = element.Attribute(L"id");
    const std::wstring* elementName = element.Attribute(L"name");
    return (id != nullptr && *id == name) || (elementName != nullptr && *elementName == name);
}

} // namespace

HtmlNodes CScriptedElementCollection::Descendants(HtmlNode& root, bool withRoot)
{
    HtmlNodes elements;
    if (withRoot)
        elements.push_back(root.shared_from_this());
    Collect(root, elements);
    return elements;
}

CScriptedElementCollection::CScriptedElementCollection(CScriptedDocument& document,
                                                       HtmlNodes elements)
    : m_document(document), m_elements(std::move(elements))
{
    // m_document is a plain reference, so this count keeps the document alive until the destructor
    // releases it.
    m_document.AddRef();
}

CScriptedElementCollection::~CScriptedElementCollection()
{
    m_document.Release();
}

void* CScriptedElementCollection::Interface(REFIID iid)
{
    if (IsOneOf(iid, {&IID_IUnknown, &IID_IDispatch, &IID_IHTMLElementCollection}))
        return static_cast<IHTMLElementCollection*>(this);
    return nullptr;
}

HRESULT STDMETHODCALLTYPE CScriptedElementCollection::get_length(LONG* length)
{
    if (length == nullptr)
        return E_POINTER;
    *length = static_cast<LONG>(m_elements.size());
    return S_OK;
}

HRESULT CScriptedElementCollection::ReturnElement(HtmlNode& element, IDispatch** result)
{
    // The new reference from Wrap passes to the caller.
    IHTMLElement* wrapped = CScriptedElement::Wrap(m_document, element);
    *result = wrapped;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedElementCollection::item(VARIANT name, VARIANT index,
                                                           IDispatch** result)
{
    if (result == nullptr)
        return E_POINTER;
    *result = nullptr;
    LONG position = 0;
    if (NumberOf(name, position))
    {
        // A position outside the list is no error: with three elements, both 3 and -1 give S_OK
        // and a null result.
        if (position < 0 || static_cast<size_t>(position) >= m_elements.size())
            return S_OK;
        return ReturnElement(*m_elements[static_cast<size_t>(position)], result);
    }
    if (name.vt != VT_BSTR || name.bstrVal == nullptr)
        return E_INVALIDARG;
    HtmlNodes matches;
    for (const auto& element : m_elements)
    {
        if (Matches(*element, name.bstrVal))
            matches.push_back(element);
    }
    LONG wanted = 0;
    // The index counts among the matches, not in the whole collection.
    if (NumberOf(index, wanted))
    {
        if (wanted < 0 || static_cast<size_t>(wanted) >= matches.size())
            return S_OK;
        return ReturnElement(*matches[static_cast<size_t>(wanted)], result);
    }
    if (matches.size() == 1)
        return ReturnElement(*matches[0], result);
    if (!matches.empty())
        *result = new CScriptedElementCollection(m_document, std::move(matches));
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedElementCollection::tags(VARIANT tagName, IDispatch** result)
{
    if (result == nullptr)
        return E_POINTER;
    *result = nullptr;
    if (tagName.vt != VT_BSTR || tagName.bstrVal == nullptr)
        return E_INVALIDARG;
    HtmlNodes matches;
    for (const auto& element : m_elements)
    {
        // Tags match in any case, so "p" finds "P". Unlike item, the result is a collection even
        // for one match or none.
        if (_wcsicmp(element->tag.c_str(), tagName.bstrVal) == 0)
            matches.push_back(element);
    }
    *result = new CScriptedElementCollection(m_document, std::move(matches));
    return S_OK;
}

} // namespace ZvScriptedBrowser
