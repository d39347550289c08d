// How the scripted control navigates: the host's URL translation, BeforeNavigate2 at once, the
// rest of the load later, and the documents it shows.
#include "ScriptedControl.h"

#include "ControlWindow.h"
#include "EventIds.h"
#include "ResourcePage.h"
#include "ScriptedDocument.h"

namespace ZvScriptedBrowser
{

namespace
{

const wchar_t kEmptyPage[] = L"<html><head></head><body></body></html>";
// What the res protocol reports for a page the module does not have.
const LONG kResourceNotFound = static_cast<LONG>(0x800C0005); // INET_E_RESOURCE_NOT_FOUND
// The system control's own page for a failed navigation, the failed address after the "#".
const wchar_t kErrorPageAddress[] = L"res://ieframe.dll/navcancl.htm#";
const wchar_t kErrorPage[] = L"<html><head><title>Navigation Canceled</title></head>"
                             L"<body id=errorPage>This page cannot be displayed</body></html>";

// The browser object of a frame inside the page: a WebBrowser of its own, not the control.
class CFrameBrowser final : public CDispatchObject<&LiveObjects::frames, IDispatch>
{
    void* Interface(REFIID iid) override
    {
        return IsOneOf(iid, {&IID_IUnknown, &IID_IDispatch}) ? static_cast<IDispatch*>(this)
                                                             : nullptr;
    }
};

} // namespace

std::wstring CScriptedControl::TranslateUrl(const std::wstring& url)
{
    if (!m_uiHandler)
        return url;
    TranslationRecord record;
    record.urlIn = url;
    std::wstring urlIn = url;
    OLECHAR* urlOut = nullptr;
    record.result = m_uiHandler->TranslateUrl(0, urlIn.data(), &urlOut);
    if (urlOut != nullptr)
    {
        record.urlOut = urlOut;
        CoTaskMemFree(urlOut);
    }
    m_state->translations.push_back(record);
    // Only a translation the host reports as made replaces the address.
    return record.result == S_OK && !record.urlOut.empty() ? record.urlOut : url;
}

HRESULT CScriptedControl::StartNavigation(const std::wstring& requestedUrl, LONG flags,
                                          const std::wstring& target, const VARIANT* postData,
                                          const std::wstring& headers)
{
    // A sink may close and release the control from inside its handler.
    AddRef();
    NavigationRecord record;
    record.requestedUrl = requestedUrl;
    record.url = TranslateUrl(requestedUrl);
    record.flags = flags;
    record.target = target;
    record.headers = headers;
    record.hasPostData = postData != nullptr;
    size_t index = m_state->navigations.size();
    m_state->navigations.push_back(record);
    bool cancelled = m_events.BeforeNavigate2(record.url, flags, target, postData, headers);
    m_state->navigations[index].cancelled = cancelled;
    // A sink that navigated elsewhere from inside BeforeNavigate2 has the last word.
    bool superseded = m_state->navigations.size() > index + 1;
    if (!cancelled && !superseded)
    {
        m_pending = Pending{index, record.url, m_nextSerial++};
        m_readyState = READYSTATE_LOADING;
        if (m_state->script.completion == Completion::Posted && m_messageWindow != nullptr)
            PostMessageW(m_messageWindow, kCompleteNavigationMessage, m_pending->serial, 0);
    }
    Release();
    return S_OK;
}

void CScriptedControl::OnPostedCompletion(UINT serial)
{
    // A later navigation or Stop replaced this one.
    if (m_pending && m_pending->serial == serial)
        CompletePending();
}

bool CScriptedControl::CompletePending()
{
    if (!m_pending)
        return false;
    Pending pending = *m_pending;
    m_pending.reset();
    AddRef();
    Complete(pending.navigationIndex, pending.url);
    Release();
    return true;
}

std::optional<std::wstring> CScriptedControl::PageFor(const std::wstring& url) const
{
    if (m_state->script.missingPages.count(url) != 0)
        return std::nullopt;
    auto scripted = m_state->script.pages.find(url);
    if (scripted != m_state->script.pages.end())
        return scripted->second;
    if (IsResourceUrl(url))
        return LoadResourcePage(url);
    return std::wstring(kEmptyPage);
}

void CScriptedControl::Complete(size_t navigationIndex, const std::wstring& url)
{
    m_events.DownloadBegin();
    m_events.CommandStateChange(kCommandNavigateForward, false);
    m_events.CommandStateChange(kCommandNavigateBack, false);
    for (const auto& step : m_state->script.loadProgress)
        m_events.ProgressChange(step.first, step.second);
    std::optional<std::wstring> html = PageFor(url);
    if (html)
    {
        ShowDocument(url, *html, url);
    }
    else
    {
        // As the system control does unless a sink cancels: an error page of its own, whose
        // completion is reported under the failed address.
        if (m_events.NavigateError(url, std::wstring(), kResourceNotFound))
        {
            m_events.DownloadComplete();
            m_readyState = m_document != nullptr ? READYSTATE_COMPLETE : READYSTATE_UNINITIALIZED;
            return;
        }
        ShowDocument(kErrorPageAddress + url, kErrorPage, url);
    }
    m_readyState = READYSTATE_INTERACTIVE;
    m_events.NavigateComplete2(url);
    m_events.TitleChange(m_document->Title().empty() ? url : m_document->Title());
    m_events.DownloadComplete();
    m_document->SetReadyState(L"complete");
    m_readyState = READYSTATE_COMPLETE;
    m_state->navigations[navigationIndex].completed = true;
    m_events.DocumentComplete(url);
}

void CScriptedControl::ShowDocument(const std::wstring& documentUrl, const std::wstring& html,
                                    const std::wstring& reportedUrl)
{
    ReleaseDocument();
    m_document = new CScriptedDocument(documentUrl, html, this);
    m_document->SetReadyState(L"interactive");
    m_locationUrl = reportedUrl;
}

void CScriptedControl::ReleaseDocument()
{
    if (m_document == nullptr)
        return;
    CScriptedDocument* document = m_document;
    m_document = nullptr;
    document->Detach();
    document->Release();
}

void CScriptedControl::ScriptProgress(LONG progress, LONG progressMax)
{
    AddRef();
    m_events.ProgressChange(progress, progressMax);
    Release();
}

void CScriptedControl::CompleteFrameDocument(const std::wstring& url)
{
    AddRef();
    auto* frame = new CFrameBrowser;
    m_events.FrameDocumentComplete(*frame, url);
    frame->Release();
    Release();
}

bool CScriptedControl::FireNewWindow2()
{
    AddRef();
    bool cancelled = m_events.NewWindow2();
    Release();
    return cancelled;
}

bool CScriptedControl::SimulateLinkWithTargetBlank(const std::wstring& url)
{
    AddRef();
    TranslateUrl(url);
    bool cancelled = m_events.NewWindow2();
    Release();
    return cancelled;
}

void CScriptedControl::NavigateFromPage(const std::wstring& url)
{
    StartNavigation(url, 0, std::wstring(), nullptr, std::wstring());
}

void CScriptedControl::RunClickScript(const std::wstring& elementId)
{
    auto script = m_state->script.clickScripts.find(elementId);
    if (elementId.empty() || script == m_state->script.clickScripts.end())
        return;
    // A copy: the script may replace the scripts.
    std::function<void()> run = script->second;
    run();
}

void CScriptedControl::FollowLink(const std::wstring& url, const std::wstring& target)
{
    if (_wcsicmp(target.c_str(), L"_blank") == 0)
        SimulateLinkWithTargetBlank(url);
    else
        NavigateFromPage(url);
}

} // namespace ZvScriptedBrowser
