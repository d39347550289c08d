#include "Reminder.h"

#include "PrivateMessages.h"
#include "RegistrationSite.h"
#include "resource.h"
#include "UniqueVariant.h"
#include "FrameworkExceptions.h"

#include <exdispid.h>
#include <mshtmdid.h>
#include <shellapi.h>

const CRuntimeClass Reminder::s_runtimeClass = {"Reminder", &CDHtmlDialog::s_runtimeClass};

namespace
{

constexpr wchar_t kSafeLaunchSwitch[] = L" -safelaunch";
constexpr wchar_t kCountrySelection[] = L"ChangeSelection";

constexpr wchar_t kCountryCommand[] = L"app:cb";
constexpr wchar_t kRegisterCommand[] = L"app:ok";
constexpr wchar_t kProductCommand[] = L"app:product";
constexpr wchar_t kPrivacyCommand[] = L"app:privacy";

// The page id is compared with a URL's last characters; shorter URLs never match.
constexpr size_t kPageIdLength = 3;
constexpr size_t kShortestMatchingUrl = 6;

constexpr UINT kKeyT = 0x54;
constexpr UINT kKeyL = 0x4C;

std::wstring UrlText(const VARIANT* url)
{
    CUniqueVariant text;
    if (!text.ChangedFrom(url, VT_BSTR) || text.Value().bstrVal == nullptr)
        return std::wstring();
    return std::wstring(text.Value().bstrVal, SysStringLen(text.Value().bstrVal));
}

bool IsDown(int key)
{
    return GetKeyState(key) < 0;
}

// Opens a web page in the user's default browser; the shell's result as an HRESULT.
HRESULT OpenInDefaultBrowser(const wchar_t* address)
{
    HINSTANCE result = ShellExecuteW(nullptr, L"open", address, nullptr, nullptr, SW_SHOW);
    return static_cast<HRESULT>(reinterpret_cast<INT_PTR>(result));
}

} // namespace

Reminder::Reminder()
    : CDHtmlDialog(IDD_REMINDER, IDR_HTML_BLANK, nullptr),
      m_pageId(std::to_wstring(IDR_HTML_INVITATION)), m_scheduler(nullptr), m_reminderMode(false),
      m_retry(false), m_dontRemind(false), m_intervalChosen(false), m_interval(0),
      m_taskId(kNoSerialNumber)
{
}

Reminder::~Reminder() = default;

const MessageMap* Reminder::GetMessageMap() const
{
    static const MessageMapEntry entries[] = {
        MapCommand(BN_CLICKED, IDCANCEL, &Handle<&Reminder::OnCancel>),
        MapMessage(WM_CLOSE, &Handle<&Reminder::OnClose>),
    };
    static const MessageMap map = MakeMessageMap(CDHtmlDialog::GetMessageMap(), entries);
    return &map;
}

const CEventSinkMap* Reminder::GetEventSinkMap() const
{
    static const CEventSinkEntry<Reminder> entries[] = {
        {kBrowserControlId, DISPID_DOCUMENTCOMPLETE,
         &DocumentCompleteAdapter<Reminder, &Reminder::OnPageComplete>},
        {kBrowserControlId, DISPID_BEFORENAVIGATE2,
         &BeforeNavigate2Adapter<Reminder, &Reminder::OnPageNavigate>},
        {kBrowserControlId, DISPID_NAVIGATEERROR,
         &NavigateErrorAdapter<Reminder, &Reminder::OnPageNavigateError>},
    };
    static const CEventSinkTable<Reminder> map(entries);
    return &map;
}

const CDHtmlEventMap* Reminder::GetDHtmlEventMap() const
{
    // A click is matched by the id of the element clicked itself, so each choice has an entry
    // for its label and one for its radio button.
    constexpr DISPID kClick = DISPID_HTMLELEMENTEVENTS2_ONCLICK;
    static const CDHtmlEventEntry<Reminder> entries[] = {
        {kClick, L"ButtonOK", &Reminder::OnButtonOK},
        {kClick, L"onCheckTom", &Reminder::OnCheckTomorrow},
        {kClick, L"checkBox_Tom", &Reminder::OnCheckTomorrow},
        {kClick, L"onCheckWeek", &Reminder::OnCheckWeek},
        {kClick, L"checkBox_Week", &Reminder::OnCheckWeek},
        {kClick, L"onCheckMonth", &Reminder::OnCheckMonth},
        {kClick, L"checkBox_Month", &Reminder::OnCheckMonth},
        {kClick, L"onCheckDont", &Reminder::OnCheckDont},
        {kClick, L"checkBox_Dont", &Reminder::OnCheckDont},
        {kClick, L"onRetry", &Reminder::OnRetry},
        {kClick, L"checkBox_Retry", &Reminder::OnRetry},
        {kClick, L"onReminder", &Reminder::OnReminder},
        {kClick, L"checkBox_Reminder", &Reminder::OnReminder},
        {kClick, L"RetryOK", &Reminder::OnRetryOK},
        {kClick, L"BackOK", &Reminder::OnBackOK},
        {kClick, L"onClickRegister", &Reminder::OnClickRegister},
    };
    static const CDHtmlEventTable<Reminder> map(entries);
    return &map;
}

