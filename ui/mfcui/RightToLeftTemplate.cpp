#include "RightToLeftTemplate.h"

#include "DialogTemplate.h"

#include <cstring>

namespace OVMfcUi
{

namespace
{

constexpr LANGID kPrimaryLanguageMask = 0x3FF;
constexpr WORD kExtendedTemplateSignature = 0xFFFF;
constexpr size_t kSignatureOffset = 2;
constexpr size_t kExtendedTemplateExStyleOffset = 8;
constexpr size_t kTemplateExStyleOffset = 4;

// Sets WS_EX_LAYOUTRTL in the template's extended style (DLGTEMPLATEEX or DLGTEMPLATE).
void SetRightToLeftLayout(DLGTEMPLATE* dialogTemplate)
{
    // Templates need not be aligned for these fields: read and write them byte-wise.
    BYTE* bytes = reinterpret_cast<BYTE*>(dialogTemplate);
    WORD signature = 0;
    memcpy(&signature, bytes + kSignatureOffset, sizeof signature);
    const size_t offset = signature == kExtendedTemplateSignature ? kExtendedTemplateExStyleOffset
                                                                  : kTemplateExStyleOffset;
    DWORD exStyle = 0;
    memcpy(&exStyle, bytes + offset, sizeof exStyle);
    if ((exStyle & WS_EX_LAYOUTRTL) == 0)
    {
        exStyle |= WS_EX_LAYOUTRTL;
        memcpy(bytes + offset, &exStyle, sizeof exStyle);
    }
}

} // namespace

bool IsRightToLeftLanguage(LANGID language)
{
    const LANGID primary = language & kPrimaryLanguageMask;
    return primary == LANG_ARABIC || primary == LANG_HEBREW;
}

std::vector<DWORD> CopyWithRightToLeftLayout(LPCDLGTEMPLATE dialogTemplate)
{
    std::vector<DWORD> copy =
        CopyDialogTemplateWithStyle(dialogTemplate, DialogTemplateStyle(dialogTemplate));
    SetRightToLeftLayout(reinterpret_cast<DLGTEMPLATE*>(copy.data()));
    return copy;
}

} // namespace OVMfcUi
