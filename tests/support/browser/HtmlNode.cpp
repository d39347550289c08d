/*
 * Edits, searches and serializes a tree of element, text and comment nodes. Parents own their
 * children through shared pointers, while the link back is weak, so the tree has no ownership
 * cycles. Serializing and searching recurse through the children in document order. Tag and
 * attribute names are compared exactly, so callers must pass them in lower case.
 */
#include "HtmlNode.h"

#include "TextCase.h"

#include <algorithm>

namespace ZvScriptedBrowser
{

namespace
{

// Ampersands are escaped everywhere, angle brackets only in text and double quotes only in
// attributes. Going character by character keeps the ampersands of inserted entities from being
// escaped again.
std::wstring Escaped(const std::wstring& text, bool inAttribute)
{
    std::wstring escaped;
    for (wchar_t character : text)
    {
        switch (character)
        {
        case L'&':
            escaped += L"&amp;";
            break;
        case L'<':
            escaped += inAttribute ? L"<" : L"&lt;";
            break;
        case L'>':
            escaped += inAttribute ? L">" : L"&gt;";
            break;
        case L'"':
            escaped += inAttribute ? L"&quot;" : L"\"";
            break;
        default:
            escaped += character;
        }
    }
    return escaped;
}

} // namespace

bool IsVoidElement(const std::wstring& tag)
{
    static const wchar_t* const voidTags[] = {L"area",  L"base",   L"br",    L"col",  L"embed",
                                              L"hr",    L"img",    L"input", L"link", L"meta",
                                              L"param", L"source", L"track", L"wbr"};
    return std::any_of(std::begin(voidTags), std::end(voidTags),
                       [&](const wchar_t* name) { return tag == name; });
}

bool IsRawTextElement(const std::wstring& tag)
{
    return tag == L"script" || tag == L"style";
}

std::shared_ptr<HtmlNode> HtmlNode::MakeElement(const std::wstring& tag)
{
    auto node = std::make_shared<HtmlNode>();
    node->tag = tag;
    return node;
}

std::shared_ptr<HtmlNode> HtmlNode::MakeText(const std::wstring& text)
{
    auto node = std::make_shared<HtmlNode>();
    node->kind = Kind::Text;
    node->text = text;
    return node;
}

// Null means the attribute is missing, as opposed to present but empty. The pointer leads into the
// attribute list, so adding or removing attributes can invalidate it.
const std::wstring* HtmlNode::Attribute(const std::wstring& name) const
{
    for (const auto& attribute : attributes)
    {
        if (attribute.first == name)
            return &attribute.second;
    }
    return nullptr;
}

void HtmlNode::SetAttribute(const std::wstring& name, const std::wstring& value)
{
    for (auto& attribute : attributes)
    {
        if (attribute.first == name)
        {
            // Overwriting in place keeps the attribute's position, and with it the order in the
            // serialized markup.
            attribute.second = value;
            return;
        }
    }
    attributes.emplace_back(name, value);
}

void HtmlNode::RemoveAttribute(const std::wstring& name)
{
    attributes.erase(std::remove_if(attributes.begin(), attributes.end(),
                                    [&](const auto& attribute) { return attribute.first == name; }),
                     attributes.end());
}

// A missing id and an empty one both come back as an empty string.
std::wstring HtmlNode::Id() const
{
    const std::wstring* id = Attribute(L"id");
    return id != nullptr ? *id : std::wstring();
}

void HtmlNode::Append(std::shared_ptr<HtmlNode> child)
{
    // Works only if this node is itself held by a shared_ptr; otherwise the parent link stays
    // empty. The child is not removed from a former parent's list.
    child->parent = weak_from_this();
    children.push_back(std::move(child));
}

void HtmlNode::ReplaceChildren(HtmlNodes newChildren)
{
    // Old children may live on through other owners, so their parent links are cut, or they would
    // still report this node as their parent.
    for (const auto& child : children)
        child->parent.reset();
    children.clear();
    for (auto& child : newChildren)
        Append(std::move(child));
}

std::wstring HtmlNode::InnerHtml() const
{
    std::wstring html;
    for (const auto& child : children)
    {
        // Decided here because a text node does not know what contains it: its own OuterHtml would
        // turn the && in a script into escaped entities.
        if (child->kind == Kind::Text && IsRawTextElement(tag))
            html += child->text;
        else
            html += child->OuterHtml();
    }
    return html;
}

std::wstring HtmlNode::OuterHtml() const
{
    if (kind == Kind::Text)
        return Escaped(text, false);
    if (kind == Kind::Comment)
        return L"<!--" + text + L"-->";
    // Upper-case tag names, as the control's document modes write them.
    std::wstring html = L"<" + Upper(tag);
    for (const auto& attribute : attributes)
        html += L" " + attribute.first + L"=\"" + Escaped(attribute.second, true) + L"\"";
    html += L">";
    // Void elements end with the opening tag; any children are left out.
    if (IsVoidElement(tag))
        return html;
    return html + InnerHtml() + L"</" + Upper(tag) + L">";
}

std::wstring HtmlNode::InnerText() const
{
    if (kind == Kind::Text)
        return text;
    // A script or style element gives no text, even when asked directly, though its text node on
    // its own would.
    if (kind == Kind::Comment || IsRawTextElement(tag))
        return std::wstring();
    if (tag == L"br")
        return L"\r\n";
    // Only br adds a line break, so two paragraphs holding one and two read as onetwo.
    std::wstring result;
    for (const auto& child : children)
        result += child->InnerText();
    return result;
}

HtmlNode* HtmlNode::FindById(const std::wstring& id)
{
    if (kind != Kind::Element)
        return nullptr;
    const std::wstring* ownId = Attribute(L"id");
    // The node is checked before its children, so among duplicate ids the first in document order
    // wins. An empty id matches only an element that has an empty id attribute.
    if (ownId != nullptr && *ownId == id)
        return this;
    for (const auto& child : children)
    {
        if (HtmlNode* found = child->FindById(id))
            return found;
    }
    return nullptr;
}

// The same depth-first search by tag name; the result is a borrowed pointer that the tree keeps
// alive.
HtmlNode* HtmlNode::FindFirst(const wchar_t* tagName)
{
    if (kind != Kind::Element)
        return nullptr;
    if (tag == tagName)
        return this;
    for (const auto& child : children)
    {
        if (HtmlNode* found = child->FindFirst(tagName))
            return found;
    }
    return nullptr;
}

} // namespace ZvScriptedBrowser
