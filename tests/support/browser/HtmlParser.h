#pragma once
// A forgiving HTML reader: whatever the markup, it gives a tree, as a browser would.
#include "HtmlNode.h"

#include <string>

namespace ZvScriptedBrowser
{

// The nodes of a fragment, for innerHTML.
HtmlNodes ParseHtmlFragment(const std::wstring& html);

// A whole page: always an "html" element holding a "head" and a "body".
std::shared_ptr<HtmlNode> ParseHtmlDocument(const std::wstring& html);

// Character references (&amp;, &#65;, &#x41;, &nbsp; ...) replaced by their characters.
std::wstring DecodeEntities(const std::wstring& text);

} // namespace ZvScriptedBrowser
