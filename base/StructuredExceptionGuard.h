#pragma once

namespace OVUtils
{

using GuardedOperation = void (*)(void* context);

// Runs operation(context) and turns a structured exception raised inside it, and not handled
// there, into an ordinary exception: CWin32Exception::TranslateSE throws a CWin32Exception or a
// CAccessViolation from this call, after the faulting frames are gone, and the caller catches it
// like any other. Stands in for the runtime's _set_se_translator, which GCC-built code never
// calls.
//
// Contract:
// - The frames between the fault and this call are abandoned, not unwound: their destructors and
//   catch handlers do not run. Take locks, and make objects whose destructors must run, outside
//   the call; inside, hold only what may be dropped.
// - C++ exceptions and debugger-print exceptions pass through untouched; system code that
//   handles its own faults (lstrlenW on a bad pointer) still does so.
// - The exception thrown has the fault's exception record; the processor context is not kept.
// - Calls nest, the innermost one taking the fault, and work on every thread independently.
// - After a stack overflow the thread's stack guard is gone: a second overflow ends the process.
void CallTranslatingStructuredExceptions(GuardedOperation operation, void* context);

// The same for any callable, called without arguments.
template <typename Operation> void CallTranslatingStructuredExceptions(Operation& operation)
{
    CallTranslatingStructuredExceptions(
        [](void* context) { (*static_cast<Operation*>(context))(); }, &operation);
}

} // namespace OVUtils
