#pragma once
// The two functions that zvquorelUI.dll exports (undecorated; ordinals 1 and 2). A host usually
// loads the library at run time and looks them up by name through these pointer types.
#include "UISide.h"

extern "C"
{
    // A new UI-side object, or null when none could be made. The host side may be null.
    OVBusinessLogic::IUISide* CreateUIInstance(OVBusinessLogic::IEXESide* exeSide);

    // Destroys an object from CreateUIInstance; null and foreign pointers are ignored.
    void DestroyUIInstance(OVBusinessLogic::IUISide* uiSide);
}

using CreateUIInstanceFunction = OVBusinessLogic::IUISide* (*)(OVBusinessLogic::IEXESide*);
using DestroyUIInstanceFunction = void (*)(OVBusinessLogic::IUISide*);

inline constexpr char kCreateUIInstanceName[] = "CreateUIInstance";
inline constexpr char kDestroyUIInstanceName[] = "DestroyUIInstance";
