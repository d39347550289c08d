/*
 * Builds a tree of HtmlNode objects from HTML text in one forward pass. CHtmlReader moves a read
 * position through the input and keeps a stack of open elements: text, comments and new elements
 * are appended to the top of the stack, and end tags shorten it. Constructs left unterminated run
 * to the end of the input instead of failing. ParseHtmlFragment returns the reader's top-level
 * nodes; ParseHtmlDocument gathers those nodes under one html element, which CompleteStructure
 * then arranges into head and body.
 */
#include "HtmlParser.h"

#include "TextCase.h"

#include <algorithm>
#include <cwctype>

namespace ZvScriptedBrowser
{

namespace
{

// Quotes are not excluded, so a stray quote between attributes is read as part of a name.
bool IsNameCharacter(wchar_t character)
{
    return character != 0 && !std::iswspace(character) && character != L'>' && character != L'/' &&
           character != L'=' && character != L'<';
}

// Elements whose start tag ends an open element of the same family.
bool ClosesOpenElement(const std::wstring& newTag, const std::wstring& openTag)
{
    // The rules look at one pair of tags only. With an li open, a new li gives true and becomes a
    // sibling; a new div gives false and nests.
    if (newTag == L"li" || newTag == L"option" || newTag == L"tr")
        return openTag == newTag;
    if (newTag == L"td" || newTag == L"th")
        return openTag == L"td" || openTag == L"th";
    if (openTag == L"p")
        return newTag == L"p" || newTag == L"div" || newTag == L"table" || newTag == L"ul" ||
               newTag == L"ol" || newTag == L"h1" || newTag == L"h2" || newTag == L"h3";
    return false;
}

class CHtmlReader
{
public:
    explicit CHtmlReader(const std::wstring& html) : m_html(html) {}

    HtmlNodes Read()
    {
        auto root = std::make_shared<HtmlNode>();
        m_open.push_back(root.get());
        while (m_position < m_html.size())
        {
            // When ReadMarkup returns false it has not moved the position, so ReadText takes the
            // same '<' as text.
            if (m_html[m_position] == L'<' && ReadMarkup())
                continue;
            ReadText();
        }
        // The list is copied before the root is emptied, which keeps the nodes alive once the root
        // is destroyed on return.
        HtmlNodes nodes = root->children;
        root->ReplaceChildren({});
        return nodes;
    }

private:
    HtmlNode& Current() { return *m_open.back(); }

    // Near the end of the input the compared part is shorter than the text and simply does not
    // match. The position must not exceed the input's size, because compare throws beyond it.
    bool StartsWith(const wchar_t* text) const
    {
        return m_html.compare(m_position, wcslen(text), text) == 0;
    }

    void ReadText()
    {
        // The search starts one character further on, so a '<' that began no markup is consumed
        // and each call advances. "a < b" is read as "a " and then "< b".
        size_t end = m_html.find(L'<', m_position + 1);
        if (end == std::wstring::npos)
            end = m_html.size();
        AppendText(DecodeEntities(m_html.substr(m_position, end - m_position)));
        m_position = end;
    }

    void AppendText(const std::wstring& text)
    {
        if (text.empty())
            return;
        HtmlNode& parent = Current();
        // Runs split at a plain '<' are joined again, so "a < b" ends up as a single text node.
        if (!parent.children.empty() && parent.children.back()->kind == HtmlNode::Kind::Text)
            parent.children.back()->text += text;
        else
            parent.Append(HtmlNode::MakeText(text));
    }

    // False when the '<' starts no markup and counts as text.
    bool ReadMarkup()
    {
        // This test must come before the one for "<!", which would also match a comment and drop
        // its text.
        if (StartsWith(L"<!--"))
            return ReadComment();
        if (StartsWith(L"<!") || StartsWith(L"<?"))
            return SkipDeclaration();
        if (StartsWith(L"</"))
            return ReadEndTag();
        // A letter must follow the '<', so "<3" and "< b" stay text.
        if (m_position + 1 < m_html.size() && std::iswalpha(m_html[m_position + 1]))
            return ReadStartTag();
        return false;
    }

