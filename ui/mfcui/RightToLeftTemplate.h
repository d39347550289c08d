#pragma once
// Right-to-left layout for the in-house dialogs: which languages read from the right, and
// the extended style bit in a dialog template that lays a dialog out that way.
#include <windows.h>

namespace OVMfcUi
{

// Arabic and Hebrew, whatever the sublanguage.
bool IsRightToLeftLanguage(LANGID language);

// Sets WS_EX_LAYOUTRTL in the template's extended style (DLGTEMPLATEEX or DLGTEMPLATE).
void SetRightToLeftLayout(DLGTEMPLATE* dialogTemplate);

} // namespace OVMfcUi
