// The exported functions, the UI-side object and the application object of zvquorelUI.dll.
#include "QuorelUI.h"

#include "LibraryLogObjects.h"
#include "LogBits.h"
#include "LogFunction.h"
#include "OleApartment.h"
#include "QuorelDlg.h"
#include "QuorelUIExports.h"

#include <commctrl.h>

namespace
{

OVLogging::CLogSourceFile& s_LogSourceFile = g_QuorelUILogSourceFile;

// The line numbers that the log scopes report.
constexpr int kCreateUIInstanceLine = 21;
constexpr int kDestroyUIInstanceLine = 31;
constexpr int kConstructorLine = 43;
constexpr int kDestructorLine = 48;
constexpr int kDisplayLine = 53;

// The message lines of DisplayV.
constexpr int kApartmentMessageLine = 58;
constexpr int kExceptionMessageLine = 66;

} // namespace

// The framework's application object of the library.
class CQuorelUIApp : public CWinApp
{
public:
    BOOL InitInstance() override;

protected:
    const MessageMap* GetMessageMap() const override;
};

BOOL CQuorelUIApp::InitInstance()
{
    CWinApp::InitInstance();
    InitCommonControls();
    INITCOMMONCONTROLSEX controls = {sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    AfxEnableControlContainer();
    return TRUE;
}

const MessageMap* CQuorelUIApp::GetMessageMap() const
{
    static const MessageMap map = MakeMessageMap(CWinApp::GetMessageMap());
    return &map;
}

CQuorelUIApp theApp;

namespace QuorelUI
{

CQuorelUI::CQuorelUI(Quorel::IQuorelEXESide* exeSide)
    : CUISideFrontEnd(exeSide), m_pQuorelExeSide(exeSide)
{
    // Opened last, so that its entry and exit lines stand for the finished object.
    OVLogging::CLogFunction scope(&g_LogModule, &s_LogSourceFile, L"QuorelUI::CQuorelUI::CQuorelUI",
                                  kConstructorLine, 0, false);
}

CQuorelUI::~CQuorelUI()
{
    // Closed before the progress windows go.
    OVLogging::CLogFunction scope(&g_LogModule, &s_LogSourceFile,
                                  L"QuorelUI::CQuorelUI::~CQuorelUI", kDestructorLine, 0, false);
}

int CQuorelUI::DisplayV()
{
    OVLogging::CLogFunction scope(&g_LogModule, &s_LogSourceFile, L"QuorelUI::CQuorelUI::DisplayV",
                                  kDisplayLine, 0, false);
    scope.ResultCode = 0;
    try
    {
        // Declared before the dialog, so the dialog's browser controls are gone before OLE goes.
        COleApartment apartment;
        // Built in every apartment: its construction carries out the switches that show nothing.
        CQuorelDlg dialog;
        if (!apartment.Succeeded())
        {
            // A browser control cannot live in the multithreaded apartment, and the dialog's
            // pages and the registration site need one.
            scope.LogFormattedString(
                OVLogging::Category::Warning, kApartmentMessageLine,
                L"No dialog: OLE cannot be initialised on this thread (0x%08X)",
                static_cast<unsigned>(apartment.Result()));
            return scope.ResultCode;
        }
        dialog.DoModal();
    }
    catch (...)
    {
        // The host has no handler of ours; the dialog simply counts as ended.
        scope.LogFormattedString(OVLogging::Category::Error, kExceptionMessageLine,
                                 L"The dialog ended by an exception");
    }
    return scope.ResultCode;
}

} // namespace QuorelUI

extern "C" OVBusinessLogic::IUISide* CreateUIInstance(OVBusinessLogic::IEXESide* exeSide)
{
    OVLogging::CLogFunction scope(&g_LogModule, &s_LogSourceFile, L"CreateUIInstance",
                                  kCreateUIInstanceLine, 0, false);
    auto* quorelExeSide = dynamic_cast<Quorel::IQuorelEXESide*>(exeSide);
    try
    {
        auto* uiSide = new QuorelUI::CQuorelUI(quorelExeSide);
        return static_cast<OVBusinessLogic::IUISide*>(uiSide);
    }
    catch (...)
    {
        // No exception crosses into the host.
        return nullptr;
    }
}

extern "C" void DestroyUIInstance(OVBusinessLogic::IUISide* uiSide)
{
    OVLogging::CLogFunction scope(&g_LogModule, &s_LogSourceFile, L"DestroyUIInstance",
                                  kDestroyUIInstanceLine, 0, false);
    delete dynamic_cast<QuorelUI::CQuorelUI*>(uiSide);
}
