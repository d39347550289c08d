#pragma once
// Reading dialog templates in memory (DLGTEMPLATE and DLGTEMPLATEEX).
#include <windows.h>

#include <vector>

bool IsExtendedDialogTemplate(LPCDLGTEMPLATE dialogTemplate);
DWORD DialogTemplateStyle(LPCDLGTEMPLATE dialogTemplate);
// Bytes from the template's start to the end of its last control's data.
size_t DialogTemplateSize(LPCDLGTEMPLATE dialogTemplate);
// A copy of the template (DWORD-aligned) with the style changed.
std::vector<DWORD> CopyDialogTemplateWithStyle(LPCDLGTEMPLATE dialogTemplate, DWORD style);
