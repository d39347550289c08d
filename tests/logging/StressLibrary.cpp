// A library with the logging library's file-scope objects of its own, so that a test can log
// through its three module objects from many threads and then unload it.
#include "LibraryLogObjects.h"
#include "LogBits.h"
#include "LogFunction.h"

namespace
{

OVLogging::CLogModule* const Modules[] = {&g_LogModule, &g_UtilsLogModule, &g_ExtraLogModule};

} // namespace

// One function scope through module (0 to 2): an entry line with the thread and sequence
// numbers, a message line with them, and the exit line.
extern "C" __declspec(dllexport) void StressLogScope(int module, int thread, int sequence)
{
    OVLogging::CLogFunctionT<int> scope(nullptr, Modules[module % 3], &g_QuorelUILogSourceFile,
                                        L"ZvStress::CStress::LogScope", 10, 0, false, L"T%d S%d",
                                        thread, sequence);
    scope.LogFormattedString(OVLogging::Category::Information, 11, L"T%d S%d M%d", thread, sequence,
                             module % 3);
}
