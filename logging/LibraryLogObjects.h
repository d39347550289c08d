#pragma once
// The file-scope log objects of the library: one module object per component and one
// source-file object per source file that logs. A source file names its own object as
//     static OVLogging::CLogSourceFile& s_LogSourceFile = g_ConnectionUtilsLogSourceFile;
#include "LogModule.h"
#include "LogSourceFile.h"

// The library's own code.
extern OVLogging::CLogModule g_LogModule;
// The utility library.
extern OVLogging::CLogModule g_UtilsLogModule;
// A further component that nothing logs through.
extern OVLogging::CLogModule g_ExtraLogModule;

extern OVLogging::CLogSourceFile g_StdafxLogSourceFile;
extern OVLogging::CLogSourceFile g_QuorelUILogSourceFile;
extern OVLogging::CLogSourceFile g_ConnectionUtilsLogSourceFile;
extern OVLogging::CLogSourceFile g_UIHelperLogSourceFile;
extern OVLogging::CLogSourceFile g_ShutdownHelperLogSourceFile;
extern OVLogging::CLogSourceFile g_SxSConfigLogSourceFile;
extern OVLogging::CLogSourceFile g_StringUtilsLogSourceFile;
extern OVLogging::CLogSourceFile g_PathUtilsLogSourceFile;
