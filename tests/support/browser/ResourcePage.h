#pragma once
// The text of a "res://" page: an HTML resource of a module, as the res protocol finds it.
#include <optional>
#include <string>

namespace ZvScriptedBrowser
{

bool IsResourceUrl(const std::wstring& url);

// "res://<module path>/<name>" or "res://<module path>/<type>/<name>"; a name or type of digits,
// with or without '#', is a resource number. The page is picked in the thread's language and read
// as UTF-8 (or UTF-16 with its byte order mark). Nothing when the module or the page is missing.
std::optional<std::wstring> LoadResourcePage(const std::wstring& url);

} // namespace ZvScriptedBrowser
