#pragma once
// The registration dialog: decides from the command line whether anything is shown, leads from
// the invitation through the connection check to the registration site in its browser control,
// notices the thank-you page and, on closing, offers the reminder choices of its page dialog.
#include "ConnectionCheckWorker.h"
#include "Controls.h"
#include "Dialog.h"
#include "HtmlCtrl.h"
#include "RegistrationData.h"
#include "Reminder.h"

#include <string>

class CQuorelDlg : public CDialog
{
public:
    CQuorelDlg();
    ~CQuorelDlg() override;

    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    HICON m_dialogIcon = nullptr;
    CHtmlCtrl m_browser;
    Reminder m_pageDialog;
    CWnd* m_statusControl = nullptr;
    CProgressCtrl m_progressBar;
    RECT m_savedClientRect = {};
    bool m_firstLayout = true;
    bool m_firstSize = true;
    bool m_maximised = false;
    bool m_minimised = false;
    bool m_pageShown = false;
    bool m_registrationCompleted = false;
    bool m_invitationShown = false;
    bool m_showUi = true;
    std::wstring m_registrationUrl;
    std::wstring m_connectionMode;
    std::wstring m_model;
    std::wstring m_serialNumber;
    std::wstring m_startMode;
    std::wstring m_reminderMode;
    std::wstring m_language;
    const wchar_t* m_commandLine = L"";
    CRegistrationData m_registrationData;
    bool m_retry = false;
    // Shared with the connection-check workers, which outlive the dialog.
    DialogEndedMark m_dialogEnded = std::make_shared<std::atomic<bool>>(false);
    // The permanent window object of control 1028, which the status-control pointer refers to.
    CStatic m_statusText;

protected:
    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* exchange) override;

    // Set-up and layout.
    void InitUserInterface();
    void CreatePageDialog();
    void LayoutPageDialog();
    void LayoutBrowser();
    void RestoreFromMaximised();
    void EnableCloseBox(bool enable);
    void OnSize(UINT type, int width, int height);
    LRESULT OnLeaveTopMost(WPARAM, LPARAM);

    // The page flow.
    void ShowInvitationPage();
    void ShowProductInfoPage();
    void StartConnecting();
    void ShowConnectingPage();
    void NavigateToRegistration();
    void ShowNoConnectionPage(bool closing);

    LRESULT OnConnected(WPARAM, LPARAM);
    LRESULT OnNoConnection(WPARAM, LPARAM);
    LRESULT OnCloseAfterChoice(WPARAM, LPARAM);
    LRESULT OnRetryConnection(WPARAM, LPARAM);
    LRESULT OnRegistrationCompleted(WPARAM, LPARAM);
    LRESULT OnShowBrowser(WPARAM, LPARAM);
    LRESULT OnRegister(WPARAM, LPARAM);
    LRESULT OnCountryChanged(WPARAM, LPARAM);
    LRESULT OnShowProductInfo(WPARAM, LPARAM);
    LRESULT OnBackToInvitation(WPARAM, LPARAM);
    LRESULT OnPageFailed(WPARAM, LPARAM);

private:
    bool RemindersOff() const;
    // The serial number that names a reminder task or a don't-remind record: the page dialog's
    // default when the switch gave an empty one.
    std::wstring NamingSerialNumber() const;
    int BottomBandHeight() const;
    void HideBrowserAndStatusLine();
    // The framework's cancel handling, after telling the workers that the dialog has ended.
    void EndThroughCancel();
    void ApplyConstructionRules();
    void CopySettingsToPageDialog();
};
