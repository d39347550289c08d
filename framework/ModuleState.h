#pragma once
// Module state: which module's code, resources and application object the calling thread works
// for. Each module that links the framework (the library, a test program) has its own state;
// resources are always loaded from the current state's resource module, so a library that
// switches to its own state never picks up a resource of the host program with the same id.
#include <windows.h>

#include <string>

class CWinApp;

class CModuleState
{
public:
    // The module that holds this copy of the framework's code.
    HINSTANCE m_hCurrentInstanceHandle = nullptr;
    // Where dialog templates, strings, icons, bitmaps and HTML pages are looked up.
    HINSTANCE m_hCurrentResourceHandle = nullptr;
    CWinApp* m_pCurrentWinApp = nullptr;
    // Recorded by AfxEnableControlContainer; the browser host reads it.
    bool m_controlContainerEnabled = false;
};

// The state of the module that holds this copy of the framework.
CModuleState* AfxGetStaticModuleState();

// The calling thread's current state; the module's own unless a guard switched it.
CModuleState* AfxGetModuleState();

// Switches the calling thread to a module state for its lifetime and puts the previous one back
// on every way out:  CModuleStateGuard guard(AfxGetStaticModuleState());
class CModuleStateGuard
{
public:
    explicit CModuleStateGuard(CModuleState* state);
    ~CModuleStateGuard();
    CModuleStateGuard(const CModuleStateGuard&) = delete;
    CModuleStateGuard& operator=(const CModuleStateGuard&) = delete;

private:
    CModuleState* m_previous;
};

HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resourceModule);

// The module's full file path; empty when it cannot be had.
std::wstring ModuleFilePath(HINSTANCE module);