    bool ReadComment()
    {
        size_t end = m_html.find(L"-->", m_position + 4);
        // A comment without "-->" takes the rest of the input as its text.
        size_t textEnd = end == std::wstring::npos ? m_html.size() : end;
        auto comment = std::make_shared<HtmlNode>();
        comment->kind = HtmlNode::Kind::Comment;
        comment->text = m_html.substr(m_position + 4, textEnd - m_position - 4);
        Current().Append(comment);
        m_position = end == std::wstring::npos ? m_html.size() : end + 3;
        return true;
    }

    bool SkipDeclaration()
    {
        // Stops at the first '>', whatever stands in front of it. ReadEndTag and ReadRawText also
        // use this to pass the remainder of an end tag.
        size_t end = m_html.find(L'>', m_position);
        m_position = end == std::wstring::npos ? m_html.size() : end + 1;
        return true;
    }

    std::wstring ReadName()
    {
        size_t start = m_position;
        while (m_position < m_html.size() && IsNameCharacter(m_html[m_position]))
            ++m_position;
        // Names are lowercased here, so tags and attributes match whatever their case in the
        // markup.
        return Lower(m_html.substr(start, m_position - start));
    }

    void SkipSpace()
    {
        while (m_position < m_html.size() && std::iswspace(m_html[m_position]))
            ++m_position;
    }

    bool ReadEndTag()
    {
        m_position += 2;
        std::wstring tag = ReadName();
        SkipDeclaration();
        // Close up to the matching open element; an end tag without one is ignored.
        for (size_t index = m_open.size() - 1; index > 0; --index)
        {
            if (m_open[index]->tag == tag)
            {
                // Drops the match and everything opened inside it. With root, div and b on the
                // stack, "</div>" matches index 1 and leaves only the root, which the loop never
                // reaches.
                m_open.resize(index);
                break;
            }
        }
        return true;
    }

    std::wstring ReadAttributeValue()
    {
        SkipSpace();
        if (m_position >= m_html.size())
            return std::wstring();
        wchar_t quote = m_html[m_position];
        if (quote == L'"' || quote == L'\'')
        {
            size_t end = m_html.find(quote, m_position + 1);
            if (end == std::wstring::npos)
                end = m_html.size();
            std::wstring value = m_html.substr(m_position + 1, end - m_position - 1);
            // The cap matters when the closing quote is missing: end is then the input's size, and
            // a position one beyond it would make the substr in ReadRawText throw.
            m_position = std::min(end + 1, m_html.size());
            return DecodeEntities(value);
        }
        // Only white space or '>' ends an unquoted value, so slashes belong to it: href=/a/b/
        // keeps all three, and a '/' directly before the '>' does not close the tag.
        size_t start = m_position;
        while (m_position < m_html.size() && !std::iswspace(m_html[m_position]) &&
               m_html[m_position] != L'>')
            ++m_position;
        return DecodeEntities(m_html.substr(start, m_position - start));
    }

    // Reads the attributes up to the tag's end; true when the tag closed itself with "/>".
    bool ReadAttributes(HtmlNode& element)
    {
        while (true)
        {
            SkipSpace();
            if (m_position >= m_html.size())
                return false;
            if (m_html[m_position] == L'>')
            {
                ++m_position;
                return false;
            }
            if (StartsWith(L"/>"))
            {
                m_position += 2;
                return true;
            }
            std::wstring name = ReadName();
            if (name.empty())
            {
                // A character that cannot start a name, such as a lone '/' or '=', is stepped
                // over; without this the loop would never advance.
                ++m_position;
                continue;
            }
            SkipSpace();
            // An attribute without '=' is stored with an empty value, so that code can still test
            // for its presence.
            std::wstring value;
            if (m_position < m_html.size() && m_html[m_position] == L'=')
            {
                ++m_position;
                value = ReadAttributeValue();
            }
            // The first of several attributes with the same name wins; later ones are read and
            // dropped.
            if (element.Attribute(name) == nullptr)
                element.attributes.emplace_back(name, value);
        }
    }

