#include "ProgressDlg.h"

#include "DataExchange.h"
#include "ModuleState.h"
#include "ThreadState.h"
#include "resource.h"

#include <cmath>
#include <cstdint>
#include <cwchar>
#include <limits>
#include <process.h>

namespace OVMfcUi
{

const CRuntimeClass CProgressDlg::s_runtimeClass = {"CProgressDlg", &COVDialog::s_runtimeClass};

namespace
{

constexpr int kCancelMode = 1;
constexpr int kStopMode = 2;
constexpr DWORD kPollMilliseconds = 100;
constexpr DWORD kLastUpdateMilliseconds = 100;
constexpr double kFullPercentage = 100.0;
constexpr int kFlagWithText = 1;
constexpr int kPixelsPerCharacter = 6;

// Truncated toward zero; a value no 32-bit integer holds ends at the nearer end (NaN at 0), so
// no update can make the conversion undefined.
int32_t TruncatePercentage(double percentage)
{
    if (std::isnan(percentage))
        return 0;
    if (percentage <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (percentage >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(percentage);
}

bool WindowExists(HWND window)
{
    return ::IsWindow(window) != FALSE;
}

bool WindowVisible(HWND window)
{
    return ::IsWindowVisible(window) != FALSE;
}

} // namespace

CProgressDlg::CProgressDlg(CWnd* parent) : COVDialog(IDD_PROGRESS, parent), m_parent(parent)
{
}

CProgressDlg::~CProgressDlg()
{
    if (ThreadRunning())
        Stop();
}

const MessageMap* CProgressDlg::GetMessageMap() const
{
    static const MessageMapEntry entries[] = {
        MapCommand(BN_CLICKED, IDC_PROGRESS_DLG_CANCEL, &Handle<&CProgressDlg::Cancel>),
        MapMessage(WM_COPYDATA, &Handle<&CProgressDlg::OnCopyData>),
        MapMessage(WM_CLOSE, &Handle<&CProgressDlg::OnClose>),
    };
    static const MessageMap map = MakeMessageMap(COVDialog::GetMessageMap(), entries);
    return &map;
}

void CProgressDlg::DoDataExchange(CDataExchange* exchange)
{
    COVDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_PROGRESS_DLG_BAR, m_progressBar);
    DDX_Control(exchange, IDC_PROGRESS_DLG_CANCEL, m_cancelButton);
    DDX_Control(exchange, IDC_PROGRESS_DLG_TEXT, m_text);
    DDX_Control(exchange, IDC_PROGRESS_DLG_PERCENT, m_percent);
    DDX_Control(exchange, IDC_PROGRESS_DLG_ANIMATION, m_animation);
}

bool CProgressDlg::ThreadRunning() const
{
    return m_thread.IsValid() && ::WaitForSingleObject(m_thread.Get(), 0) == WAIT_TIMEOUT;
}

void CProgressDlg::Start(CWnd* parent, int mode)
{
    CModuleStateGuard guard(AfxGetStaticModuleState());
    if (m_modalRunEnded)
        WaitForThreadEnd();
    if (ThreadRunning())
        return;
    m_modalRunEnded = false;
    m_parent = parent;
    m_mode = mode;
    m_thread.Reset(reinterpret_cast<HANDLE>(
        _beginthreadex(nullptr, 0, &CProgressDlg::ProgressThreadProc, this, 0, nullptr)));
}

unsigned __stdcall CProgressDlg::ProgressThreadProc(void* dialog)
{
    static_cast<CProgressDlg*>(dialog)->RunOnThisThread();
    // The framework's record of this thread goes with it, in a program as in the library.
    FreeCurrentThreadState();
    return 0;
}

void CProgressDlg::RunOnThisThread()
{
    {
        CModuleStateGuard guard(AfxGetStaticModuleState());
        DoModal();
        // Also when the run failed and no window was ever made.
        MarkRunEnded();
    }
    if (m_comInitialised)
    {
        m_comInitialised = false;
        ::CoUninitialize();
    }
}

void CProgressDlg::PostNcDestroy()
{
    COVDialog::PostNcDestroy();
    // The window is gone, though DoModal has yet to return: a Start from now on waits for this
    // thread instead of taking the window for one still up.
    MarkRunEnded();
}

void CProgressDlg::MarkRunEnded()
{
    m_window = nullptr;
    m_modalRunEnded = true;
}

BOOL CProgressDlg::OnInitDialog()
{
    m_window = m_hWnd;
    m_comInitialised = SUCCEEDED(::CoInitialize(nullptr));
    CDialog::OnInitDialog();
    if (m_parent != nullptr)
        CenterWindow(m_parent);
    ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_ASYNCWINDOWPOS);
    CString text;
    if (m_mode == kCancelMode)
        SetDlgItemString(IDS_PROGRESS_CANCEL, IDC_PROGRESS_DLG_CANCEL, text);
    else if (m_mode == kStopMode)
        SetDlgItemString(IDS_PROGRESS_STOP, IDC_PROGRESS_DLG_CANCEL, text);
    else
        m_cancelButton.ShowWindow(SW_HIDE);
    SetDlgItemString(IDS_PROGRESS_INITIAL_TEXT, IDC_PROGRESS_DLG_TEXT, text);
    return TRUE;
}

bool CProgressDlg::SetProgress(double percentage, int flag, va_list arguments)
{
    CString text;
    const bool withText = flag == kFlagWithText;
    if (withText)
        text.FormatV(L"%s", arguments);
    COPYDATASTRUCT update = {};
    update.dwData = static_cast<uint32_t>(TruncatePercentage(percentage));
    if (withText)
    {
        update.cbData = static_cast<DWORD>((text.GetLength() + 1) * sizeof(wchar_t));
        update.lpData = const_cast<wchar_t*>(text.GetString());
    }
    HWND window = m_window;
    if (::IsWindow(window))
        ::SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&update));
    return !m_cancelled;
}

