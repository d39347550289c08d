#pragma once
// The application object: one per module, a file-scope object of the library (or program) that
// uses the framework. In a library the framework's entry point calls InitInstance once every
// file-scope object is built, and ExitInstance before they are destroyed.
#include "CommandTarget.h"

#include <string>

class CWnd;

class CWinApp : public CCmdTarget
{
public:
    static const CRuntimeClass s_runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &s_runtimeClass; }

    // Without a name the application is named after its module's file, without extension.
    explicit CWinApp(const wchar_t* appName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // A false answer makes the library's load fail.
    virtual BOOL InitInstance();
    virtual int ExitInstance();

    // The caption of every message box whose caption is null.
    const wchar_t* m_pszAppName = nullptr;
    HINSTANCE m_hInstance = nullptr;
    // Not set by the framework; AfxGetMainWnd falls back to the active window.
    CWnd* m_pMainWnd = nullptr;

private:
    std::wstring m_appName;
};

CWinApp* AfxGetApp();
// The application's name; without an application object the module's file name.
const wchar_t* AfxGetAppName();
// The application's main window, else the calling thread's active window (as a window object).
CWnd* AfxGetMainWnd();

// Switches on hosting of ActiveX controls (the WebBrowser control) for the current module.
void AfxEnableControlContainer();
bool AfxControlContainerEnabled();
// Loads the rich-edit library "RICHED32.DLL" once per process; true when it is loaded.
BOOL AfxInitRichEdit();