    void CloseImpliedElements(const std::wstring& tag)
    {
        // Only the innermost open element is tested, again after each pop, and the root at index 0
        // is never popped.
        while (m_open.size() > 1 && ClosesOpenElement(tag, m_open.back()->tag))
            m_open.pop_back();
    }

    bool ReadStartTag()
    {
        ++m_position;
        auto element = HtmlNode::MakeElement(ReadName());
        bool selfClosed = ReadAttributes(*element);
        // This has to happen before the append: in "<li>a<li>b" the first li must leave the stack,
        // or the second would become its child.
        CloseImpliedElements(element->tag);
        Current().Append(element);
        // These elements never go on the stack. Their content is taken whole, so a '<' inside a
        // script starts no element, and a closing "/>" makes no difference to them.
        if (IsRawTextElement(element->tag) || element->tag == L"title" ||
            element->tag == L"textarea")
        {
            ReadRawText(*element);
            return true;
        }
        // The stack holds a plain pointer, which is sound because the element was appended to the
        // tree above and is owned there.
        if (!selfClosed && !IsVoidElement(element->tag))
            m_open.push_back(element.get());
        return true;
    }

    void ReadRawText(HtmlNode& element)
    {
        // The search runs on a lowercased copy so that "</SCRIPT>" is found too. The index is then
        // applied to the original text, which relies on Lower keeping the length.
        std::wstring lowered = Lower(m_html.substr(m_position));
        size_t end = lowered.find(L"</" + element.tag);
        if (end == std::wstring::npos)
            end = lowered.size();
        std::wstring text = m_html.substr(m_position, end);
        // Raw text keeps its '&' sequences as written; the other elements read here have theirs
        // decoded.
        if (!IsRawTextElement(element.tag))
            text = DecodeEntities(text);
        if (!text.empty())
            element.Append(HtmlNode::MakeText(text));
        m_position += end;
        if (m_position < m_html.size())
            SkipDeclaration();
    }

