#pragma once
// Right-to-left layout for the in-house dialogs: which languages read from the right, and
// the extended style bit in a dialog template that lays a dialog out that way.
#include <windows.h>

#include <vector>

namespace OVMfcUi
{

// Arabic and Hebrew, whatever the sublanguage.
bool IsRightToLeftLanguage(LANGID language);

// A copy of the template (DWORD-aligned) laid out from the right; the template is left as it is.
std::vector<DWORD> CopyWithRightToLeftLayout(LPCDLGTEMPLATE dialogTemplate);

} // namespace OVMfcUi
