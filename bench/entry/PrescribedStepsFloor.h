#pragma once
// The floor of showing the registration dialog with every step that DisplayV has to take, done
// by hand on Win32: the registration data gathered by the library's own record, icon and
// caption, the page dialog from template 130 with a browser on its blank page, a browser view
// over the placeholder, the invitation page, centring, focus and the top-most start. None of
// the library's dialog framework takes part.
#include <windows.h>

// Runs the dialog modally on the calling thread (which must be in an OLE apartment) and ends it
// once the message posted at the end of the set-up comes back. Returns the microseconds from
// the start to that point, or a negative value when something failed or the command line asks
// for a run that shows no invitation.
double RunPrescribedStepsFloor(HMODULE library);
