#include "HtmlCtrl.h"

#include "Application.h"
#include "AsciiCase.h"
#include "Controls.h"
#include "LoadStringUtils.h"
#include "PrivateMessages.h"
#include "resource.h"

#include <commctrl.h>
#include <mshtml.h>
#include <shellapi.h>

#include <cstdint>

const CRuntimeClass CHtmlCtrl::s_runtimeClass = {"CHtmlCtrl", &CHtmlView::s_runtimeClass};

namespace
{

const wchar_t kAppCommandPrefix[] = L"app:";
const wchar_t kMinimiseCommand[] = L"Minimise";
const wchar_t kBeepCommand[] = L"Beep";
const wchar_t kUnexpectedCommandCaption[] = L"Unexpected Command";
// The site's thank-you page carries this text in its markup.
const wchar_t kThankYouMarker[] = L"ROLE_ProductRegistrationThankYou";
// Only these open in the default browser: any other address of a page could start a program
// or open a file or share.
const wchar_t* const kWebAddressPrefixes[] = {L"http://", L"https://"};

// Whether the text begins with the (lower-case) prefix, comparing only A to Z without case.
bool StartsWithAsciiNoCase(const std::wstring& text, const std::wstring& prefix)
{
    return ToLowerAscii(text.substr(0, prefix.size())) == prefix;
}

bool IsWebAddress(const std::wstring& url)
{
    for (const wchar_t* prefix : kWebAddressPrefixes)
    {
        if (StartsWithAsciiNoCase(url, prefix))
            return true;
    }
    return false;
}

std::wstring LoadLibraryString(UINT id)
{
    std::wstring text;
    StringRes::CLoadStringUtils().LoadString(id, text);
    return text;
}

// The difference as the 32-bit registers give it, without overflow in the arithmetic.
int Difference(long minuend, long subtrahend)
{
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::int64_t>(minuend) -
                                                       static_cast<std::int64_t>(subtrahend)));
}

} // namespace

BOOL CHtmlCtrl::CreateOverPlaceholder(UINT placeholderId, CWnd* parent)
{
    if (parent == nullptr)
        return FALSE;
    CStatic placeholder;
    if (!placeholder.SubclassDlgItem(placeholderId, parent))
        return FALSE;
    RECT area = {};
    placeholder.GetWindowRect(&area);
    parent->ScreenToClient(&area);
    placeholder.DestroyWindow();
    return Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, area, parent, placeholderId, nullptr);
}

void CHtmlCtrl::SetStatusText(LPCWSTR text)
{
    if (m_statusControl != nullptr)
        m_statusControl->SetWindowText(text);
    if (CWnd* parent = FromHandlePermanent(::GetParent(m_hWnd)))
        parent->UpdateData(FALSE);
}

void CHtmlCtrl::HandleAppCommand(LPCWSTR command)
{
    if (wcscmp(command, kMinimiseCommand) == 0)
    {
        if (CWnd* mainWindow = AfxGetMainWnd())
            mainWindow->ShowWindow(SW_MINIMIZE);
    }
    else if (wcscmp(command, kBeepCommand) == 0)
    {
        MessageBeep(MB_ICONASTERISK);
    }
    else
    {
        MessageBox(command, kUnexpectedCommandCaption, MB_ICONQUESTION);
    }
}

void CHtmlCtrl::OnBeforeNavigate2(LPCWSTR url, DWORD, LPCWSTR, const std::vector<BYTE>&, LPCWSTR,
                                  BOOL* cancel)
{
    if (StartsWithAsciiNoCase(url, kAppCommandPrefix))
    {
        HandleAppCommand(url + wcslen(kAppCommandPrefix));
        *cancel = TRUE;
    }
    // A command link starts the bar and the text all the same: both stay until a document
    // completes.
    if (m_locked || m_progressBar == nullptr || m_statusControl == nullptr || m_maximised)
        return;
    ResetProgress();
    SetStatusText(LoadLibraryString(IDS_STATUS_TRANSFERRING).c_str());
}

void CHtmlCtrl::ResetProgress()
{
    m_rangeSet = false;
    m_baseProgress = 0;
    m_lastProgress = 0;
    m_progressBar->SetPos(0);
    m_progressBar->ShowWindow(SW_SHOW);
}

