#include "Dialog.h"

#include "Application.h"
#include "DialogTemplate.h"
#include "ModuleState.h"
#include "WindowMap.h"

#include <vector>

const CRuntimeClass CDialog::s_runtimeClass = {"CDialog", &CWnd::s_runtimeClass};

namespace
{

// The dialog manager calls this for what the framework's window procedure passes on; the
// framework has handled what it wanted by then.
INT_PTR CALLBACK FrameworkDialogProcedure(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

bool IsNavigationInput(UINT message)
{
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

} // namespace

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_lpszTemplateName(MAKEINTRESOURCEW(templateId)), m_pParentWnd(parent)
{
}

CDialog::~CDialog()
{
    if (m_hWnd != nullptr && CWindowMap::Current().FindPermanent(m_hWnd) == this)
    {
        DestroyWindow();
    }
}

const MessageMap* CDialog::GetMessageMap() const
{
    static const MessageMapEntry entries[] = {
        MapMessage(WM_INITDIALOG, &Handle<&CDialog::HandleInitDialog>),
        MapCommand(BN_CLICKED, IDOK, &Handle<&CDialog::OnOK>),
        MapCommand(BN_CLICKED, IDCANCEL, &Handle<&CDialog::OnCancel>),
    };
    static const MessageMap map = MakeMessageMap(CWnd::GetMessageMap(), entries);
    return &map;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    try
    {
        return OnInitDialog();
    }
    catch (...)
    {
        // A dialog whose set-up failed (a control to bind is missing) is not shown.
        m_initFailed = true;
        EndDialog(-1);
        return FALSE;
    }
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
    {
        EndDialog(IDOK);
    }
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* message)
{
    if (CWnd::PreTranslateMessage(message))
    {
        return TRUE;
    }
    return IsNavigationInput(message->message) && ::IsDialogMessageW(m_hWnd, message);
}

void CDialog::EndDialog(int result)
{
    if (m_continueModal)
    {
        m_modalResult = result;
        m_continueModal = false;
        // Wakes the modal loop so it sees the end at once.
        ::PostMessageW(m_hWnd, WM_NULL, 0, 0);
    }
    if (m_hWnd != nullptr)
    {
        ::EndDialog(m_hWnd, result);
    }
}

LPCDLGTEMPLATE CDialog::FindTemplate() const
{
    if (m_lpDialogTemplate != nullptr)
    {
        return m_lpDialogTemplate;
    }
    if (m_hDialogTemplate != nullptr)
    {
        return static_cast<LPCDLGTEMPLATE>(::LockResource(m_hDialogTemplate));
    }
    return FindNamedTemplate(m_lpszTemplateName);
}

LPCDLGTEMPLATE CDialog::FindNamedTemplate(LPCWSTR name)
{
    if (name == nullptr)
    {
        return nullptr;
    }
    HINSTANCE module = AfxGetResourceHandle();
    HRSRC resource = ::FindResourceW(module, name, RT_DIALOG);
    HGLOBAL loaded = resource != nullptr ? ::LoadResource(module, resource) : nullptr;
    return loaded != nullptr ? static_cast<LPCDLGTEMPLATE>(::LockResource(loaded)) : nullptr;
}

HWND CDialog::ModalOwner() const
{
    HWND owner = m_pParentWnd != nullptr ? m_pParentWnd->m_hWnd : nullptr;
    if (owner == nullptr)
    {
        CWnd* main = AfxGetMainWnd();
        owner = main != nullptr ? main->m_hWnd : nullptr;
        if (owner != nullptr)
        {
            owner = ::GetLastActivePopup(owner);
        }
    }
    // A popup cannot be owned by a child window.
    while (owner != nullptr && (::GetWindowLongW(owner, GWL_STYLE) & WS_CHILD) != 0)
    {
        owner = ::GetParent(owner);
    }
    return owner;
}

BOOL CDialog::CreateFromTemplate(LPCDLGTEMPLATE dialogTemplate, HWND owner)
{
    if (m_hWnd != nullptr)
    {
        return FALSE;
    }
    m_initFailed = false;
    HWND created = nullptr;
    {
        CCreationHook hook(this);
        created = ::CreateDialogIndirectParamW(AfxGetResourceHandle(), dialogTemplate, owner,
                                               FrameworkDialogProcedure, 0);
    }
    if (created == nullptr)
    {
        if (m_hWnd != nullptr)
        {
            Detach();
        }
        return FALSE;
    }
    if (m_hWnd != created)
    {
        // Never bound (no creation hook): OnInitDialog never ran for it.
        ::DestroyWindow(created);
        return FALSE;
    }
    return TRUE;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    m_lpszTemplateName = MAKEINTRESOURCEW(templateId);
    m_pParentWnd = parent;
    LPCDLGTEMPLATE dialogTemplate = FindNamedTemplate(m_lpszTemplateName);
    return dialogTemplate != nullptr && CreateIndirect(dialogTemplate, parent, nullptr);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE dialogTemplate, CWnd* parent, void* dialogInit)
{
    if (dialogTemplate == nullptr)
    {
        return FALSE;
    }
    m_pParentWnd = parent;
    m_lpDialogInit = dialogInit;
    if (!CreateFromTemplate(dialogTemplate, parent != nullptr ? parent->m_hWnd : nullptr))
    {
        return FALSE;
    }
    if (m_initFailed)
    {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

// Ends a modal run on every way out, an exception from the loop included: the owner is
// enabled again and activated, and the dialog's window destroyed.
class CDialog::CModalRunEnd
{
public:
    CModalRunEnd(CDialog& dialog, HWND owner)
        : m_dialog(dialog), m_owner(owner),
          m_reenableOwner(owner != nullptr && owner != ::GetDesktopWindow() &&
                          ::IsWindowEnabled(owner))
    {
        if (m_reenableOwner)
        {
            ::EnableWindow(m_owner, FALSE);
        }
    }
    ~CModalRunEnd()
    {
        m_dialog.m_continueModal = false;
        if (m_reenableOwner)
        {
            ::EnableWindow(m_owner, TRUE);
        }
        if (m_owner != nullptr && m_dialog.m_hWnd != nullptr &&
            ::GetActiveWindow() == m_dialog.m_hWnd)
        {
            ::SetActiveWindow(m_owner);
        }
        if (m_dialog.m_hWnd != nullptr)
        {
            m_dialog.DestroyWindow();
        }
    }
    CModalRunEnd(const CModalRunEnd&) = delete;
    CModalRunEnd& operator=(const CModalRunEnd&) = delete;

private:
    CDialog& m_dialog;
    HWND m_owner;
    bool m_reenableOwner;
};

INT_PTR CDialog::DoModal()
{
    LPCDLGTEMPLATE dialogTemplate = FindTemplate();
    if (dialogTemplate == nullptr)
    {
        return -1;
    }
    // The loop shows the window, and only while the run goes on after OnInitDialog.
    const std::vector<DWORD> hidden = CopyDialogTemplateWithStyle(
        dialogTemplate, DialogTemplateStyle(dialogTemplate) & ~WS_VISIBLE);
    HWND owner = ModalOwner();
    m_modalResult = -1;
    m_continueModal = true;
    {
        CModalRunEnd runEnd(*this, owner);
        if (CreateFromTemplate(reinterpret_cast<LPCDLGTEMPLATE>(hidden.data()), owner) &&
            m_continueModal)
        {
            RunModalLoop();
        }
    }
    return m_modalResult;
}

void CDialog::RunModalLoop()
{
    bool shown = false;
    MSG message = {};
    while (m_continueModal)
    {
        if (!::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE))
        {
            // Idle: the first time the window appears; the thread's temporaries go.
            if (!shown && m_hWnd != nullptr)
            {
                shown = true;
                ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
                ::UpdateWindow(m_hWnd);
            }
            CWindowMap::Current().DeleteTemporaries();
        }
        const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
        if (got == 0 || got == -1)
        {
            // Leave the quit message for the loop that owns the thread.
            if (got == 0)
            {
                ::PostQuitMessage(static_cast<int>(message.wParam));
            }
            m_modalResult = -1;
            m_continueModal = false;
            break;
        }
        if (!WalkPreTranslateTree(m_hWnd, &message))
        {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
}
