#pragma once
// What a scripted document asks of the browser that shows it: the page's own scripts and the
// default actions that leave the document.
#include <string>

namespace ZvScriptedBrowser
{

class IDocumentOwner
{
public:
    // The element's own click script, which runs before the document's handlers hear the click.
    virtual void RunClickScript(const std::wstring& elementId) = 0;
    // A link was followed: an address and the frame it targets (empty or "_blank", say).
    virtual void FollowLink(const std::wstring& url, const std::wstring& target) = 0;

protected:
    ~IDocumentOwner() = default;
};

} // namespace ZvScriptedBrowser
