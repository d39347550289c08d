#include "QuorelDlg.h"

#include "CommandLine.h"
#include "DataExchange.h"
#include "LoadStringUtils.h"
#include "ModuleState.h"
#include "PrivateMessages.h"
#include "TaskScheduler.h"
#include "resource.h"

namespace
{

// The record's model when no switch names one: the caption then shows no model.
constexpr wchar_t kDefaultModelName[] = L"Default-Model-Name";
constexpr wchar_t kReminderTaskPrefix[] = L"zvquorel";
constexpr wchar_t kSwitchedOff[] = L"no";

// The template's style, without a maximise box.
constexpr DWORD kDialogStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                               DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS | DS_3DLOOK;

constexpr int kKeyT = 'T';
constexpr int kKeyL = 'L';

bool IsDown(int key)
{
    return GetKeyState(key) < 0;
}

} // namespace

CQuorelDlg::CQuorelDlg() : CDialog(IDD_QUOREL_DIALOG, nullptr)
{
    OVUtils::CCommandLine commandLine;
    m_dialogIcon = ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDI_QUOREL));
    {
        CRegistrationData gathered(commandLine);
        m_registrationData = gathered;
    }
    m_registrationData.BuildUrl();
    m_model = m_registrationData.m_model;
    m_serialNumber = m_registrationData.m_serialNumber;
    ApplyConstructionRules();
    m_connectionMode = m_registrationData.m_connectionMode;
    m_startMode = m_registrationData.m_invitationMode;
    m_reminderMode = m_registrationData.m_reminderMode;
    m_language = m_registrationData.m_language;
    CopySettingsToPageDialog();
}

CQuorelDlg::~CQuorelDlg()
{
    m_dialogEnded->store(true);
}

void CQuorelDlg::ApplyConstructionRules()
{
    // A run that a reminder task started shows nothing once the user chose not to be reminded.
    if (m_registrationData.m_safeLaunch &&
        m_registrationData.IsDontRemind(m_model, NamingSerialNumber()))
        m_showUi = false;
    if (m_registrationData.m_rem)
    {
        TaskCreate::CTaskScheduler scheduler;
        scheduler.DeleteMatchingTasks(kReminderTaskPrefix, m_model);
        m_registrationData.DeleteDontRemindFile(m_model);
        m_showUi = false;
    }
}

void CQuorelDlg::CopySettingsToPageDialog()
{
    m_pageDialog.m_programPath = m_registrationData.m_hostProgramPath;
    m_registrationData.GetUrl(m_registrationUrl);
    m_pageDialog.m_url = m_registrationUrl;
    m_pageDialog.m_countryCode = m_registrationData.m_countryCode;
    m_pageDialog.m_model = m_model;
}

const MessageMap* CQuorelDlg::GetMessageMap() const
{
    static const MessageMapEntry entries[] = {
        MapMessage(WMU_CONNECTED, &Handle<&CQuorelDlg::OnConnected>),
        MapMessage(WMU_NO_CONNECTION, &Handle<&CQuorelDlg::OnNoConnection>),
        MapMessage(WMU_CLOSE, &Handle<&CQuorelDlg::OnCloseAfterChoice>),
        MapMessage(WMU_RETRY, &Handle<&CQuorelDlg::OnRetryConnection>),
        MapMessage(WMU_COMPLETED, &Handle<&CQuorelDlg::OnRegistrationCompleted>),
        MapMessage(WMU_SHOW_BROWSER, &Handle<&CQuorelDlg::OnShowBrowser>),
        MapMessage(WMU_REGISTER, &Handle<&CQuorelDlg::OnRegister>),
        MapMessage(WMU_COUNTRY, &Handle<&CQuorelDlg::OnCountryChanged>),
        MapMessage(WMU_PRODUCT_INFO, &Handle<&CQuorelDlg::OnShowProductInfo>),
        MapMessage(WMU_BACK, &Handle<&CQuorelDlg::OnBackToInvitation>),
        MapMessage(WMU_PAGE_FAILED, &Handle<&CQuorelDlg::OnPageFailed>),
        MapMessage(WMU_LEAVE_TOPMOST, &Handle<&CQuorelDlg::OnLeaveTopMost>),
        MapMessage(WM_SIZE, &Handle<&CQuorelDlg::OnSize>),
    };
    static const MessageMap map = MakeMessageMap(CDialog::GetMessageMap(), entries);
    return &map;
}

void CQuorelDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_PROGRESS_BAR, m_progressBar);
    DDX_Control(exchange, IDC_STATUS_TEXT, m_statusText);
}

BOOL CQuorelDlg::OnInitDialog()
{
    if (CDialog::OnInitDialog())
    {
        SetIcon(m_dialogIcon, TRUE);
        SetIcon(m_dialogIcon, FALSE);
        if (m_showUi)
            InitUserInterface();
        else
            EndThroughCancel();
    }
    // In front of every other window once; OnLeaveTopMost makes it an ordinary window again.
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    PostMessage(WMU_LEAVE_TOPMOST);
    return TRUE;
}

LRESULT CQuorelDlg::OnLeaveTopMost(WPARAM, LPARAM)
{
    ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    return 0;
}

void CQuorelDlg::InitUserInterface()
{
    CreatePageDialog();
    m_browser.CreateOverPlaceholder(IDC_BROWSER_PLACEHOLDER, this);
    m_browser.ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    m_browser.ShowWindow(SW_HIDE);

    std::wstring caption;
    StringRes::CLoadStringUtils().LoadString(IDS_CAPTION_PREFIX, caption);
    if (m_model != kDefaultModelName)
        caption += m_model;
    SetWindowText(caption.c_str());

    m_browser.m_rangeSet = false;
    m_browser.m_progressBar = &m_progressBar;
    m_browser.m_statusControl = m_statusControl;

    if (m_startMode == kSwitchedOff)
        StartConnecting();
    else
        ShowInvitationPage();
    CenterWindow();
    SetFocus();
}

