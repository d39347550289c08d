/*
 * Stands in for a real browser: a host embeds it over OLE and drives it through IWebBrowser2,
 * while a test inspects the host's behaviour and plays the page's part through plain methods.
 * Navigation has two stages. StartNavigation translates and records the address, fires
 * BeforeNavigate2 and leaves a Pending; CompletePending, called directly or after a posted
 * message, loads the page, swaps the document and fires the remaining events. The script and the
 * records live in the shared InstanceState. The navigation code holds a reference on the control
 * while events fire, because a sink may release it.
 */
#pragma once
// The scripted WebBrowser control: the OLE object a host embeds, IWebBrowser2, the
// DWebBrowserEvents2 connection point, and documents built from HTML text.
#include "stubs/IWebBrowser2Stubs.h"

#include "BrowserEvents.h"
#include "ConnectionPoint.h"
#include "DispatchObject.h"
#include "DocumentOwner.h"
#include "InstanceState.h"
#include "Owners.h"

#include <mshtmhst.h>
#include <ocidl.h>
#include <oleidl.h>

#include <memory>
#include <optional>

namespace ZvScriptedBrowser
{

class CScriptedDocument;

// Lives on the heap and is reference counted; the private destructor keeps callers from deleting
// it or placing it on the stack. IDocumentOwner is a private base, so the control can pass itself
// to its documents while outside code cannot convert to it. IOleWindow comes in twice, through the
// two in-place interfaces, and one override of each of its methods serves both.
class CScriptedControl final
    : public CDispatchObject<&LiveObjects::controls, CIWebBrowser2Stubs, IOleObject,
                             IOleInPlaceObject, IOleInPlaceActiveObject, IOleControl,
                             IPersistStreamInit, IConnectionPointContainer, IProvideClassInfo2,
                             IServiceProvider>,
      private IDocumentOwner
{
public:
    // The state must not be null: the constructor reads and writes it at once.
    explicit CScriptedControl(std::shared_ptr<InstanceState> state);

    // IWebBrowser2 (the rest answers E_NOTIMPL)
    HRESULT STDMETHODCALLTYPE GoBack() override;
    HRESULT STDMETHODCALLTYPE GoForward() override;
    HRESULT STDMETHODCALLTYPE GoHome() override;
    HRESULT STDMETHODCALLTYPE GoSearch() override;
    // Answers S_OK even when a sink cancels. Whether the navigation was cancelled or completed is
    // found in its record in the InstanceState.
    HRESULT STDMETHODCALLTYPE Navigate(BSTR url, VARIANT* flags, VARIANT* target, VARIANT* postData,
                                       VARIANT* headers) override;
    HRESULT STDMETHODCALLTYPE Refresh() override;
    HRESULT STDMETHODCALLTYPE Refresh2(VARIANT* level) override;
    HRESULT STDMETHODCALLTYPE Stop() override;
    HRESULT STDMETHODCALLTYPE get_Application(IDispatch** application) override;
    HRESULT STDMETHODCALLTYPE get_Parent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_Container(IDispatch** container) override;
    HRESULT STDMETHODCALLTYPE get_Document(IDispatch** document) override;
    HRESULT STDMETHODCALLTYPE get_TopLevelContainer(VARIANT_BOOL* topLevel) override;
    HRESULT STDMETHODCALLTYPE get_Type(BSTR* type) override;
    HRESULT STDMETHODCALLTYPE get_LocationName(BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_LocationURL(BSTR* url) override;
    HRESULT STDMETHODCALLTYPE get_Busy(VARIANT_BOOL* busy) override;
    HRESULT STDMETHODCALLTYPE get_HWND(SHANDLE_PTR* window) override;
    HRESULT STDMETHODCALLTYPE get_Visible(VARIANT_BOOL* visible) override;
    HRESULT STDMETHODCALLTYPE put_Visible(VARIANT_BOOL visible) override;
    HRESULT STDMETHODCALLTYPE Navigate2(VARIANT* url, VARIANT* flags, VARIANT* target,
                                        VARIANT* postData, VARIANT* headers) override;
    HRESULT STDMETHODCALLTYPE get_ReadyState(READYSTATE* state) override;
    HRESULT STDMETHODCALLTYPE get_Offline(VARIANT_BOOL* offline) override;
    HRESULT STDMETHODCALLTYPE put_Offline(VARIANT_BOOL offline) override;
    HRESULT STDMETHODCALLTYPE get_Silent(VARIANT_BOOL* silent) override;
    HRESULT STDMETHODCALLTYPE put_Silent(VARIANT_BOOL silent) override;
    HRESULT STDMETHODCALLTYPE get_RegisterAsBrowser(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_RegisterAsBrowser(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_RegisterAsDropTarget(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_RegisterAsDropTarget(VARIANT_BOOL value) override;

    // IOleObject
    HRESULT STDMETHODCALLTYPE SetClientSite(IOleClientSite* site) override;
    HRESULT STDMETHODCALLTYPE GetClientSite(IOleClientSite** site) override;
    HRESULT STDMETHODCALLTYPE SetHostNames(LPCOLESTR application, LPCOLESTR object) override;
    HRESULT STDMETHODCALLTYPE Close(DWORD saveOption) override;
    HRESULT STDMETHODCALLTYPE SetMoniker(DWORD which, IMoniker* moniker) override;
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD assign, DWORD which, IMoniker** moniker) override;
    HRESULT STDMETHODCALLTYPE InitFromData(IDataObject* data, WINBOOL creation,
                                           DWORD reserved) override;
    HRESULT STDMETHODCALLTYPE GetClipboardData(DWORD reserved, IDataObject** data) override;
    HRESULT STDMETHODCALLTYPE DoVerb(LONG verb, LPMSG message, IOleClientSite* activeSite,
                                     LONG index, HWND parent, LPCRECT position) override;
    HRESULT STDMETHODCALLTYPE EnumVerbs(IEnumOLEVERB** verbs) override;
    HRESULT STDMETHODCALLTYPE Update() override;
    HRESULT STDMETHODCALLTYPE IsUpToDate() override;
    HRESULT STDMETHODCALLTYPE GetUserClassID(CLSID* classId) override;
    HRESULT STDMETHODCALLTYPE GetUserType(DWORD form, LPOLESTR* type) override;
    HRESULT STDMETHODCALLTYPE SetExtent(DWORD aspect, SIZEL* size) override;
    HRESULT STDMETHODCALLTYPE GetExtent(DWORD aspect, SIZEL* size) override;
    HRESULT STDMETHODCALLTYPE Advise(IAdviseSink* sink, DWORD* connection) override;
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD connection) override;
    HRESULT STDMETHODCALLTYPE EnumAdvise(IEnumSTATDATA** advises) override;
    HRESULT STDMETHODCALLTYPE GetMiscStatus(DWORD aspect, DWORD* status) override;
    HRESULT STDMETHODCALLTYPE SetColorScheme(LOGPALETTE* palette) override;

    // IOleWindow, IOleInPlaceObject, IOleInPlaceActiveObject
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(WINBOOL enterMode) override;
    HRESULT STDMETHODCALLTYPE InPlaceDeactivate() override;
    HRESULT STDMETHODCALLTYPE UIDeactivate() override;
    HRESULT STDMETHODCALLTYPE SetObjectRects(LPCRECT position, LPCRECT clip) override;
    HRESULT STDMETHODCALLTYPE ReactivateAndUndo() override;
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG message) override;
    HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(WINBOOL activate) override;
    HRESULT STDMETHODCALLTYPE OnDocWindowActivate(WINBOOL activate) override;
    HRESULT STDMETHODCALLTYPE ResizeBorder(LPCRECT border, IOleInPlaceUIWindow* window,
                                           WINBOOL frameWindow) override;
    HRESULT STDMETHODCALLTYPE EnableModeless(WINBOOL enable) override;

    // IOleControl
    HRESULT STDMETHODCALLTYPE GetControlInfo(CONTROLINFO* info) override;
    HRESULT STDMETHODCALLTYPE OnMnemonic(MSG* message) override;
    HRESULT STDMETHODCALLTYPE OnAmbientPropertyChange(DISPID id) override;
    HRESULT STDMETHODCALLTYPE FreezeEvents(WINBOOL freeze) override;

    // IPersistStreamInit
    HRESULT STDMETHODCALLTYPE GetClassID(CLSID* classId) override;
    HRESULT STDMETHODCALLTYPE IsDirty() override;
    HRESULT STDMETHODCALLTYPE Load(LPSTREAM stream) override;
    HRESULT STDMETHODCALLTYPE Save(LPSTREAM stream, WINBOOL clearDirty) override;
    HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER* size) override;
    HRESULT STDMETHODCALLTYPE InitNew() override;

    // IConnectionPointContainer
    HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** points) override;
    HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

