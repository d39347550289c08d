#include "ScriptedPages.h"

namespace ZvTest
{
namespace
{

constexpr wchar_t kResourceScheme[] = L"res://";

bool IsResourcePage(const std::wstring& url)
{
    return url.compare(0, std::wcslen(kResourceScheme), kResourceScheme) == 0;
}

} // namespace

std::optional<ScriptedBrowser> ControlWithin(const ScriptedBrowser::Registration& registration,
                                             HWND ancestor)
{
    for (const ScriptedBrowser& control : registration.Instances())
    {
        if (control.WindowExists() && IsChild(ancestor, control.Window()))
            return control;
    }
    return std::nullopt;
}

std::vector<std::wstring> ResourcePages(const ScriptedBrowser& control)
{
    std::vector<std::wstring> pages;
    for (const ScriptedNavigation& navigation : control.Navigations())
    {
        if (IsResourcePage(navigation.requestedUrl))
            pages.push_back(
                navigation.requestedUrl.substr(navigation.requestedUrl.rfind(L'/') + 1));
    }
    return pages;
}

std::wstring LastResourcePage(const ScriptedBrowser& control)
{
    std::vector<std::wstring> pages = ResourcePages(control);
    return pages.empty() ? std::wstring() : pages.back();
}

std::vector<ScriptedNavigation> WebNavigations(const ScriptedBrowser& control)
{
    std::vector<ScriptedNavigation> web;
    for (const ScriptedNavigation& navigation : control.Navigations())
    {
        if (!IsResourcePage(navigation.requestedUrl))
            web.push_back(navigation);
    }
    return web;
}

} // namespace ZvTest
