/*
 * Gives tests their view of the scripted control and their means to drive it. A Registration owns
 * the class factory, registers it with COM and writes the script that later controls start with.
 * Each ScriptedBrowser is a light handle sharing one InstanceState: records and script are read or
 * written there directly, while live queries and actions go through its control pointer. That
 * pointer is null once the control is gone, and these methods then return zero, false, null or
 * empty, or do nothing.
 */
#include "ScriptedBrowser.h"

#include "BrowserFactory.h"
#include "LiveObjects.h"
#include "ScriptedControl.h"
#include "ScriptedDocument.h"
#include "ScriptedElement.h"

#include <exdisp.h>

#include <stdexcept>

namespace ZvTest
{

using ZvScriptedBrowser::CScriptedControl;
using ZvScriptedBrowser::HtmlNode;

namespace
{

// The shared lookup of the element methods. A missing control, a missing document and an empty id
// all give null, and the pointer returned is owned by the document's tree, so it must not be kept.
HtmlNode* FindElement(const CScriptedControl* control, const std::wstring& id)
{
    if (control == nullptr || control->Document() == nullptr || id.empty())
        return nullptr;
    return control->Document()->Root().FindById(id);
}

ZvScriptedBrowser::Completion ToCompletion(ScriptedCompletion completion)
{
    // Anything other than Held maps to Posted.
    return completion == ScriptedCompletion::Held ? ZvScriptedBrowser::Completion::Held
                                                  : ZvScriptedBrowser::Completion::Posted;
}

void SetPageIn(ZvScriptedBrowser::BrowserScript& script, const std::wstring& url,
               const std::wstring& html)
{
    // Setting the same URL again replaces its earlier HTML.
    script.pages[url] = html;
}

} // namespace

ScriptedBrowser::Registration ScriptedBrowser::Register()
{
    // The object is built directly in the caller's variable, so COM is registered once and revoked
    // when that variable goes.
    return Registration();
}

ScriptedLiveObjects ScriptedBrowser::LiveObjects()
{
    const ZvScriptedBrowser::LiveObjects& live = ZvScriptedBrowser::Live();
    // Filled by position: the order must match the members of ScriptedLiveObjects. All are int, so
    // a swapped pair would still compile.
    return {live.controls,    live.documents, live.elements, live.eventObjects,
            live.collections, live.windows,   live.frames};
}

// The state must not be null, as the methods use it without a check.
ScriptedBrowser::ScriptedBrowser(std::shared_ptr<ZvScriptedBrowser::InstanceState> state)
    : m_state(std::move(state))
{
}

bool ScriptedBrowser::IsAlive() const
{
    return m_state->control != nullptr;
}

ULONG ScriptedBrowser::ReferenceCount() const
{
    return m_state->control != nullptr ? m_state->control->ReferenceCount() : 0;
}

bool ScriptedBrowser::WindowExists() const
{
    HWND window = Window();
    // A stored handle can outlast its window, so Windows is asked as well.
    return window != nullptr && IsWindow(window);
}

HWND ScriptedBrowser::Window() const
{
    return m_state->control != nullptr ? m_state->control->Window() : nullptr;
}

bool ScriptedBrowser::HasClientSite() const
{
    return m_state->control != nullptr && m_state->control->HasClientSite();
}

bool ScriptedBrowser::IsInPlaceActive() const
{
    return m_state->control != nullptr && m_state->control->IsInPlaceActive();
}

bool ScriptedBrowser::IsUIActive() const
{
    return m_state->control != nullptr && m_state->control->IsUIActive();
}

size_t ScriptedBrowser::EventSinkCount() const
{
    return m_state->control != nullptr ? m_state->control->EventSinkCount() : 0;
}

size_t ScriptedBrowser::DocumentEventSinkCount() const
{
    if (m_state->control == nullptr || m_state->control->Document() == nullptr)
        return 0;
    return m_state->control->Document()->EventSinkCount();
}

void ScriptedBrowser::SetPage(const std::wstring& url, const std::wstring& html)
{
    // Changes only this control's own script, and works even after the control is gone because the
    // state holds it.
    SetPageIn(m_state->script, url, html);
}

void ScriptedBrowser::SetCompletion(ScriptedCompletion completion)
{
    m_state->script.completion = ToCompletion(completion);
}

void ScriptedBrowser::SetLoadProgress(std::vector<std::pair<LONG, LONG>> progress)
{
    m_state->script.loadProgress = std::move(progress);
}

void ScriptedBrowser::SetClickScript(const std::wstring& elementId, std::function<void()> script)
{
    m_state->script.clickScripts[elementId] = std::move(script);
}

std::vector<ScriptedNavigation> ScriptedBrowser::Navigations() const
{
    // The result is a snapshot: a navigation copied while still loading keeps completed false, so
    // call again after it has finished.
    std::vector<ScriptedNavigation> navigations;
    // Filled by position, so the order here must follow the members of ScriptedNavigation; three
    // neighbouring bool values would hide a swap.
    for (const auto& record : m_state->navigations)
        navigations.push_back({record.requestedUrl, record.url, record.flags, record.target,
                               record.headers, record.hasPostData, record.cancelled,
                               record.completed});
    return navigations;
}

std::vector<ScriptedTranslation> ScriptedBrowser::Translations() const
{
    std::vector<ScriptedTranslation> translations;
    for (const auto& record : m_state->translations)
        translations.push_back({record.urlIn, record.urlOut, record.result});
    return translations;
}

std::vector<DISPID> ScriptedBrowser::FiredEvents() const
{
    return m_state->firedEvents;
}

int ScriptedBrowser::HostInfoCalls() const
{
    return m_state->hostInfoCalls;
}

HRESULT ScriptedBrowser::HostInfoResult() const
{
    return m_state->hostInfoResult;
}

DWORD ScriptedBrowser::HostInfoFlags() const
{
    return m_state->hostInfo.dwFlags;
}

DWORD ScriptedBrowser::HostInfoDoubleClick() const
{
    return m_state->hostInfo.dwDoubleClick;
}

int ScriptedBrowser::FreezeEventsCalls() const
{
    return m_state->freezeEventsCalls;
}

bool ScriptedBrowser::HasPendingNavigation() const
{
    return m_state->control != nullptr && m_state->control->HasPendingNavigation();
}

bool ScriptedBrowser::CompletePending()
{
    // False can also mean that the control no longer exists.
    return m_state->control != nullptr && m_state->control->CompletePending();
}

void ScriptedBrowser::NavigateFromPage(const std::wstring& url)
{
    if (m_state->control != nullptr)
        m_state->control->NavigateFromPage(url);
}

void ScriptedBrowser::ScriptProgress(LONG progress, LONG progressMax)
{
    if (m_state->control != nullptr)
        m_state->control->ScriptProgress(progress, progressMax);
}

void ScriptedBrowser::CompleteFrameDocument(const std::wstring& url)
{
    if (m_state->control != nullptr)
        m_state->control->CompleteFrameDocument(url);
}

bool ScriptedBrowser::FireNewWindow2()
{
    return m_state->control != nullptr && m_state->control->FireNewWindow2();
}

bool ScriptedBrowser::SimulateLinkWithTargetBlank(const std::wstring& url)
{
    return m_state->control != nullptr && m_state->control->SimulateLinkWithTargetBlank(url);
}

std::wstring ScriptedBrowser::LocationUrl() const
{
    if (m_state->control == nullptr || m_state->control->Document() == nullptr)
        return std::wstring();
    return m_state->control->Document()->Url();
}

bool ScriptedBrowser::HasDocument() const
{
    return m_state->control != nullptr && m_state->control->Document() != nullptr;
}

std::optional<std::wstring> ScriptedBrowser::GetElementText(const std::wstring& id) const
{
    HtmlNode* element = FindElement(m_state->control, id);
    // An unknown id gives no value, whereas an element that is found but has no text gives an
    // empty string.
    if (element == nullptr)
        return std::nullopt;
    return element->InnerText();
}

std::optional<std::wstring> ScriptedBrowser::GetInnerHtml(const std::wstring& id) const
{
    HtmlNode* element = FindElement(m_state->control, id);
    if (element == nullptr)
        return std::nullopt;
    return element->InnerHtml();
}

std::optional<std::wstring> ScriptedBrowser::GetAttribute(const std::wstring& id,
                                                          const std::wstring& name) const
{
    HtmlNode* element = FindElement(m_state->control, id);
    // Points into the node's own attribute, which is why the value is copied out on return. A
    // missing element and a missing attribute give the same result.
    const std::wstring* value = element != nullptr ? element->Attribute(name) : nullptr;
    if (value == nullptr)
        return std::nullopt;
    return *value;
}

bool ScriptedBrowser::IsChecked(const std::wstring& id) const
{
    HtmlNode* element = FindElement(m_state->control, id);
    // Presence alone counts, so checked="false" is also reported as checked.
    return element != nullptr && element->Attribute(L"checked") != nullptr;
}

std::wstring ScriptedBrowser::DocumentInnerHtml() const
{
    if (m_state->control == nullptr || m_state->control->Document() == nullptr)
        return std::wstring();
    return m_state->control->Document()->Root().InnerHtml();
}

bool ScriptedBrowser::ClickElement(const std::wstring& id)
{
    HtmlNode* element = FindElement(m_state->control, id);
    // A found element proves that the control and its document exist, so both are used below
    // without another check.
    if (element == nullptr)
        return false;
    // The document may be replaced while the click runs; this reference keeps it for the click.
    ZvScriptedBrowser::CScriptedDocument* document = m_state->control->Document();
    document->AddRef();
    // The result is kept in a local so that the reference can be given back before returning.
    bool allowed = document->Click(*element);
    document->Release();
    return allowed;
}

// The new factory starts with the reference that the destructor releases; COM holds its own while
// the class is registered.
ScriptedBrowser::Registration::Registration() : m_factory(new ZvScriptedBrowser::CBrowserFactory)
{
    m_result = CoRegisterClassObject(CLSID_WebBrowser, m_factory, CLSCTX_INPROC_SERVER,
                                     REGCLS_MULTIPLEUSE, &m_cookie);
    // Failure does not throw. The cookie of 0 makes IsRegistered false and tells the destructor
    // that there is nothing to revoke, while Result keeps the error.
    if (FAILED(m_result))
        m_cookie = 0;
}

ScriptedBrowser::Registration::~Registration()
{
    // Revoking comes first, so COM stops handing out the factory and drops its reference before
    // ours is released.
    if (m_cookie != 0)
        CoRevokeClassObject(m_cookie);
    if (m_factory != nullptr)
        m_factory->Release();
}

// The source is left with a null factory and no cookie, so its destructor does nothing. It must
// not be used for scripting afterwards, since the setters use the factory without a check.
ScriptedBrowser::Registration::Registration(Registration&& other) noexcept
    : m_factory(std::exchange(other.m_factory, nullptr)),
      m_cookie(std::exchange(other.m_cookie, 0)), m_result(other.m_result)
{
}

void ScriptedBrowser::Registration::SetPage(const std::wstring& url, const std::wstring& html)
{
    // Edits the factory's script, not that of controls already created; those are changed through
    // their own ScriptedBrowser.
    SetPageIn(m_factory->Script(), url, html);
}

void ScriptedBrowser::Registration::SetMissingPage(const std::wstring& url)
{
    // The URLs form a set, so naming one twice has no further effect.
    m_factory->Script().missingPages.insert(url);
}

void ScriptedBrowser::Registration::SetCreationResult(HRESULT result)
{
    m_factory->Script().creationResult = result;
}

void ScriptedBrowser::Registration::SetCompletion(ScriptedCompletion completion)
{
    m_factory->Script().completion = ToCompletion(completion);
}

void ScriptedBrowser::Registration::SetLoadProgress(std::vector<std::pair<LONG, LONG>> progress)
{
    m_factory->Script().loadProgress = std::move(progress);
}

void ScriptedBrowser::Registration::SetClickScript(const std::wstring& elementId,
                                                   std::function<void()> script)
{
    m_factory->Script().clickScripts[elementId] = std::move(script);
}

std::vector<ScriptedBrowser> ScriptedBrowser::Registration::Instances() const
{
    std::vector<ScriptedBrowser> instances;
    // Each handle shares the state the factory keeps, so controls already gone are listed too and
    // their records can still be read.
    for (const auto& state : m_factory->Instances())
        instances.emplace_back(state);
    return instances;
}

size_t ScriptedBrowser::Registration::InstanceCount() const
{
    return m_factory->Instances().size();
}

ScriptedBrowser ScriptedBrowser::Registration::Latest() const
{
    // Calling back() on an empty list is undefined, so a test that asks too early gets an
    // exception instead.
    if (m_factory->Instances().empty())
        throw std::logic_error("no scripted browser was created");
    return ScriptedBrowser(m_factory->Instances().back());
}

} // namespace ZvTest