    // IProvideClassInfo2
    HRESULT STDMETHODCALLTYPE GetClassInfo(ITypeInfo** typeInfo) override;
    HRESULT STDMETHODCALLTYPE GetGUID(DWORD kind, GUID* guid) override;

    // IServiceProvider
    HRESULT STDMETHODCALLTYPE QueryService(REFGUID service, REFIID iid, void** object) override;

    // For the test: what the host did, and what the page or the user does.
    HWND Window() const { return m_window; }
    bool HasClientSite() const { return m_site.Get() != nullptr; }
    bool IsInPlaceActive() const { return m_inPlaceActive; }
    bool IsUIActive() const { return m_uiActive; }
    size_t EventSinkCount() const { return m_eventPoint.SinkCount(); }
    // Borrowed: no reference is added, and the control drops its own when the next document is
    // shown. Do not keep the pointer across a navigation.
    CScriptedDocument* Document() const { return m_document; }
    bool HasPendingNavigation() const { return m_pending.has_value(); }
    // Returns false when nothing is pending. The pending entry is cleared before any event fires,
    // so a navigation started by a sink during completion leaves a new entry that is not wiped
    // afterwards.
    bool CompletePending();
    // Fires a single ProgressChange, independent of any navigation; the ready state is not
    // touched.
    void ScriptProgress(LONG progress, LONG progressMax);
    // Announces a frame's document with a browser object other than the control, so a host that
    // compares the two can tell it from the page's own completion. The control's document, address
    // and ready state stay as they are.
    void CompleteFrameDocument(const std::wstring& url);
    // Returns whether a sink cancelled. No window is opened in either case.
    bool FireNewWindow2();
    // Asks the host to translate the address first, which leaves a translation record, then fires
    // NewWindow2. The translated text is not used further and no navigation starts here; the
    // result is the sink's cancel answer.
    bool SimulateLinkWithTargetBlank(const std::wstring& url);
    // A navigation the page itself starts (a link, a script): translated, then announced.
    void NavigateFromPage(const std::wstring& url);

