#pragma once

#include "RegistryApi.h"

#include <windows.h>

namespace OVUtils
{

// The user-interface test switches a tester sets in the registry, and the language the
// in-house dialogs show.
class CUIHelper
{
public:
    // languageId: 0 asks for the tester's or the user's language; any other value names the
    // language wanted. On return it holds one of the languages the dialogs are made in.
    static void GetUIFlags(bool& on, bool& usePseudoStrings, LANGID& languageId);

    // Reduces any language (0: the user's own) to one of the base languages; 0x0409 when
    // there is none for it.
    static LANGID ResolveUILanguage(LANGID languageId);

private:
    static OVWinApi::CRegistryApi s_RegistryApi;
};

} // namespace OVUtils
