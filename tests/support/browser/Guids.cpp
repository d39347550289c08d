// The MSHTML interface and event ids that the system's uuid library lacks
// (DIID_HTMLDocumentEvents2 among them) are defined here, once.
#include <windows.h>
#include <initguid.h>
#include <mshtml.h>