    // Called by the control's windows: a posted completion arrived; a window is going.
    void OnPostedCompletion(UINT serial);
    void OnWindowDestroyed(HWND window);

private:
    ~CScriptedControl() override;
    // Maps an interface id to the matching base pointer, or null when the control does not offer
    // it. No reference is added here.
    void* Interface(REFIID iid) override;

    // IDocumentOwner
    void RunClickScript(const std::wstring& elementId) override;
    // A target of "_blank", in any letter case, takes the new-window path. Any other target
    // navigates this control, and its name is not passed on.
    void FollowLink(const std::wstring& url, const std::wstring& target) override;

    // A null postData means there is none. If a sink cancels, or starts another navigation from
    // inside BeforeNavigate2, this one leaves no Pending, and an entry that was already there is
    // kept.
    HRESULT StartNavigation(const std::wstring& url, LONG flags, const std::wstring& target,
                            const VARIANT* postData, const std::wstring& headers);
    // Falls back to the given address when there is no UI handler, the handler answers anything
    // but S_OK, or its text is empty. With S_FALSE and some text, the record keeps that text but
    // the navigation uses the original address.
    std::wstring TranslateUrl(const std::wstring& url);
    // Takes an index rather than a reference to the record, since sinks can start navigations that
    // make the list grow while this runs.
    void Complete(size_t navigationIndex, const std::wstring& url);
    // The first match wins: missing pages, then scripted pages, then res addresses, and an empty
    // page for the rest. An address listed as both missing and scripted therefore counts as
    // missing. No value leads to NavigateError and, unless cancelled, the error page.
    std::optional<std::wstring> PageFor(const std::wstring& url) const;
    // The document's own address and the address the control reports for it differ for an
    // error page.
    void ShowDocument(const std::wstring& documentUrl, const std::wstring& html,
                      const std::wstring& reportedUrl);
    // Clears m_document before detaching and releasing, so a call that comes back in meanwhile
    // finds no document rather than a dying one.
    void ReleaseDocument();

