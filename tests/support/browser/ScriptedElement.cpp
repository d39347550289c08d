/*
 * Puts the element interfaces over a tree node. The wrapper keeps no copy of the element's state:
 * getters read the node's attributes and children and setters write them, so different routes to
 * one value agree. While a wrapper lives, the node points back to it and Wrap hands out that same
 * object. The wrapper in turn holds both node and document. Clicks and checked changes go through
 * the document, because they can reach other elements.
 */
#include "ScriptedElement.h"

#include "HtmlParser.h"
#include "ScriptedDocument.h"
#include "ScriptedElementCollection.h"
#include "TextCase.h"

namespace ZvScriptedBrowser
{

namespace
{

// Attribute names compare without case; the script name of "class" is "className".
std::wstring AttributeName(const std::wstring& name)
{
    // Lowered before the comparison, so "ClassName" and "CLASSNAME" both become "class".
    std::wstring lowered = Lower(name);
    return lowered == L"classname" ? L"class" : lowered;
}

} // namespace

// Shared by the text getters, which leave the null check of their out pointer to it. The length is
// passed along, so a text with embedded nulls is copied whole. The caller frees the string.
HRESULT ReturnText(const std::wstring& text, BSTR* result)
{
    if (result == nullptr)
        return E_POINTER;
    *result = SysAllocStringLen(text.c_str(), static_cast<UINT>(text.size()));
    return *result != nullptr ? S_OK : E_OUTOFMEMORY;
}

// Compares exactly, so it expects a name already lowered by AttributeName. For these names
// presence means true and the stored text does not matter.
bool IsBooleanAttribute(const std::wstring& name)
{
    return name == L"checked" || name == L"disabled" || name == L"selected" || name == L"readonly";
}

// Either way the caller receives one reference to release. Reusing the living wrapper keeps one
// COM identity per node, so a host can compare element pointers.
IHTMLElement* CScriptedElement::Wrap(CScriptedDocument& document, HtmlNode& node)
{
    if (node.wrapper != nullptr)
    {
        node.wrapper->AddRef();
        return node.wrapper;
    }
    return new CScriptedElement(document, node);
}

// The node's pointer back is not counted; a counted one would form a cycle and neither side would
// go away.
CScriptedElement::CScriptedElement(CScriptedDocument& document, HtmlNode& node)
    : m_document(document), m_node(node.shared_from_this())
{
    m_document.AddRef();
    m_node->wrapper = this;
}

CScriptedElement::~CScriptedElement()
{
    // Without this the node would keep a dead pointer, and the next Wrap would hand it out.
    m_node->wrapper = nullptr;
    // This may be the last reference to the document. The node has its own shared owner here, so
    // it stays valid until the members are destroyed.
    m_document.Release();
}

void* CScriptedElement::Interface(REFIID iid)
{
    if (IsOneOf(iid, {&IID_IUnknown, &IID_IDispatch, &IID_IHTMLElement}))
        return static_cast<IHTMLElement*>(this);
    // Only input elements offer the input interface. The tag is compared exactly, in lower case.
    if (iid == IID_IHTMLInputElement && m_node->tag == L"input")
        return static_cast<IHTMLInputElement*>(this);
    return nullptr;
}

// Converts the value to the type the attribute needs and then writes it. An empty or null name is
// refused, and a failed conversion leaves the node unchanged.
HRESULT STDMETHODCALLTYPE CScriptedElement::setAttribute(BSTR name, VARIANT value, LONG)
{
    std::wstring attribute = AttributeName(name != nullptr ? name : L"");
    if (attribute.empty())
        return E_INVALIDARG;
    VARIANT converted;
    VariantInit(&converted);
    // Boolean attributes are stored by presence: disabled with the number 0 converts to false and
    // is removed, while 1 converts to true and stores disabled="disabled". Other values are stored
    // as text.
    VARTYPE wanted = IsBooleanAttribute(attribute) ? VT_BOOL : VT_BSTR;
    HRESULT result = VariantChangeType(&converted, &value, 0, wanted);
    if (FAILED(result))
        return result;
    if (wanted == VT_BOOL && converted.boolVal == VARIANT_FALSE)
        m_node->RemoveAttribute(attribute);
    else if (wanted == VT_BOOL)
        m_node->SetAttribute(attribute, attribute);
    else
        m_node->SetAttribute(attribute, converted.bstrVal != nullptr ? converted.bstrVal : L"");
    // Frees the string the conversion may have allocated. The caller's value is left as it was.
    VariantClear(&converted);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedElement::getAttribute(BSTR name, LONG, VARIANT* value)
{
    if (value == nullptr)
        return E_POINTER;
    // Treats the variant as uninitialised and overwrites it, so a value the caller left there is
    // not freed.
    VariantInit(value);
    std::wstring attribute = AttributeName(name != nullptr ? name : L"");
    const std::wstring* text = m_node->Attribute(attribute);
    // Decided before the missing case, so an absent boolean attribute reads as false, whereas
    // other absent attributes read as VT_NULL.
    if (IsBooleanAttribute(attribute))
    {
        value->vt = VT_BOOL;
        value->boolVal = text != nullptr ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    if (text == nullptr)
    {
        value->vt = VT_NULL;
        return S_OK;
    }
    value->vt = VT_BSTR;
    return ReturnText(*text, &value->bstrVal);
}

HRESULT STDMETHODCALLTYPE CScriptedElement::removeAttribute(BSTR name, LONG, VARIANT_BOOL* removed)
{
    std::wstring attribute = AttributeName(name != nullptr ? name : L"");
    // Looked up before the removal, since afterwards there is nothing left to tell. Removing a
    // missing attribute still succeeds; only the flag says so.
    bool present = m_node->Attribute(attribute) != nullptr;
    m_node->RemoveAttribute(attribute);
    if (removed != nullptr)
        *removed = present ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedElement::put_className(BSTR value)
{
    m_node->SetAttribute(L"class", value != nullptr ? value : L"");
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedElement::get_className(BSTR* value)
{
    const std::wstring* text = m_node->Attribute(L"class");
    return ReturnText(text != nullptr ? *text : std::wstring(), value);
}

HRESULT STDMETHODCALLTYPE CScriptedElement::put_id(BSTR value)
{
    m_node->SetAttribute(L"id", value != nullptr ? value : L"");
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedElement::get_id(BSTR* value)
{
    return ReturnText(m_node->Id(), value);
}

HRESULT STDMETHODCALLTYPE CScriptedElement::get_tagName(BSTR* value)
{
    return ReturnText(Upper(m_node->tag), value);
}

// An element without a parent gives success and null.
HRESULT STDMETHODCALLTYPE CScriptedElement::get_parentElement(IHTMLElement** parent)
{
    if (parent == nullptr)
        return E_POINTER;
    HtmlNode* parentNode = m_node->Parent();
    *parent = parentNode != nullptr ? Wrap(m_document, *parentNode) : nullptr;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedElement::get_document(IDispatch** document)
{
    if (document == nullptr)
        return E_POINTER;
    // QueryInterface adds the reference that the caller then owns.
    return m_document.QueryInterface(IID_IDispatch, reinterpret_cast<void**>(document));
}

HRESULT STDMETHODCALLTYPE CScriptedElement::get_all(IDispatch** all)
{
    if (all == nullptr)
        return E_POINTER;
    *all = new CScriptedElementCollection(m_document,
                                          CScriptedElementCollection::Descendants(*m_node, false));
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedElement::click()
{
    // The result is dropped, so a disabled element or a prevented action still returns success.
    // Handlers may release this wrapper during the click, so no member is used afterwards.
    m_document.Click(*m_node);
    return S_OK;
}

// Void elements cannot hold content and are refused. Null empties the element.
HRESULT STDMETHODCALLTYPE CScriptedElement::put_innerHTML(BSTR html)
{
    if (IsVoidElement(m_node->tag))
        return E_FAIL;
    m_node->ReplaceChildren(ParseHtmlFragment(html != nullptr ? html : L""));
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedElement::get_innerHTML(BSTR* html)
{
    return ReturnText(m_node->InnerHtml(), html);
}

// The text becomes a single text node and is not parsed, so "<b>" stays four characters short of
// markup: plain text. Empty or null text leaves no children at all.
HRESULT STDMETHODCALLTYPE CScriptedElement::put_innerText(BSTR text)
{
    if (IsVoidElement(m_node->tag))
        return E_FAIL;
    HtmlNodes children;
    if (text != nullptr && text[0] != L'\0')
        children.push_back(HtmlNode::MakeText(text));
    m_node->ReplaceChildren(std::move(children));
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedElement::get_innerText(BSTR* text)
{
    return ReturnText(m_node->InnerText(), text);
}

HRESULT STDMETHODCALLTYPE CScriptedElement::get_outerHTML(BSTR* html)
{
    return ReturnText(m_node->OuterHtml(), html);
}

HRESULT STDMETHODCALLTYPE CScriptedElement::get_type(BSTR* type)
{
    const std::wstring* text = m_node->Attribute(L"type");
    // A missing type reads as "text", the HTML default, and "CheckBox" reads as "checkbox".
    std::wstring lowered = text != nullptr ? Lower(*text) : L"text";
    return ReturnText(lowered, type);
}

// The value lives in the attribute, so getAttribute("value") sees what was put here.
HRESULT STDMETHODCALLTYPE CScriptedElement::put_value(BSTR value)
{
    m_node->SetAttribute(L"value", value != nullptr ? value : L"");
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedElement::get_value(BSTR* value)
{
    const std::wstring* text = m_node->Attribute(L"value");
    return ReturnText(text != nullptr ? *text : std::wstring(), value);
}

HRESULT STDMETHODCALLTYPE CScriptedElement::get_name(BSTR* name)
{
    const std::wstring* text = m_node->Attribute(L"name");
    return ReturnText(text != nullptr ? *text : std::wstring(), name);
}

HRESULT STDMETHODCALLTYPE CScriptedElement::put_checked(VARIANT_BOOL checked)
{
    // Goes through the document so that checking a radio unchecks its group. No script or event
    // runs, unlike a click. Any nonzero value counts as true.
    m_document.SetChecked(*m_node, checked != VARIANT_FALSE);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedElement::get_checked(VARIANT_BOOL* checked)
{
    if (checked == nullptr)
        return E_POINTER;
    *checked = m_node->Attribute(L"checked") != nullptr ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

// Writes the same attribute that Click tests, so the change takes effect from the next click on.
HRESULT STDMETHODCALLTYPE CScriptedElement::put_disabled(VARIANT_BOOL disabled)
{
    if (disabled != VARIANT_FALSE)
        m_node->SetAttribute(L"disabled", L"disabled");
    else
        m_node->RemoveAttribute(L"disabled");
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedElement::get_disabled(VARIANT_BOOL* disabled)
{
    if (disabled == nullptr)
        return E_POINTER;
    *disabled = m_node->Attribute(L"disabled") != nullptr ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

} // namespace ZvScriptedBrowser