BOOL CProgressDlg::OnCopyData(CWnd*, COPYDATASTRUCT* update)
{
    if (update == nullptr)
        return TRUE;
    m_animation.StepFrame();
    const int percentage = static_cast<int32_t>(static_cast<uint32_t>(update->dwData));
    m_progressBar.SetPos(percentage);
    // The text ends at its terminator, and never past the bytes the message carries: any
    // process may send this message.
    if (update->lpData != nullptr && update->cbData >= sizeof(wchar_t))
    {
        const auto* units = static_cast<const wchar_t*>(update->lpData);
        const size_t capacity = update->cbData / sizeof(wchar_t);
        m_text.SetWindowText(CString(units, static_cast<int>(wcsnlen(units, capacity))));
    }
    CString percentText;
    percentText.Format(L"%d%%", percentage);
    m_percent.SetWindowText(percentText);
    ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    UpdateWindow();
    return TRUE;
}

void CProgressDlg::Cancel()
{
    CString text;
    SetDlgItemString(IDS_PROGRESS_CANCELLING, IDC_PROGRESS_DLG_CANCEL, text);
    FitCancelButton();
    m_cancelButton.EnableWindow(FALSE);
    m_cancelled = true;
}

void CProgressDlg::OnCancel()
{
    Cancel();
}

void CProgressDlg::OnClose()
{
    CDialog::OnCancel();
    m_cancelled = false;
}

void CProgressDlg::FitCancelButton()
{
    RECT button = {};
    m_cancelButton.GetWindowRect(&button);
    ScreenToClient(&button);
    const int wanted = kPixelsPerCharacter * m_cancelButton.GetWindowTextLength();
    if (wanted <= button.right - button.left)
        return;
    m_cancelButton.MoveWindow(button.right - wanted, button.top, wanted, button.bottom - button.top,
                              TRUE);
}

bool CProgressDlg::IsCancelDisabled()
{
    HWND button = m_cancelButton.GetSafeHwnd();
    return button == nullptr || !::IsWindow(button) || !::IsWindowEnabled(button);
}

void CProgressDlg::WaitWhileThreadRuns(bool (*arrived)(HWND window))
{
    while (!arrived(m_window) && ThreadRunning())
        ::Sleep(kPollMilliseconds);
}

void CProgressDlg::Stop()
{
    CModuleStateGuard guard(AfxGetStaticModuleState());
    WaitWhileThreadRuns(&WindowExists);
    WaitWhileThreadRuns(&WindowVisible);
    CProgressDlg::SetProgress(kFullPercentage, 0, nullptr);
    ::Sleep(kLastUpdateMilliseconds);
    HWND window = m_window;
    if (::IsWindow(window))
        ::PostMessageW(window, WM_CLOSE, 0, 0);
    WaitForThreadEnd();
}

void CProgressDlg::WaitForThreadEnd()
{
    if (!m_thread.IsValid())
        return;
    ::WaitForSingleObject(m_thread.Get(), INFINITE);
    m_thread.Reset();
}

} // namespace OVMfcUi