    HRESULT InPlaceActivate(bool uiActivate, LPCRECT position);
    HRESULT CreateInPlaceWindow(LPCRECT position);
    void UIActivate();
    void AskHostInfo();
    void ReleaseSite();

    // Shared, so the records can still be read after the control is gone.
    std::shared_ptr<InstanceState> m_state;
    // Must stay ahead of m_events, which is constructed from it.
    CDispatchConnectionPoint m_eventPoint;
    CBrowserEvents m_events;

    OVUtils::CUniqueComPtr<IOleClientSite> m_site;
    OVUtils::CUniqueComPtr<IOleInPlaceSite> m_inPlaceSite;
    // Consulted by TranslateUrl; while it is empty, addresses pass through untranslated and no
    // translation is recorded.
    OVUtils::CUniqueComPtr<IDocHostUIHandler> m_uiHandler;
    OVUtils::CUniqueComPtr<IOleInPlaceFrame> m_frame;
    OVUtils::CUniqueComPtr<IOleInPlaceUIWindow> m_uiWindow;
    // Connection cookie and sink. Each sink here carries a reference that the destructor releases.
    std::vector<std::pair<DWORD, IAdviseSink*>> m_adviseSinks;
    // Starts at 1 because a zero cookie conventionally means no connection.
    DWORD m_nextAdviseCookie = 1;
    bool m_hostInfoAsked = false;

    HWND m_window = nullptr;        // the in-place window, a child of the site's window
    HWND m_messageWindow = nullptr; // receives the posted completions
    bool m_inPlaceActive = false;
    bool m_uiActive = false;
    SIZEL m_extent = {};

    CScriptedDocument* m_document = nullptr; // holds a reference
    // Changes only when a document is shown, so the old address is still reported while a new one
    // loads.
    std::wstring m_locationUrl;
    // Becomes LOADING once a navigation is accepted, INTERACTIVE once its document is shown, and
    // COMPLETE just before DocumentComplete fires. Stop or a cancelled error page returns it to
    // COMPLETE if a document exists, otherwise to UNINITIALIZED.
    READYSTATE m_readyState = READYSTATE_UNINITIALIZED;
    // An accepted navigation that has not loaded yet.
    struct Pending
    {
        // Position of its record in the state's navigations, used to mark it completed.
        size_t navigationIndex;
        // The address after the host's translation, not the requested one.
        std::wstring url;
        // Ties a posted message to its navigation. If serial 2 replaces serial 1, the message for
        // 1 no longer matches and is ignored, and the message for 2 completes the load.
        UINT serial;
    };
    // Holds one navigation at most; a newly accepted one overwrites it.
    std::optional<Pending> m_pending;
    // Not reset by Stop, so a message left in the queue cannot match a later navigation.
    UINT m_nextSerial = 1;

    VARIANT_BOOL m_visible = VARIANT_TRUE;
    VARIANT_BOOL m_silent = VARIANT_FALSE;
    VARIANT_BOOL m_offline = VARIANT_FALSE;
    VARIANT_BOOL m_registerAsBrowser = VARIANT_FALSE;
    VARIANT_BOOL m_registerAsDropTarget = VARIANT_TRUE;
};

} // namespace ZvScriptedBrowser
