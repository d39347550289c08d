#pragma once
// When the utility library was compiled; its log module shows it in the log-file header.

namespace OVUtils
{

extern const wchar_t g_UtilsBuildDate[];
extern const wchar_t g_UtilsBuildTime[];

} // namespace OVUtils
