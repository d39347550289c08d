// All file-scope log objects of the library live in this one translation unit, so that the
// language itself fixes their order: built from top to bottom at load and destroyed from
// bottom to top at unload. (Across translation units the toolchain would build them in
// reverse link order.) The three module objects must stay attached to the same blocks until
// the last of them, g_LogModule, is destroyed and takes the blocks' contents with it.
#include "LibraryLogObjects.h"

#include "BuildStamp.h"

namespace
{

constexpr std::uint32_t DefaultPollSeconds = OVLogging::CLogModule::DefaultPollSeconds;
// The library's own stamp; the utility library brings its own.
constexpr const wchar_t* BuildDate = L"" __DATE__;
constexpr const wchar_t* BuildTime = L"" __TIME__;

} // namespace

OVLogging::CLogSourceFile g_StdafxLogSourceFile(L".\\stdafx.cpp");
OVLogging::CLogModule g_LogModule("", BuildDate, BuildTime, nullptr, DefaultPollSeconds);
OVLogging::CLogSourceFile g_QuorelUILogSourceFile(L".\\QuorelUI.cpp");
OVLogging::CLogSourceFile g_ConnectionUtilsLogSourceFile(L".\\ConnectionUtils.cpp");
OVLogging::CLogSourceFile g_UIHelperLogSourceFile(L".\\UIHelper.cpp");
OVLogging::CLogSourceFile g_ShutdownHelperLogSourceFile(L".\\ShutdownHelper.cpp");
OVLogging::CLogSourceFile g_SxSConfigLogSourceFile(L".\\SxSConfig.cpp");
OVLogging::CLogModule g_UtilsLogModule("Utils", OVUtils::g_UtilsBuildDate,
                                       OVUtils::g_UtilsBuildTime, nullptr, DefaultPollSeconds);
OVLogging::CLogSourceFile g_StringUtilsLogSourceFile(L".\\StringUtils.cpp");
OVLogging::CLogSourceFile g_PathUtilsLogSourceFile(L".\\PathUtils.cpp");
OVLogging::CLogModule g_ExtraLogModule("", BuildDate, BuildTime, nullptr, DefaultPollSeconds);
