#include "BuildStamp.h"

namespace OVUtils
{

// Recompiled with the library (the stamp source changes nothing else).
extern const wchar_t g_UtilsBuildDate[] = L"" __DATE__;
extern const wchar_t g_UtilsBuildTime[] = L"" __TIME__;

} // namespace OVUtils
