#pragma once
// The page dialog: a child of the registration dialog whose browser shows the library's local
// pages. It turns what the user does there into reminder-choice flags, the reminder task or the
// don't-remind record, messages to the registration dialog and pages in the default browser.
// The registration dialog owns it as a member and decides which page it shows.
#include "DHtmlDialog.h"
#include "RegistrationData.h"
#include "TaskScheduler.h"

#include <string>

class Reminder : public CDHtmlDialog
{
public:
    static const CRuntimeClass s_runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &s_runtimeClass; }

    // The task id of a product without serial number.
    static constexpr wchar_t kNoSerialNumber[] = L"xxxxxxxxxx";

    Reminder();
    ~Reminder() override;

    // The task parameters become the command line followed by " -safelaunch".
    void SetCommandLine(std::wstring commandLine);

    // Carries out the confirmed choice: a retry goes back to the registration dialog; any other
    // choice replaces the reminder task (or records not to remind) and closes both dialogs.
    void ApplyChoice();
    // True when the page dialog's last load came to nothing: it has no browser to load into, or
    // its last navigation ended in an error and no page of the library's has completed since.
    // Then no page of its own offers a choice. It answers for the load, not for the screen.
    bool LastLoadFailed() const;
    // Gives the task its daily trigger through the scheduler of the choice in progress.
    bool SetTaskStartTime(std::wstring taskName, unsigned short day, unsigned short month,
                          unsigned short year, unsigned short hour, unsigned short minute);

    // The ending of the invitation page's URL.
    std::wstring m_pageId;
    // The scheduler of the ApplyChoice call in progress; null at every other time.
    TaskCreate::CTaskScheduler* m_scheduler;
    // Only the receiver of the don't-remind record.
    CRegistrationData m_registrationData;
    // Interval choices count only in reminder mode.
    bool m_reminderMode;
    bool m_retry;
    bool m_dontRemind;
    bool m_intervalChosen;
    // 0 tomorrow, 1 in a week, 2 in a month, 3 don't remind.
    int m_interval;
    std::wstring m_taskParameters;
    std::wstring m_commandLine;
    // The serial number that names the reminder task; owned by whoever set it.
    const wchar_t* m_taskId;
    std::wstring m_countryCode;
    std::wstring m_url;
    std::wstring m_programPath;
    std::wstring m_model;

protected:
    const MessageMap* GetMessageMap() const override;
    const CEventSinkMap* GetEventSinkMap() const override;
    BOOL PreTranslateMessage(MSG* message) override;
    // The object is a member of the registration dialog, not deleted with its window.
    void PostNcDestroy() override;
    // Only the dialog's own OK control could end it; template 130 has none.
    void OnOK() override;
    // Esc does not end the page dialog.
    void OnCancel() override;
    const CDHtmlEventMap* GetDHtmlEventMap() const override;

    void OnClose();
    void OnPageComplete(IDispatch* browser, VARIANT* url);
    void OnPageNavigate(IDispatch* browser, VARIANT* url, VARIANT* flags, VARIANT* targetFrame,
                        VARIANT* postData, VARIANT* headers, VARIANT_BOOL* cancel);
    void OnPageNavigateError(IDispatch* browser, VARIANT* url, VARIANT* targetFrame,
                             VARIANT* statusCode, VARIANT_BOOL* cancel);

    // The page handlers; each answers S_OK so the click's default action happens, except
    // OnClickRegister, which answers the shell's result so the link itself goes nowhere.
    HRESULT OnButtonOK(IHTMLElement* element);
    HRESULT OnCheckTomorrow(IHTMLElement* element);
    HRESULT OnCheckWeek(IHTMLElement* element);
    HRESULT OnCheckMonth(IHTMLElement* element);
    HRESULT OnCheckDont(IHTMLElement* element);
    HRESULT OnRetry(IHTMLElement* element);
    HRESULT OnReminder(IHTMLElement* element);
    HRESULT OnRetryOK(IHTMLElement* element);
    HRESULT OnBackOK(IHTMLElement* element);
    HRESULT OnClickRegister(IHTMLElement* element);

private:
    void ChooseInterval(int interval);
    void PreselectCountry();
    // To the registration dialog, when the page dialog has a parent.
    void SendToParent(UINT message);
    void ReplaceReminderTask(TaskCreate::CTaskScheduler& scheduler);

    bool m_lastLoadFailed = false;
};
