#pragma once
// The element tree of a scripted document: elements, text and comments, as a browser keeps them.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ZvScriptedBrowser
{

class CScriptedElement;

struct HtmlNode;
using HtmlNodes = std::vector<std::shared_ptr<HtmlNode>>;

struct HtmlNode : std::enable_shared_from_this<HtmlNode>
{
    enum class Kind
    {
        Element,
        Text,
        Comment
    };

    Kind kind = Kind::Element;
    std::wstring tag;  // lower case
    std::wstring text; // of a text or comment node; script and style text stays as written
    std::vector<std::pair<std::wstring, std::wstring>> attributes; // names in lower case
    std::weak_ptr<HtmlNode> parent; // weak: a node taken out of the tree must not dangle
    HtmlNodes children;
    // The element's live COM object, so that one element always has one identity.
    CScriptedElement* wrapper = nullptr;

    static std::shared_ptr<HtmlNode> MakeElement(const std::wstring& tag);
    static std::shared_ptr<HtmlNode> MakeText(const std::wstring& text);

    bool IsElement(const wchar_t* name) const { return kind == Kind::Element && tag == name; }
    const std::wstring* Attribute(const std::wstring& name) const;
    void SetAttribute(const std::wstring& name, const std::wstring& value);
    void RemoveAttribute(const std::wstring& name);
    std::wstring Id() const;

    HtmlNode* Parent() const { return parent.lock().get(); }
    void Append(std::shared_ptr<HtmlNode> child);
    // Takes the children's places over; the old children leave the tree.
    void ReplaceChildren(HtmlNodes children);

    std::wstring InnerHtml() const;
    std::wstring OuterHtml() const;
    std::wstring InnerText() const;

    // In document order, this node included.
    HtmlNode* FindById(const std::wstring& id);
    HtmlNode* FindFirst(const wchar_t* tagName);
};

// Elements that never have children or a closing tag.
bool IsVoidElement(const std::wstring& tag);
// Elements whose content is text as written, never markup.
bool IsRawTextElement(const std::wstring& tag);

} // namespace ZvScriptedBrowser