void CQuorelDlg::CreatePageDialog()
{
    if (m_pageDialog.m_hWnd == nullptr)
        m_pageDialog.Create(IDD_REMINDER, this);
    m_commandLine = ::GetCommandLineW();
    m_pageDialog.SetCommandLine(m_commandLine);
    if (!m_serialNumber.empty())
        m_pageDialog.m_taskId = m_serialNumber.c_str();
    m_statusControl = GetDlgItem(IDC_STATUS_TEXT);
    LayoutBrowser();
}

int CQuorelDlg::BottomBandHeight() const
{
    CWnd* band = GetDlgItem(IDC_BOTTOM_BAND);
    if (band == nullptr)
        return 0;
    RECT rect = {};
    band->GetClientRect(&rect);
    return rect.bottom - rect.top;
}

void CQuorelDlg::LayoutPageDialog()
{
    RECT client = {};
    GetClientRect(&client);
    m_pageDialog.MoveWindow(0, 0, client.right - client.left, client.bottom - client.top, TRUE);
}

void CQuorelDlg::LayoutBrowser()
{
    RECT client = {};
    GetClientRect(&client);
    if (m_firstLayout)
    {
        m_savedClientRect = client;
        m_firstLayout = false;
    }
    // The placeholder before the browser control exists, the browser control afterwards.
    if (CWnd* browserArea = GetDlgItem(IDC_BROWSER_PLACEHOLDER))
        browserArea->MoveWindow(client.left, client.top, client.right - client.left,
                                client.bottom - client.top - BottomBandHeight(), TRUE);
}

void CQuorelDlg::OnSize(UINT type, int, int)
{
    if (m_firstSize)
    {
        m_firstSize = false;
    }
    else
    {
        const bool restoresFromMaximised = m_maximised && !m_minimised;
        switch (type)
        {
        case SIZE_MAXIMIZED:
            if (restoresFromMaximised)
            {
                RestoreFromMaximised();
            }
            else
            {
                m_maximised = true;
                m_browser.m_maximised = true;
                m_minimised = false;
            }
            break;
        case SIZE_RESTORED:
            if (restoresFromMaximised)
                RestoreFromMaximised();
            else
                m_minimised = false;
            break;
        case SIZE_MINIMIZED:
            m_minimised = true;
            break;
        default:
            m_minimised = false;
            break;
        }
        LayoutBrowser();
    }
    Default();
}

void CQuorelDlg::RestoreFromMaximised()
{
    ShowWindow(SW_SHOWNORMAL);
    // The window becomes as large as the first client area was.
    MoveWindow(m_savedClientRect, TRUE);
    CenterWindow();
    m_browser.m_maximised = false;
    m_maximised = false;
    m_minimised = false;
}

void CQuorelDlg::EnableCloseBox(bool enable)
{
    if (RemindersOff())
        return;
    HMENU menu = ::GetSystemMenu(m_hWnd, FALSE);
    if (enable)
    {
        ::EnableMenuItem(menu, SC_CLOSE, MF_BYCOMMAND | MF_ENABLED);
    }
    else
    {
        ::EnableMenuItem(menu, SC_CLOSE, MF_BYCOMMAND | MF_DISABLED | MF_GRAYED);
        if (m_maximised)
            RestoreFromMaximised();
    }
    DrawMenuBar();
    ::SetWindowLongW(m_hWnd, GWL_STYLE, static_cast<LONG>(kDialogStyle));
    DrawMenuBar();
}

BOOL CQuorelDlg::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_SYSKEYDOWN && IsDown(VK_MENU) && IsDown(VK_SHIFT))
    {
        if (IsDown(kKeyT))
            MessageBox(m_registrationUrl.c_str(), nullptr, MB_OK);
        if (IsDown(kKeyL))
            MessageBox(m_commandLine, nullptr, MB_OK);
    }
    return CDialog::PreTranslateMessage(message);
}

bool CQuorelDlg::RemindersOff() const
{
    return m_reminderMode == kSwitchedOff;
}

std::wstring CQuorelDlg::NamingSerialNumber() const
{
    return m_serialNumber.empty() ? std::wstring(m_pageDialog.m_taskId) : m_serialNumber;
}

void CQuorelDlg::EndThroughCancel()
{
    m_dialogEnded->store(true);
    CDialog::OnCancel();
}

void CQuorelDlg::OnCancel()
{
    if (!m_registrationCompleted)
    {
        // After a failed load no page offers a choice that could end the dialog: closing closes.
        if (m_pageDialog.LastLoadFailed())
            EndThroughCancel();
        else
            ShowNoConnectionPage(true);
        return;
    }
    std::wstring taskName;
    TaskCreate::CTaskScheduler scheduler;
    scheduler.MakeTaskName(kReminderTaskPrefix, NamingSerialNumber(), taskName);
    // Whether a task was there to delete does not matter: the dialog ends either way.
    scheduler.DeleteTask(taskName.c_str());
    EndThroughCancel();
}

void CQuorelDlg::OnOK()
{
    // Template 102 has no OK control: Enter on a control of the dialog never ends it.
    if (CWnd::GetFocus() != GetDlgItem(IDOK))
        return;
    m_dialogEnded->store(true);
    CDialog::OnOK();
}
