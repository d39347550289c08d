/*
 * Answers the document interfaces from an element tree parsed once in the constructor, handing
 * nodes out through element wrappers and collections. A click passes through the owner's script,
 * then the event sinks, then the default action, each able to change the tree or let go of the
 * document. The default action may check an input, start a second click on a labelled control, or
 * send a resolved link to the owner. Once detached, the document has no owner, so scripts and
 * links are skipped while events still fire.
 */
#include "ScriptedDocument.h"

#include "DocumentOwner.h"
#include "EventIds.h"
#include "HtmlParser.h"
#include "ScriptedElement.h"
#include "ScriptedElementCollection.h"
#include "ScriptedEventObject.h"

#include <mshtmdid.h>
#include <olectl.h>

namespace ZvScriptedBrowser
{

namespace
{

// Presence alone counts, so disabled="false" is still disabled.
bool HasAttribute(const HtmlNode& node, const wchar_t* name)
{
    return node.Attribute(name) != nullptr;
}

// The type is compared without case. An input with no type attribute matches no type here.
bool IsInputOfType(const HtmlNode& node, const wchar_t* type)
{
    const std::wstring* inputType = node.Attribute(L"type");
    return node.IsElement(L"input") && inputType != nullptr &&
           _wcsicmp(inputType->c_str(), type) == 0;
}

// Accepts null, so LabelledControl can pass on a failed search unchecked.
bool IsLabelable(const HtmlNode* node)
{
    return node != nullptr && (node->IsElement(L"input") || node->IsElement(L"button") ||
                               node->IsElement(L"select") || node->IsElement(L"textarea"));
}

// The control a label stands for: the one its "for" names, else the first input inside it.
// Only form controls count, so labels never click each other in a circle.
HtmlNode* LabelledControl(HtmlNode& label, HtmlNode& root)
{
    const std::wstring* target = label.Attribute(L"for");
    // A "for" that names no element ends in null; it does not fall back to an input inside the
    // label.
    HtmlNode* control = target != nullptr ? root.FindById(*target) : label.FindFirst(L"input");
    return IsLabelable(control) ? control : nullptr;
}

// Walks the whole subtree depth first. Group names must match exactly, case included, and a form
// does not bound a group.
void CollectRadios(HtmlNode& node, const std::wstring& group, std::vector<HtmlNode*>& radios)
{
    const std::wstring* name = node.Attribute(L"name");
    if (IsInputOfType(node, L"radio") && name != nullptr && *name == group)
        radios.push_back(&node);
    for (const auto& child : node.children)
        CollectRadios(*child, group, radios);
}

} // namespace

// The owner is kept as a plain pointer with no reference taken; Detach is what clears it.
CScriptedDocument::CScriptedDocument(const std::wstring& url, const std::wstring& html,
                                     IDocumentOwner* owner)
    : m_url(url), m_root(ParseHtmlDocument(html)), m_owner(owner),
      m_events(*this, DIID_HTMLDocumentEvents2)
{
}

CScriptedDocument::~CScriptedDocument()
{
    // Done in the destructor body, while the members are all still alive.
    m_events.DropSinks();
}

// Every cast names one base, because several bases derive from IDispatch and the result travels as
// void*. IUnknown and IDispatch must keep giving the same pointer, since COM compares objects by
// their IUnknown.
void* CScriptedDocument::Interface(REFIID iid)
{
    if (IsOneOf(iid, {&IID_IUnknown, &IID_IDispatch, &IID_IHTMLDocument, &IID_IHTMLDocument2}))
        return static_cast<IHTMLDocument2*>(this);
    if (iid == IID_IHTMLDocument3)
        return static_cast<IHTMLDocument3*>(this);
    if (iid == IID_IConnectionPointContainer)
        return static_cast<IConnectionPointContainer*>(this);
    return nullptr;
}

HRESULT STDMETHODCALLTYPE CScriptedDocument::get_all(IHTMLElementCollection** all)
{
    if (all == nullptr)
        return E_POINTER;
    *all = new CScriptedElementCollection(*this,
                                          CScriptedElementCollection::Descendants(*m_root, true));
    return S_OK;
}

// A tree without a body is a success with a null element.
HRESULT STDMETHODCALLTYPE CScriptedDocument::get_body(IHTMLElement** body)
{
    if (body == nullptr)
        return E_POINTER;
    HtmlNode* node = m_root->FindFirst(L"body");
    *body = node != nullptr ? CScriptedElement::Wrap(*this, *node) : nullptr;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedDocument::get_URL(BSTR* url)
{
    return ReturnText(m_url, url);
}

// A title that was put wins even when it is empty, which is why a flag decides and not the text.
// Otherwise the title element is read anew on each call, so changes to the tree show up.
std::wstring CScriptedDocument::Title() const
{
    if (m_titleSet)
        return m_title;
    HtmlNode* title = m_root->FindFirst(L"title");
    return title != nullptr ? title->InnerText() : std::wstring();
}

HRESULT STDMETHODCALLTYPE CScriptedDocument::get_title(BSTR* title)
{
    return ReturnText(Title(), title);
}

// Leaves the title element in the tree as it is; only the stored text changes. Null counts as
// empty.
HRESULT STDMETHODCALLTYPE CScriptedDocument::put_title(BSTR title)
{
    m_title = title != nullptr ? title : L"";
    m_titleSet = true;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedDocument::get_readyState(BSTR* state)
{
    return ReturnText(m_readyState, state);
}

HRESULT STDMETHODCALLTYPE CScriptedDocument::get_documentElement(IHTMLElement** element)
{
    if (element == nullptr)
        return E_POINTER;
    *element = CScriptedElement::Wrap(*this, *m_root);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedDocument::getElementById(BSTR id, IHTMLElement** element)
{
    if (element == nullptr)
        return E_POINTER;
    *element = nullptr;
    // An empty id is turned away before the search, so it cannot match an element whose id is
    // empty.
    HtmlNode* node = id != nullptr && id[0] != L'\0' ? m_root->FindById(id) : nullptr;
    // Like MSHTML: no such element is success with a null element.
    if (node != nullptr)
        *element = CScriptedElement::Wrap(*this, *node);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedDocument::getElementsByTagName(BSTR tag,
                                                                  IHTMLElementCollection** elements)
{
    if (elements == nullptr)
        return E_POINTER;
    HtmlNodes matches;
    for (const auto& element : CScriptedElementCollection::Descendants(*m_root, true))
    {
        // Tags compare without case, so "DIV" finds div, and "*" takes every element. A null tag
        // gives an empty collection, not an error.
        if (tag != nullptr && (_wcsicmp(element->tag.c_str(), tag) == 0 || wcscmp(tag, L"*") == 0))
            matches.push_back(element);
    }
    *elements = new CScriptedElementCollection(*this, std::move(matches));
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedDocument::EnumConnectionPoints(IEnumConnectionPoints** points)
{
    if (points != nullptr)
        *points = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CScriptedDocument::FindConnectionPoint(REFIID iid,
                                                                 IConnectionPoint** point)
{
    return m_events.FindFor(iid, point);
}

bool CScriptedDocument::Click(HtmlNode& element)
{
    // Checked before anything runs, so a disabled element triggers neither script nor event.
    if (HasAttribute(element, L"disabled"))
        return false;
    // Scripts and handlers may drop every other reference to this document, or take the element
    // out of the tree.
    AddRef();
    std::shared_ptr<HtmlNode> keep = element.shared_from_this();
    // The owner is tested here and again in DefaultAction, because the script or a handler may
    // detach the document in between.
    if (m_owner != nullptr)
        m_owner->RunClickScript(element.Id());
    bool allowed = FireClick(element);
    if (allowed)
        DefaultAction(element);
    // May destroy the document, so only the local result is used afterwards.
    Release();
    return allowed;
}

// Fires one click event and reports whether the default action may go on. A handler can stop it by
// returning false or through the event object.
bool CScriptedDocument::FireClick(HtmlNode& element)
{
    OVUtils::CUniqueComPtr<IHTMLElement> source(CScriptedElement::Wrap(*this, element));
    // The plain pointer is kept to ask DefaultPrevented later. The smart pointer below owns the
    // object and keeps it alive until then.
    auto* eventObject = new CScriptedEventObject(source.Get(), L"click");
    OVUtils::CUniqueComPtr<IHTMLEventObj> event(eventObject);
    VARIANT argument;
    argument.vt = VT_DISPATCH;
    // The argument borrows the event without counting it, so it must not be cleared with
    // VariantClear.
    argument.pdispVal = event.Get();
    DISPPARAMS parameters = {&argument, nullptr, 1, 0};
    VARIANT result;
    VariantInit(&result);
    m_events.Fire(kDocumentClick, parameters, &result);
    // Only a Boolean false refuses. A result left empty, as when no handler returns anything, lets
    // the action proceed. It must be read before VariantClear resets it.
    bool handlerSaidNo = result.vt == VT_BOOL && result.boolVal == VARIANT_FALSE;
    VariantClear(&result);
    return !handlerSaidNo && !eventObject->DefaultPrevented();
}

// Runs the first branch that fits. A click on a checked radio leaves it checked, while a checkbox
// flips.
void CScriptedDocument::DefaultAction(HtmlNode& element)
{
    if (IsInputOfType(element, L"radio"))
        SetChecked(element, true);
    else if (IsInputOfType(element, L"checkbox"))
        SetChecked(element, !HasAttribute(element, L"checked"));
    else if (element.IsElement(L"label"))
    {
        HtmlNode* control = LabelledControl(element, *m_root);
        if (control != nullptr && control != &element)
            Click(*control);
    }
    else if (element.IsElement(L"a") && HasAttribute(element, L"href") && m_owner != nullptr)
    {
        const std::wstring* target = element.Attribute(L"target");
        m_owner->FollowLink(Resolve(*element.Attribute(L"href")),
                            target != nullptr ? *target : std::wstring());
    }
}

void CScriptedDocument::SetChecked(HtmlNode& input, bool checked)
{
    // Unchecking concerns this input alone, so a radio group can end up with none checked.
    if (!checked)
    {
        input.RemoveAttribute(L"checked");
        return;
    }
    const std::wstring* group = input.Attribute(L"name");
    if (IsInputOfType(input, L"radio") && group != nullptr)
    {
        // The list includes this input when it is in the tree. With A checked and B being set,
        // both lose the attribute and B gets it back below. A radio without a name skips this and
        // affects no other.
        std::vector<HtmlNode*> radios;
        CollectRadios(*m_root, *group, radios);
        for (HtmlNode* other : radios)
            other->RemoveAttribute(L"checked");
    }
    input.SetAttribute(L"checked", L"checked");
}

// Links with a scheme stand as they are ("app:ok"); an empty one is this page; a fragment or a
// relative path hangs on this page's address.
std::wstring CScriptedDocument::Resolve(const std::wstring& href) const
{
    // A colon marks a scheme only before the first slash: "app:ok" is returned whole, while
    // "a/b:c" counts as a relative path.
    size_t colon = href.find(L':');
    size_t slash = href.find(L'/');
    if (colon != std::wstring::npos && (slash == std::wstring::npos || colon < slash))
        return href;
    if (href.empty())
        return m_url;
    // Any fragment already on the address is replaced: "app:page#a" with "#b" gives "app:page#b".
    // With no fragment there, find gives npos and the whole address is kept.
    if (href[0] == L'#')
        return m_url.substr(0, m_url.find(L'#')) + href;
    // Everything after the last slash is replaced: "dir/page.htm" with "next.htm" gives
    // "dir/next.htm". An address with no slash has no folder, so the link is returned as it is.
    size_t folderEnd = m_url.rfind(L'/');
    return folderEnd == std::wstring::npos ? href : m_url.substr(0, folderEnd + 1) + href;
}

} // namespace ZvScriptedBrowser
