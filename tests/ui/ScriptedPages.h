#pragma once
// Which pages the dialog's two scripted browser controls were asked for: the page dialog's
// local pages by their resource id, and the browser control's web addresses.
#include "ScriptedBrowser.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace ZvTest
{

// The scripted control whose window lies inside the given window.
std::optional<ScriptedBrowser> ControlWithin(const ScriptedBrowser::Registration& registration,
                                             HWND ancestor);

// The ids of the "res://" pages the control was asked for, in order ("175", "104" ...).
std::vector<std::wstring> ResourcePages(const ScriptedBrowser& control);
// The last of them; empty when there is none.
std::wstring LastResourcePage(const ScriptedBrowser& control);
// Every navigation that is not a local page.
std::vector<ScriptedNavigation> WebNavigations(const ScriptedBrowser& control);

} // namespace ZvTest
