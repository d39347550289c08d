#include "Application.h"

#include "ModuleState.h"
#include "Window.h"

const CRuntimeClass CWinApp::s_runtimeClass = {"CWinApp", &CCmdTarget::s_runtimeClass};

namespace
{

std::wstring ModuleBaseName(HINSTANCE module)
{
    const std::wstring path = ModuleFilePath(module);
    const size_t nameStart = path.find_last_of(L"\\/");
    std::wstring name = nameStart == std::wstring::npos ? path : path.substr(nameStart + 1);
    const size_t extension = name.find_last_of(L'.');
    if (extension != std::wstring::npos)
    {
        name.resize(extension);
    }
    return name;
}

} // namespace

CWinApp::CWinApp(const wchar_t* appName)
{
    CModuleState* state = AfxGetStaticModuleState();
    m_hInstance = state->m_hCurrentInstanceHandle;
    m_appName = appName != nullptr ? std::wstring(appName) : ModuleBaseName(m_hInstance);
    m_pszAppName = m_appName.c_str();
    state->m_pCurrentWinApp = this;
}

CWinApp::~CWinApp()
{
    CModuleState* state = AfxGetStaticModuleState();
    if (state->m_pCurrentWinApp == this)
    {
        state->m_pCurrentWinApp = nullptr;
    }
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return 0;
}

CWinApp* AfxGetApp()
{
    return AfxGetModuleState()->m_pCurrentWinApp;
}

const wchar_t* AfxGetAppName()
{
    if (CWinApp* app = AfxGetApp())
    {
        return app->m_pszAppName;
    }
    static const std::wstring moduleName =
        ModuleBaseName(AfxGetStaticModuleState()->m_hCurrentInstanceHandle);
    return moduleName.c_str();
}

CWnd* AfxGetMainWnd()
{
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pMainWnd != nullptr)
    {
        return app->m_pMainWnd;
    }
    return CWnd::GetActiveWindow();
}

void AfxEnableControlContainer()
{
    AfxGetModuleState()->m_controlContainerEnabled = true;
}

bool AfxControlContainerEnabled()
{
    return AfxGetModuleState()->m_controlContainerEnabled;
}

BOOL AfxInitRichEdit()
{
    // Loaded once and kept for the life of the process: controls of the class may outlive any
    // one dialog, and a library must not be freed from inside the loader's callbacks.
    static const HMODULE richEdit = LoadLibraryW(L"RICHED32.DLL");
    return richEdit != nullptr;
}
