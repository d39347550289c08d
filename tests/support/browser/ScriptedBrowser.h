#pragma once
// The scripted WebBrowser control for tests. Register() makes this process's
// CoCreateInstance(CLSID_WebBrowser) create scripted controls; each one records what its host
// did and lets the test play the page and the user.
//
//   auto registration = ZvTest::ScriptedBrowser::Register();
//   registration.SetPage(L"http://x.example/", L"<html><body id=b>...</body></html>");
//   ... the production code creates and navigates its browser ...
//   ZvTest::ScriptedBrowser browser = registration.Latest();
//   browser.ClickElement(L"ButtonOK");
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ZvScriptedBrowser
{
struct InstanceState;
struct BrowserScript;
class CBrowserFactory;
} // namespace ZvScriptedBrowser

namespace ZvTest
{

struct ScriptedNavigation
{
    std::wstring requestedUrl; // as the host (or the page) asked for it
    std::wstring url;          // after the host's TranslateUrl: what BeforeNavigate2 carried
    LONG flags = 0;
    std::wstring target;
    std::wstring headers;
    bool hasPostData = false;
    bool cancelled = false; // a BeforeNavigate2 sink set Cancel
    bool completed = false; // DocumentComplete was fired for it
};

struct ScriptedTranslation
{
    std::wstring urlIn;
    std::wstring urlOut; // empty when the host gave nothing back
    HRESULT result = S_OK;
};

// The scripted browser's COM objects alive in this process.
struct ScriptedLiveObjects
{
    int controls = 0;
    int documents = 0;
    int elements = 0;
    int eventObjects = 0;
    int collections = 0;
    int windows = 0; // the controls' own windows, in-place and message-only
    int frames = 0;  // the browser objects of frames
};

enum class ScriptedCompletion
{
    Posted, // a navigation completes from a message posted to the control's window (default)
    Held    // a navigation completes only when the test calls CompletePending()
};

// A handle to one scripted control; it stays readable after the control is gone.
class ScriptedBrowser
{
public:
    class Registration;
    // Registers the scripted control for CLSID_WebBrowser on the calling thread's apartment
    // (COM must be initialised); revoked when the registration goes.
    static Registration Register();
    static ScriptedLiveObjects LiveObjects();

    explicit ScriptedBrowser(std::shared_ptr<ZvScriptedBrowser::InstanceState> state);

    // The control still exists (the host holds a reference).
    bool IsAlive() const;
    ULONG ReferenceCount() const; // 0 once gone
    bool WindowExists() const;    // the in-place window
    HWND Window() const;
    bool HasClientSite() const;
    bool IsInPlaceActive() const;
    bool IsUIActive() const;
    size_t EventSinkCount() const;         // DWebBrowserEvents2 sinks advised
    size_t DocumentEventSinkCount() const; // HTMLDocumentEvents2 sinks on the current document

    // Script of this control (a registration's script is copied into each new control).
    void SetPage(const std::wstring& url, const std::wstring& html);
    void SetCompletion(ScriptedCompletion completion);
    void SetLoadProgress(std::vector<std::pair<LONG, LONG>> progress);
    void SetClickScript(const std::wstring& elementId, std::function<void()> script);

    // What the host did.
    std::vector<ScriptedNavigation> Navigations() const;
    std::vector<ScriptedTranslation> Translations() const;
    std::vector<DISPID> FiredEvents() const; // DWebBrowserEvents2 ids, in order
    int HostInfoCalls() const;
    HRESULT HostInfoResult() const;
    DWORD HostInfoFlags() const;
    DWORD HostInfoDoubleClick() const;
    int FreezeEventsCalls() const;

    // Loading. CompletePending is false when nothing was pending.
    bool HasPendingNavigation() const;
    bool CompletePending();
    // A navigation started by the page (a script or a link): TranslateUrl, then BeforeNavigate2.
    void NavigateFromPage(const std::wstring& url);
    void ScriptProgress(LONG progress, LONG progressMax);
    // A frame of the page completed a document: DocumentComplete with the frame's own browser
    // object, not the control.
    void CompleteFrameDocument(const std::wstring& url);
    // True when the host cancelled the new window.
    bool FireNewWindow2();
    // TranslateUrl(url) on the host, then NewWindow2; true when the host cancelled.
    bool SimulateLinkWithTargetBlank(const std::wstring& url);

    // The current document. Nothing when there is no document or no element with the id.
    std::wstring LocationUrl() const;
    bool HasDocument() const;
    std::optional<std::wstring> GetElementText(const std::wstring& id) const;
    std::optional<std::wstring> GetInnerHtml(const std::wstring& id) const;
    std::optional<std::wstring> GetAttribute(const std::wstring& id,
                                             const std::wstring& name) const;
    bool IsChecked(const std::wstring& id) const;
    std::wstring DocumentInnerHtml() const; // the root element's innerHTML
    // A user's click on the element: its click script, the document's onclick sinks, then the
    // default action (radio checked, label clicks its control, link followed). False when there
    // is no such element, it is disabled, or a handler prevented the default action.
    bool ClickElement(const std::wstring& id);

private:
    std::shared_ptr<ZvScriptedBrowser::InstanceState> m_state;
};

class ScriptedBrowser::Registration
{
public:
    Registration();
    ~Registration();
    Registration(Registration&& other) noexcept;
    Registration& operator=(Registration&&) = delete;
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

    bool IsRegistered() const { return m_cookie != 0; }
    HRESULT Result() const { return m_result; }

    // The script every control created from now on starts with.
    void SetPage(const std::wstring& url, const std::wstring& html);
    // Loads of this URL end in NavigateError, as every load does under Wine's own control.
    void SetMissingPage(const std::wstring& url);
    // A failure makes every later CoCreateInstance of the control fail with it.
    void SetCreationResult(HRESULT result);
    void SetCompletion(ScriptedCompletion completion);
    void SetLoadProgress(std::vector<std::pair<LONG, LONG>> progress);
    void SetClickScript(const std::wstring& elementId, std::function<void()> script);

    // Every control created through this registration, in creation order.
    std::vector<ScriptedBrowser> Instances() const;
    size_t InstanceCount() const;
    // The last one created; throws std::logic_error when none was.
    ScriptedBrowser Latest() const;

private:
    ZvScriptedBrowser::CBrowserFactory* m_factory = nullptr;
    DWORD m_cookie = 0;
    HRESULT m_result = E_FAIL;
};

} // namespace ZvTest