void Reminder::SetCommandLine(std::wstring commandLine)
{
    m_taskParameters = commandLine + kSafeLaunchSwitch;
    m_commandLine = std::move(commandLine);
}

void Reminder::SendToParent(UINT message)
{
    if (CWnd* parent = GetParent())
        parent->SendMessage(message, 0, 0);
}

void Reminder::OnClose()
{
    SendToParent(WM_CLOSE);
    Default();
}

void Reminder::OnCancel()
{
}

void Reminder::OnOK()
{
    // Without any focus both sides are null; that is no focused OK control.
    CWnd* focus = CWnd::GetFocus();
    if (focus != nullptr && focus == GetDlgItem(IDOK))
        CDHtmlDialog::OnOK();
}

void Reminder::PostNcDestroy()
{
}

BOOL Reminder::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_SYSKEYDOWN && IsDown(VK_MENU) && IsDown(VK_SHIFT))
    {
        if (IsDown(kKeyT))
            MessageBox(m_url.c_str(), nullptr, MB_OK);
        if (IsDown(kKeyL))
            MessageBox(m_commandLine.c_str(), nullptr, MB_OK);
    }
    return CDHtmlDialog::PreTranslateMessage(message);
}

bool Reminder::LastLoadFailed() const
{
    return Browser() == nullptr || m_lastLoadFailed;
}

void Reminder::OnPageComplete(IDispatch* browser, VARIANT* url)
{
    std::wstring text = UrlText(url);
    // A frame's document, or one from anywhere else, is no page of the library's.
    if (IsTopLevelResourcePage(browser, text))
        m_lastLoadFailed = false;
    if (text.size() < kShortestMatchingUrl || text.substr(text.size() - kPageIdLength) != m_pageId)
        return;
    PreselectCountry();
}

void Reminder::OnPageNavigateError(IDispatch*, VARIANT*, VARIANT*, VARIANT*, VARIANT_BOOL* cancel)
{
    // No error page of the control's own: the dialog keeps what it had, and the error page's
    // completion would pass for the failed page's.
    *cancel = VARIANT_TRUE;
    m_lastLoadFailed = true;
    SendToParent(WMU_PAGE_FAILED);
}

void Reminder::PreselectCountry()
{
    OVUtils::CUniqueComPtr<IHTMLDocument2> document;
    if (FAILED(GetDHtmlDocument(document.Put())) || !document)
        return;
    OVUtils::CUniqueComPtr<IHTMLElement> selection;
    if (GetElement(kCountrySelection, selection.Put()) != S_OK || !selection)
        return;
    OVUtils::CUniqueBstr code(SysAllocString(m_countryCode.c_str()));
    if (code.Get() == nullptr)
        AfxThrowMemoryException();
    // As text: the code comes from the command line or the page, and markup in it must not
    // become part of a local page.
    selection->put_innerText(code.Get());
    // The page's own click handler selects the country in its list.
    selection->click();
}

void Reminder::OnPageNavigate(IDispatch* browser, VARIANT* url, VARIANT*, VARIANT*, VARIANT*,
                              VARIANT*, VARIANT_BOOL* cancel)
{
    std::wstring text = UrlText(url);
    OnBeforeNavigate(browser, text.c_str());
    auto contains = [&text](const wchar_t* command)
    { return text.find(command) != std::wstring::npos; };
    if (contains(kCountryCommand))
    {
        *cancel = VARIANT_TRUE;
        const size_t codeStart = std::wcslen(kCountryCommand);
        m_countryCode = text.size() > codeStart ? text.substr(codeStart) : std::wstring();
        SendToParent(WMU_COUNTRY);
    }
    else if (contains(kRegisterCommand))
    {
        *cancel = VARIANT_TRUE;
        SendToParent(WMU_REGISTER);
    }
    else if (contains(kProductCommand))
    {
        *cancel = VARIANT_TRUE;
        SendToParent(WMU_PRODUCT_INFO);
    }
    else if (contains(kPrivacyCommand))
    {
        *cancel = VARIANT_TRUE;
        OpenInDefaultBrowser(RegistrationSite::kPrivacyPageUrl);
        UpdateWindow();
    }
}

HRESULT Reminder::OnClickRegister(IHTMLElement*)
{
    return OpenInDefaultBrowser(RegistrationSite::kRegistrationSiteRootUrl);
}

HRESULT Reminder::OnBackOK(IHTMLElement*)
{
    SendToParent(WMU_BACK);
    return S_OK;
}
