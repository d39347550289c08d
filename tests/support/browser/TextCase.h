#pragma once
// Tag and attribute names compare without case, as a browser compares them.
#include <string>

namespace ZvScriptedBrowser
{

std::wstring Lower(std::wstring text);
std::wstring Upper(std::wstring text);

} // namespace ZvScriptedBrowser
