#pragma once
// What the framework keeps for each thread of the module: its window map, its current module
// state, the window being created and the message being handled.
#include <windows.h>

class CModuleState;
class CWindowMap;
class CWnd;

struct CThreadState
{
    CWindowMap* windowMap = nullptr;
    CModuleState* moduleState = nullptr; // null: the module's own
    CWnd* windowBeingCreated = nullptr;
    HHOOK creationHook = nullptr; // set only while that window's first message is awaited
    MSG currentMessage = {};
};

// The calling thread's state, made on first use.
CThreadState& CurrentThreadState();
// Frees the calling thread's state (the library entry calls it as the thread leaves).
void FreeCurrentThreadState();
// Frees the calling thread's state and gives the slot back (the library entry, at unload).
// States that other threads still hold are left: by then those threads no longer run the
// library's code.
void ReleaseThreadStateSlot();
