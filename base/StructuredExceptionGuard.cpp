#include "StructuredExceptionGuard.h"

#include "Win32Exception.h"

#include <windows.h>

#include <excpt.h>

// This file holds the one hand-made structured-exception scope of the library (__try1 allows
// one per file) and is built without function sections: the scope's handler data returns to
// .text, which must be the section of the function that holds the scope.

namespace
{

struct TrappedException
{
    bool trapped;
    EXCEPTION_RECORD record;
};

thread_local TrappedException t_trapped;

const DWORD FirstGccCode = 0x20474343;
const DWORD LastGccCode = 0x22474343;
const DWORD MsvcCppCode = 0xE06D7363;
const DWORD DebugPrintCode = 0x40010006;
const DWORD DebugPrintWideCode = 0x4001000A;

bool PassesThrough(DWORD code)
{
    return (code >= FirstGccCode && code <= LastGccCode) || code == MsvcCppCode ||
           code == DebugPrintCode || code == DebugPrintWideCode;
}

} // namespace

// Runs while the system looks for a handler, on the faulting thread with the faulting frames
// still in place: it only copies the record.
extern "C" __attribute__((used)) LONG ZvTranslatingGuardFilter(EXCEPTION_POINTERS* pointers,
                                                               void* /*establisherFrame*/)
{
    const EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
    if (PassesThrough(record.ExceptionCode))
        return EXCEPTION_CONTINUE_SEARCH;
    TrappedException& trapped = t_trapped;
    trapped.record = record;
    // The chained record lives only as long as the dispatch.
    trapped.record.ExceptionRecord = nullptr;
    trapped.trapped = true;
    return EXCEPTION_EXECUTE_HANDLER;
}

namespace
{

// When the filter accepts a fault, the system unwinds to the end of the scope and this function
// returns as if the operation had. Nothing may follow the scope: only the callee-saved
// registers and the stack are restored there. Never inlined, cloned or analysed across calls,
// so the scope stays in this one frame.
__attribute__((noipa)) void RunInScope(OVUtils::GuardedOperation operation, void* context)
{
    // clang-format off
    __try1(ZvTranslatingGuardFilter)
    operation(context);
    __except1
    // clang-format on
}

} // namespace

namespace OVUtils
{

void CallTranslatingStructuredExceptions(GuardedOperation operation, void* context)
{
    // The first use of the slot on a thread allocates it, which must not happen in the filter.
    TrappedException& trapped = t_trapped;
    trapped.trapped = false;
    RunInScope(operation, context);
    if (!trapped.trapped)
        return;
    trapped.trapped = false;
    EXCEPTION_RECORD record = trapped.record;
    EXCEPTION_POINTERS pointers = {&record, nullptr};
    CWin32Exception::TranslateSE(record.ExceptionCode, &pointers);
}

} // namespace OVUtils
