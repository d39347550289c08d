// The registration dialog's page flow: which page is on screen, the connection check, the
// navigation to the registration site, and what closing does at each point.
#include "QuorelDlg.h"

#include "LoadStringUtils.h"
#include "resource.h"

#include <exdisp.h>

namespace
{

constexpr wchar_t kConnectAtOnce[] = L"no";
constexpr wchar_t kCheckOnDialogThread[] = L"yes";
// After a retry every check runs on the worker, whatever the switch said.
constexpr wchar_t kCheckOnWorker[] = L"unknown";

// The template's style plus WS_MAXIMIZEBOX: the site may be maximised.
constexpr DWORD kBrowserDialogStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU |
                                      WS_MINIMIZEBOX | WS_MAXIMIZEBOX | DS_MODALFRAME | DS_SETFONT |
                                      DS_FIXEDSYS | DS_3DLOOK;

} // namespace

void CQuorelDlg::ShowInvitationPage()
{
    LayoutPageDialog();
    m_pageDialog.LoadFromResource(IDR_HTML_INVITATION);
    m_pageDialog.ShowWindow(SW_SHOW);
    m_invitationShown = true;
}

void CQuorelDlg::ShowProductInfoPage()
{
    LayoutPageDialog();
    m_pageDialog.LoadFromResource(IDR_HTML_PRODUCT_INFO);
    m_pageDialog.ShowWindow(SW_SHOW);
}

void CQuorelDlg::ShowConnectingPage()
{
    EnableCloseBox(true);
    if (m_invitationShown)
    {
        m_pageDialog.ShowWindow(SW_HIDE);
        m_invitationShown = false;
    }
    RECT client = {};
    GetClientRect(&client);
    m_pageDialog.MoveWindow(client.left, client.top, client.right - client.left,
                            client.bottom - client.top - BottomBandHeight(), TRUE);
    m_progressBar.ShowWindow(SW_SHOWNORMAL);
    m_statusControl->ShowWindow(SW_SHOWNORMAL);
    m_pageDialog.LoadFromResource(IDR_HTML_CONNECTING);
    m_pageDialog.ShowWindow(SW_SHOW);
}

void CQuorelDlg::StartConnecting()
{
    ShowConnectingPage();
    std::wstring status;
    StringRes::CLoadStringUtils().LoadString(IDS_STATUS_CONNECTING, status);
    m_statusControl->SetWindowText(status.c_str());
    UpdateData(FALSE);

    if (m_connectionMode == kConnectAtOnce)
    {
        ShowNoConnectionPage(false);
    }
    else if (m_connectionMode == kCheckOnDialogThread)
    {
        if (CConnectionCheckWorker::CheckOnThisThread())
            NavigateToRegistration();
        else
            ShowNoConnectionPage(false);
    }
    else if (!CConnectionCheckWorker::Start(m_hWnd, m_retry, m_dialogEnded))
    {
        // Without a worker no report would ever come.
        ShowNoConnectionPage(false);
    }
}

void CQuorelDlg::NavigateToRegistration()
{
    m_registrationData.GetUrl(m_registrationUrl);
    std::wstring encoded;
    m_registrationData.EncodeUrl(m_registrationUrl, encoded);
    m_pageDialog.m_url = encoded;
    // In reading order for every language: a reversed address leads nowhere.
    m_browser.Navigate2(encoded.c_str(), navNoReadFromCache, nullptr, nullptr, nullptr, 0);
    m_browser.SetFocus();
}

void CQuorelDlg::HideBrowserAndStatusLine()
{
    m_browser.ShowWindow(SW_HIDE);
    m_progressBar.ShowWindow(SW_HIDE);
    m_statusControl->ShowWindow(SW_HIDE);
}

void CQuorelDlg::ShowNoConnectionPage(bool closing)
{
    ShowWindow(SW_SHOWNORMAL);
    if (RemindersOff())
    {
        EnableCloseBox(false);
        FlashWindow(m_hWnd, FALSE);
        LayoutPageDialog();
        HideBrowserAndStatusLine();
        if (closing)
        {
            EndThroughCancel();
            return;
        }
        if (m_pageShown)
            return;
        m_pageDialog.LoadFromResource(IDR_HTML_RETRY_ONLY);
        m_pageDialog.SetFocus();
        m_browser.m_locked = true;
        m_pageShown = true;
        return;
    }
    if (m_pageShown)
        return;
    EnableCloseBox(false);
    FlashWindow(m_hWnd, FALSE);
    LayoutPageDialog();
    HideBrowserAndStatusLine();
    UINT page = IDR_HTML_NO_CONNECTION;
    if (closing)
    {
        m_pageDialog.m_reminderMode = true;
        page = IDR_HTML_REMINDER;
    }
    // Without a browser no page, and so no choice, will come: the dialog stays closable.
    if (!m_pageDialog.LoadFromResource(page))
        EnableCloseBox(true);
    m_pageDialog.ShowWindow(SW_SHOW);
    m_pageDialog.SetFocus();
    m_browser.m_locked = true;
    m_pageShown = true;
}

LRESULT CQuorelDlg::OnConnected(WPARAM, LPARAM)
{
    NavigateToRegistration();
    return 0;
}

LRESULT CQuorelDlg::OnNoConnection(WPARAM, LPARAM)
{
    ShowNoConnectionPage(false);
    return 0;
}

LRESULT CQuorelDlg::OnCloseAfterChoice(WPARAM, LPARAM)
{
    EndThroughCancel();
    return 0;
}

LRESULT CQuorelDlg::OnRetryConnection(WPARAM, LPARAM)
{
    m_connectionMode = kCheckOnWorker;
    m_retry = true;
    m_pageShown = false;
    m_browser.m_locked = false;
    StartConnecting();
    return 0;
}

LRESULT CQuorelDlg::OnRegistrationCompleted(WPARAM, LPARAM)
{
    m_registrationCompleted = true;
    return 0;
}

LRESULT CQuorelDlg::OnShowBrowser(WPARAM, LPARAM)
{
    if (m_pageShown)
        return 0;
    m_browser.ShowWindow(SW_SHOWNORMAL);
    m_pageDialog.ShowWindow(SW_HIDE);
    if (CWnd* band = GetDlgItem(IDC_BOTTOM_BAND))
        band->ShowWindow(SW_HIDE);
    ::SetWindowLongW(m_hWnd, GWL_STYLE, static_cast<LONG>(kBrowserDialogStyle));
    DrawMenuBar();
    return 0;
}

LRESULT CQuorelDlg::OnRegister(WPARAM, LPARAM)
{
    StartConnecting();
    return 0;
}

LRESULT CQuorelDlg::OnCountryChanged(WPARAM, LPARAM)
{
    m_registrationData.SetCountry(m_pageDialog.m_countryCode);
    m_registrationData.GetUrl(m_registrationUrl);
    m_pageDialog.m_url = m_registrationUrl;
    return 0;
}

LRESULT CQuorelDlg::OnShowProductInfo(WPARAM, LPARAM)
{
    ShowProductInfoPage();
    return 0;
}

LRESULT CQuorelDlg::OnBackToInvitation(WPARAM, LPARAM)
{
    ShowInvitationPage();
    return 0;
}

LRESULT CQuorelDlg::OnPageFailed(WPARAM, LPARAM)
{
    // A page that failed offers no choice to leave by: the close box must work.
    EnableCloseBox(true);
    return 0;
}