void CHtmlCtrl::OnProgressChange(long progress, long progressMax)
{
    if (progressMax < 1)
        return;
    if (!m_rangeSet)
    {
        m_baseProgress = progress;
        m_progressRange = Difference(progressMax, progress);
        // Only the low 16 bits of the range reach the bar.
        if (m_progressBar != nullptr)
            m_progressBar->SendMessage(PBM_SETRANGE, 0,
                                       MAKELPARAM(0, static_cast<WORD>(m_progressRange)));
        m_rangeSet = true;
    }
    // The absolute progress is compared with the range, and the bar never moves back.
    if (progress > m_progressRange)
    {
        if (m_progressBar != nullptr)
            m_progressBar->SetPos(m_progressRange);
        m_lastProgress = progress;
    }
    else if (progress >= m_lastProgress)
    {
        if (m_progressBar != nullptr)
            m_progressBar->SetPos(Difference(progress, m_baseProgress));
        m_lastProgress = progress;
    }
}

void CHtmlCtrl::OnDocumentComplete(LPCWSTR)
{
    if (m_progressBar != nullptr)
    {
        m_progressBar->ShowWindow(SW_HIDE);
        m_progressBar->SetPos(0);
    }
    SetStatusText(LoadLibraryString(IDS_STATUS_DONE).c_str());
    const bool thankYouPage = DocumentMarkup().find(kThankYouMarker) != std::wstring::npos;
    // The dialog may change its children while it handles the first message.
    const HWND parent = ::GetParent(m_hWnd);
    if (thankYouPage)
        ::SendMessageW(parent, WMU_COMPLETED, 0, 0);
    ::SendMessageW(parent, WMU_SHOW_BROWSER, 0, 0);
}

std::wstring CHtmlCtrl::DocumentMarkup() const
{
    OVUtils::CUniqueComPtr<IDispatch> document = GetHtmlDocument();
    OVUtils::CUniqueComPtr<IHTMLDocument3> document3;
    if (!document || FAILED(document->QueryInterface(IID_IHTMLDocument3, document3.PutVoid())))
        return std::wstring();
    OVUtils::CUniqueComPtr<IHTMLElement> root;
    if (FAILED(document3->get_documentElement(root.Put())) || !root)
        return std::wstring();
    BSTR markup = nullptr;
    if (FAILED(root->get_innerHTML(&markup)))
        return std::wstring();
    OVUtils::CUniqueBstr owned(markup);
    return markup != nullptr ? std::wstring(markup, SysStringLen(markup)) : std::wstring();
}

void CHtmlCtrl::OnNewWindow2(IDispatch**, BOOL* cancel)
{
    *cancel = TRUE;
    if (m_lastUrl.empty() || !IsWebAddress(m_lastUrl))
        return;
    ShellExecuteW(nullptr, L"Open", m_lastUrl.c_str(), nullptr, m_lastUrl.c_str(), SW_SHOWDEFAULT);
}

HRESULT CHtmlCtrl::OnTranslateUrl(DWORD, OLECHAR* urlIn, OLECHAR**)
{
    m_lastUrl = urlIn != nullptr ? urlIn : L"";
    return S_OK;
}

HRESULT CHtmlCtrl::OnGetHostInfo(DOCHOSTUIINFO*)
{
    return S_OK;
}

const MessageMap* CHtmlCtrl::GetMessageMap() const
{
    // Neither the view's destroy handling nor its activation of a frame: this is a control.
    static const MessageMapEntry entries[] = {
        MapMessage(WM_DESTROY, &Handle<&CWnd::OnDestroy>),
        MapMessage(WM_MOUSEACTIVATE, &Handle<&CHtmlCtrl::OnPlainMouseActivate>),
    };
    static const MessageMap map = MakeMessageMap(CHtmlView::GetMessageMap(), entries);
    return &map;
}

void CHtmlCtrl::PostNcDestroy()
{
}

LRESULT CHtmlCtrl::OnPlainMouseActivate(WPARAM, LPARAM)
{
    return Default();
}