    // A reference, not a copy: the string must outlive the reader.
    const std::wstring& m_html;
    size_t m_position = 0;
    // The open elements from the root at index 0 to the innermost one. The tree owns them, and the
    // stack is never empty while reading.
    std::vector<HtmlNode*> m_open;
};

// An empty text node also counts as blank, since all_of is true for an empty range.
bool IsBlank(const HtmlNode& node)
{
    return node.kind == HtmlNode::Kind::Text &&
           std::all_of(node.text.begin(), node.text.end(),
                       [](wchar_t character) { return std::iswspace(character) != 0; });
}

bool IsHeadContent(const HtmlNode& node)
{
    static const wchar_t* const headTags[] = {L"title", L"meta",   L"link",
                                              L"style", L"script", L"base"};
    return node.kind == HtmlNode::Kind::Element &&
           std::any_of(std::begin(headTags), std::end(headTags),
                       [&](const wchar_t* name) { return node.tag == name; });
}

std::shared_ptr<HtmlNode> FindChild(const HtmlNode& parent, const wchar_t* tag)
{
    for (const auto& child : parent.children)
    {
        if (child->IsElement(tag))
            return child;
    }
    return nullptr;
}

// Sorts loose nodes into the head and the body, making either when it is missing.
void CompleteStructure(HtmlNode& html)
{
    auto head = FindChild(html, L"head");
    auto body = FindChild(html, L"body");
    HtmlNodes loose;
    for (const auto& child : html.children)
    {
        // Only the first head and the first body are kept in place. A second one is a loose node
        // and ends up inside the body.
        if (child != head && child != body)
            loose.push_back(child);
    }
    if (!head)
        head = HtmlNode::MakeElement(L"head");
    if (!body)
        body = HtmlNode::MakeElement(L"body");
    HtmlNodes bodyNodes;
    for (const auto& node : loose)
    {
        // Blank text directly under html is dropped, while comments are collected in a second pass
        // below.
        if (node->kind == HtmlNode::Kind::Comment || IsBlank(*node))
            continue;
        // Head content goes to the head only until body content appears. Loose title, p and script
        // put the title in the head and both others in the body; if the body already has children,
        // all three go there.
        if (IsHeadContent(*node) && bodyNodes.empty() && body->children.empty())
            head->Append(node);
        else
            bodyNodes.push_back(node);
    }
    HtmlNodes comments;
    for (const auto& node : loose)
    {
        if (node->kind == HtmlNode::Kind::Comment)
            comments.push_back(node);
    }
    // Loose nodes come in front of the body's own children.
    bodyNodes.insert(bodyNodes.end(), body->children.begin(), body->children.end());
    body->ReplaceChildren(bodyNodes);
    // The final order is head, then the comments, then body.
    comments.insert(comments.begin(), head);
    comments.push_back(body);
    html.ReplaceChildren(comments);
}

// The comparison is case-sensitive, and 0 means that the name is unknown.
wchar_t NamedEntity(const std::wstring& name)
{
    static const std::pair<const wchar_t*, wchar_t> entities[] = {
        {L"amp", L'&'},     {L"lt", L'<'},      {L"gt", L'>'},     {L"quot", L'"'},
        {L"apos", L'\''},   {L"nbsp", 0x00A0},  {L"copy", 0x00A9}, {L"reg", 0x00AE},
        {L"trade", 0x2122}, {L"hellip", 0x2026}};
    for (const auto& entity : entities)
    {
        if (name == entity.first)
            return entity.second;
    }
    return 0;
}

} // namespace

std::wstring DecodeEntities(const std::wstring& text)
{
    std::wstring decoded;
    size_t position = 0;
    while (position < text.size())
    {
        size_t end = text[position] == L'&' ? text.find(L';', position) : std::wstring::npos;
        // The distance is the name's length plus one, so names of up to 9 characters pass. A plain
        // '&' with a ';' far behind it is thus kept as text.
        if (end == std::wstring::npos || end - position > 10)
        {
            decoded += text[position++];
            continue;
        }
        std::wstring name = text.substr(position + 1, end - position - 1);
        unsigned long code = 0;
        if (name.size() > 1 && name[0] == L'#')
        {
            // "&#x41;" skips two characters and reads 41 in base 16, "&#65;" skips one and reads
            // 65 in base 10; both give 'A'.
            bool hex = name[1] == L'x' || name[1] == L'X';
            code = wcstoul(name.c_str() + (hex ? 2 : 1), nullptr, hex ? 16 : 10);
        }
        else
            code = NamedEntity(name);
        // Unknown names and codes too large for one 16-bit unit stay as written: "&#x1F600;" is
        // above 0xFFFF, so only its '&' is copied here and the scan goes on behind it.
        if (code == 0 || code > 0xFFFF)
        {
            decoded += text[position++];
            continue;
        }
        decoded += static_cast<wchar_t>(code);
        // Continuing behind the ';' means a result is not decoded twice: "&amp;lt;" becomes
        // "&lt;", not "<".
        position = end + 1;
    }
    return decoded;
}

HtmlNodes ParseHtmlFragment(const std::wstring& html)
{
    return CHtmlReader(html).Read();
}

std::shared_ptr<HtmlNode> ParseHtmlDocument(const std::wstring& html)
{
    HtmlNodes nodes = ParseHtmlFragment(html);
    std::shared_ptr<HtmlNode> root;
    HtmlNodes outside;
    for (const auto& node : nodes)
    {
        // Only the first top-level html element becomes the root; a later one is treated as
        // ordinary content.
        if (!root && node->IsElement(L"html"))
            root = node;
        else
            outside.push_back(node);
    }
    // Input without an html element, even an empty string, still yields a full page.
    if (!root)
        root = HtmlNode::MakeElement(L"html");
    // Anything outside the html element belongs in it, in front of or after its own content.
    HtmlNodes children = root->children;
    for (const auto& node : outside)
        children.push_back(node);
    root->ReplaceChildren(children);
    CompleteStructure(*root);
    return root;
}

} // namespace ZvScriptedBrowser
