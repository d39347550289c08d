#pragma once
// The page dialog as the registration dialog holds it: a child of a parent dialog that records
// the messages it gets, with the pages and template of a resource library.
#include "Dialog.h"
#include "Owners.h"
#include "Reminder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ZvTest
{

// Records the private messages and WM_CLOSE that reach it, and answers them with 0. Under
// Wine's control every load fails: the page dialog's reports of that are counted apart.
class RecordingParent : public CDialog
{
public:
    RecordingParent() : CDialog(0) {}
    bool CreateHidden();
    std::vector<UINT> messages;
    int pageFailures = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// What the page dialog answered to one BeforeNavigate2.
struct NavigationSeen
{
    std::wstring url;
    bool cancelled;
};

// The page dialog with its page handlers in reach of the tests; it records the commands it gets
// and what it answers to each navigation.
class ReminderUnderTest : public Reminder
{
public:
    std::vector<WPARAM> commands;
    std::vector<NavigationSeen> navigations;
    // What the page dialog answered to each NavigateError: whether it cancelled the error page.
    std::vector<bool> errorPagesCancelled;

    using CDHtmlDialog::Browser;
    using Reminder::OnBackOK;
    using Reminder::OnButtonOK;
    using Reminder::OnCheckDont;
    using Reminder::OnCheckMonth;
    using Reminder::OnCheckTomorrow;
    using Reminder::OnCheckWeek;
    using Reminder::OnClickRegister;
    using Reminder::OnReminder;
    using Reminder::OnRetry;
    using Reminder::OnRetryOK;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnBrowserEvent(DISPID event, DISPPARAMS& parameters) override;
};

// Runs the thread's messages, with the framework's pre-translation below the stop window, until
// the condition holds or the limit passes.
bool PumpUntil(const std::function<bool()>& condition, HWND stop = nullptr, DWORD limitMs = 5000);
void PumpFor(DWORD milliseconds, HWND stop = nullptr);

// The maker's folder under the common application data, which holds the don't-remind records.
std::wstring MakerFolder();

// Lets the browser of the page dialog go to the address, as a link of a page would.
bool NavigateTo(ReminderUnderTest& reminder, const wchar_t* url);

class PageDialogTest : public testing::Test
{
protected:
    // The resource library whose template 130 and pages the dialog shows.
    explicit PageDialogTest(const wchar_t* resourceLibrary = L"reminder_pages.dll")
        : m_resourceLibraryName(resourceLibrary)
    {
    }
    void SetUp() override;
    void TearDown() override;

    bool PageDialogEnded() const { return !IsWindowVisible(m_reminder.m_hWnd); }

    OVUtils::CComApartment m_apartment;
    HMODULE m_resources = nullptr;
    HINSTANCE m_previousResources = nullptr;
    RecordingParent m_parent;
    ReminderUnderTest m_reminder;

private:
    std::wstring m_resourceLibraryName;
};

} // namespace ZvTest
