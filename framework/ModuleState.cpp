#include "ModuleState.h"

#include "ThreadState.h"

#include <vector>

namespace
{

HINSTANCE ModuleOfThisCode()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ModuleOfThisCode), &module);
    return module;
}

// Module paths may be longer than MAX_PATH; this is as far as the loader goes.
constexpr DWORD kLongestModulePath = 32768;

} // namespace

CModuleState* AfxGetStaticModuleState()
{
    // Built on first use, so the application object's constructor can register itself in it
    // whatever the order of file-scope constructors.
    static CModuleState state = []
    {
        CModuleState initial;
        initial.m_hCurrentInstanceHandle = ModuleOfThisCode();
        initial.m_hCurrentResourceHandle = initial.m_hCurrentInstanceHandle;
        return initial;
    }();
    return &state;
}

CModuleState* AfxGetModuleState()
{
    CModuleState* current = CurrentThreadState().moduleState;
    return current != nullptr ? current : AfxGetStaticModuleState();
}

CModuleStateGuard::CModuleStateGuard(CModuleState* state)
    : m_previous(CurrentThreadState().moduleState)
{
    CurrentThreadState().moduleState = state;
}

CModuleStateGuard::~CModuleStateGuard()
{
    CurrentThreadState().moduleState = m_previous;
}

HINSTANCE AfxGetInstanceHandle()
{
    return AfxGetModuleState()->m_hCurrentInstanceHandle;
}

HINSTANCE AfxGetResourceHandle()
{
    return AfxGetModuleState()->m_hCurrentResourceHandle;
}

void AfxSetResourceHandle(HINSTANCE resourceModule)
{
    AfxGetModuleState()->m_hCurrentResourceHandle = resourceModule;
}

std::wstring ModuleFilePath(HINSTANCE module)
{
    std::vector<wchar_t> path(MAX_PATH);
    for (;;)
    {
        DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return std::wstring();
        if (length < path.size() || path.size() >= kLongestModulePath)
            return std::wstring(path.data(), length);
        path.resize(path.size() * 2);
    }
}
