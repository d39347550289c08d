#pragma once
// The floor of showing the registration dialog: what any dialog with the same two browser
// controls has to do without the library. A bare dialog from template 102 creates two WebBrowser
// controls, activates both in place in a minimal OLE site and issues one navigation, to the
// invitation page of the library's resources.
#include <windows.h>

// Runs the dialog modally on the calling thread (which must be in an OLE apartment) and ends it
// once the navigation is issued and its first posted message comes back. Returns the
// microseconds from the start to that point, or a negative value when something failed.
double RunBrowserFloor(HMODULE resourceModule);
