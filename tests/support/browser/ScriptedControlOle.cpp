// The scripted control as an embedded OLE object: site, verbs, in-place and UI activation.
#include "ScriptedControl.h"

#include "ControlWindow.h"

#include <exdisp.h>

namespace ZvScriptedBrowser
{

namespace
{

// The WebBrowser control's registered status: the site comes first, it activates when visible
// and lives inside out.
const DWORD kMiscStatus = OLEMISC_SETCLIENTSITEFIRST | OLEMISC_ACTIVATEWHENVISIBLE |
                          OLEMISC_INSIDEOUT | OLEMISC_CANTLINKINSIDE | OLEMISC_RECOMPOSEONRESIZE;

} // namespace

// Swaps sites in a fixed order: leave in-place activation, drop the old site, then take the new
// one. Passing null is how a host detaches the control. Setting the site already held returns at
// once, so it neither deactivates the control nor takes a second reference.
HRESULT STDMETHODCALLTYPE CScriptedControl::SetClientSite(IOleClientSite* site)
{
    if (site == m_site.Get())
        return S_OK;
    // The window and the activation belong to the old site, so they are torn down while that site
    // is still held.
    if (m_inPlaceActive)
        InPlaceDeactivate();
    ReleaseSite();
    if (site == nullptr)
        return S_OK;
    // The member takes over a reference without adding one, so it is counted here first.
    site->AddRef();
    m_site.Reset(site);
    // The result is ignored on purpose: a site need not offer IDocHostUIHandler. The handler then
    // stays empty and AskHostInfo returns early.
    site->QueryInterface(IID_IDocHostUIHandler, m_uiHandler.PutVoid());
    return S_OK;
}

// Drops references and nothing more. SetClientSite and Close deactivate the control before they
// call this.
void CScriptedControl::ReleaseSite()
{
    m_uiHandler.Reset();
    m_site.Reset();
}

// Having no site is a success with a null pointer. Otherwise the caller gets a reference of its
// own to release.
HRESULT STDMETHODCALLTYPE CScriptedControl::GetClientSite(IOleClientSite** site)
{
    if (site == nullptr)
        return E_POINTER;
    *site = m_site.Get();
    if (*site != nullptr)
        (*site)->AddRef();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::SetHostNames(LPCOLESTR, LPCOLESTR)
{
    return S_OK;
}

// Ignores the save option. Pending work goes first, then the activation, then the sinks hear
// OnClose, and the site is released last.
HRESULT STDMETHODCALLTYPE CScriptedControl::Close(DWORD)
{
    // Deactivation, a sink or the release of the site may give up the last outside reference. This
    // one keeps the members valid until the end of the method.
    AddRef();
    m_pending.reset();
    if (m_inPlaceActive)
        InPlaceDeactivate();
    // OnClose may lead a sink to call Unadvise, which erases from m_adviseSinks and would upset a
    // loop over it. The loop below runs over a copy, and each copied pointer has its own
    // reference, so it outlives such a call.
    std::vector<IAdviseSink*> sinks;
    for (auto& sink : m_adviseSinks)
    {
        sink.second->AddRef();
        sinks.push_back(sink.second);
    }
    for (IAdviseSink* sink : sinks)
    {
        sink->OnClose();
        sink->Release();
    }
    ReleaseSite();
    Release();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::SetMoniker(DWORD, IMoniker*)
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::GetMoniker(DWORD, DWORD, IMoniker** moniker)
{
    if (moniker != nullptr)
        *moniker = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::InitFromData(IDataObject*, WINBOOL, DWORD)
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::GetClipboardData(DWORD, IDataObject** data)
{
    if (data != nullptr)
        *data = nullptr;
    return E_NOTIMPL;
}

// Needs a site, either set earlier or passed with the verb, and fails with E_UNEXPECTED without
// one. The message, the index and the parent window are not used; the parent comes from the
// in-place site instead.
HRESULT STDMETHODCALLTYPE CScriptedControl::DoVerb(LONG verb, LPMSG, IOleClientSite* activeSite,
                                                   LONG, HWND, LPCRECT position)
{
    // The verb's site is adopted only when the control has none. It does not replace a site
    // already set.
    if (!m_site && activeSite != nullptr)
        SetClientSite(activeSite);
    if (!m_site)
        return E_UNEXPECTED;
    switch (verb)
    {
    case OLEIVERB_INPLACEACTIVATE:
        return InPlaceActivate(false, position);
    // These three verbs differ from plain in-place activation by also taking UI activation and the
    // focus.
    case OLEIVERB_PRIMARY:
    case OLEIVERB_SHOW:
    case OLEIVERB_UIACTIVATE:
        return InPlaceActivate(true, position);
    // Hiding keeps the window and the in-place state, so a later show verb finds the control still
    // active and just shows the window again.
    case OLEIVERB_HIDE:
        UIDeactivate();
        if (m_window != nullptr)
            ShowWindow(m_window, SW_HIDE);
        return S_OK;
    default:
        return E_NOTIMPL;
    }
}

// Handles first activation and repeated verbs alike. On a control that is already in-place active
// the setup block is skipped and position is unused; SetObjectRects moves the window from then on.
HRESULT CScriptedControl::InPlaceActivate(bool uiActivate, LPCRECT position)
{
    if (!m_inPlaceActive)
    {
        HRESULT result = m_site->QueryInterface(IID_IOleInPlaceSite, m_inPlaceSite.PutVoid());
        if (FAILED(result))
            return result;
        // A site refuses with S_FALSE, which is a success code, so FAILED would miss the refusal.
        // The test has to be against S_OK.
        if (m_inPlaceSite->CanInPlaceActivate() != S_OK)
        {
            m_inPlaceSite.Reset();
            return E_FAIL;
        }
        m_inPlaceSite->OnInPlaceActivate();
        result = CreateInPlaceWindow(position);
        if (FAILED(result))
        {
            // The site has already heard OnInPlaceActivate, so a failed window must be balanced
            // with OnInPlaceDeactivate before the pointer goes.
            m_inPlaceSite->OnInPlaceDeactivate();
            m_inPlaceSite.Reset();
            return result;
        }
        // Set once the window exists, so a failed attempt leaves the control inactive and the next
        // verb starts afresh.
        m_inPlaceActive = true;
        AskHostInfo();
    }
    if (uiActivate && !m_uiActive)
        UIActivate();
    // SW_SHOWNA shows the window without activating it. Taking the focus is left to UIActivate.
    if (m_window != nullptr && m_visible != VARIANT_FALSE)
        ShowWindow(m_window, SW_SHOWNA);
    return S_OK;
}

// Asks the in-place site for the parent window, the frame and the rectangles, then creates the
// child window. The clip rectangle and the frame info are received but not used.
HRESULT CScriptedControl::CreateInPlaceWindow(LPCRECT position)
{
    HWND parent = nullptr;
    if (FAILED(m_inPlaceSite->GetWindow(&parent)) || parent == nullptr)
        return E_FAIL;
    RECT frameRectangle = {};
    RECT clip = {};
    OLEINPLACEFRAMEINFO frameInfo = {};
    // OLE structures carry their own size, which the caller fills in before the call.
    frameInfo.cb = sizeof(frameInfo);
    HRESULT result = m_inPlaceSite->GetWindowContext(m_frame.Put(), m_uiWindow.Put(),
                                                     &frameRectangle, &clip, &frameInfo);
    if (FAILED(result))
        return result;
    // The verb's rectangle wins over the site's, as for any inside-out object.
    RECT rectangle = position != nullptr ? *position : frameRectangle;
    // The namespace is spelled out to reach the free function. Unqualified, the name would find
    // this member instead.
    m_window = ZvScriptedBrowser::CreateInPlaceWindow(*this, parent, rectangle);
    if (m_window == nullptr)
    {
        // Gives the frame and UI window back, so a failed activation keeps no hold on the host.
        m_frame.Reset();
        m_uiWindow.Reset();
        return E_FAIL;
    }
    return S_OK;
}

void CScriptedControl::UIActivate()
{
    // Set before the calls into the host. If the host answers with another show verb,
    // InPlaceActivate sees the flag and does not activate the UI twice.
    m_uiActive = true;
    m_inPlaceSite->OnUIActivate();
    auto* activeObject = static_cast<IOleInPlaceActiveObject*>(this);
    if (m_frame)
        m_frame->SetActiveObject(activeObject, nullptr);
    if (m_uiWindow)
        m_uiWindow->SetActiveObject(activeObject, nullptr);
    if (m_window != nullptr)
        SetFocus(m_window);
}

// Asks the host for its UI settings and records the call count, the result and the structure in
// m_state. The flag is raised before the call, so later activations do not ask again; without a
// handler it stays down.
void CScriptedControl::AskHostInfo()
{
    if (m_hostInfoAsked || !m_uiHandler)
        return;
    m_hostInfoAsked = true;
    DOCHOSTUIINFO info = {};
    info.cbSize = sizeof(info);
    ++m_state->hostInfoCalls;
    m_state->hostInfoResult = m_uiHandler->GetHostInfo(&info);
    m_state->hostInfo = info;
    // The control owns the style sheet texts the host handed over.
    if (info.pchHostCss != nullptr)
        CoTaskMemFree(info.pchHostCss);
    if (info.pchHostNS != nullptr)
        CoTaskMemFree(info.pchHostNS);
    // The structure was copied before the texts were freed, so the copy still holds their old
    // addresses. Clearing them keeps readers of m_state from following freed memory.
    m_state->hostInfo.pchHostCss = nullptr;
    m_state->hostInfo.pchHostNS = nullptr;
}

// Forgets a handle once its window is gone, so that the null tests on m_window and m_messageWindow
// can be relied on. A handle matching neither changes nothing.
void CScriptedControl::OnWindowDestroyed(HWND window)
{
    if (window == m_window)
        m_window = nullptr;
    if (window == m_messageWindow)
        m_messageWindow = nullptr;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::InPlaceDeactivate()
{
    if (!m_inPlaceActive)
        return S_OK;
    // The host may drop its last reference during the callbacks below, so the control holds itself
    // until they are done.
    AddRef();
    // UI deactivation comes first because it still needs the frame, the UI window and the in-place
    // site that are given up below.
    UIDeactivate();
    // Cleared before the window is destroyed, so a nested call returns at the check above.
    m_inPlaceActive = false;
    if (m_window != nullptr)
    {
        DestroyWindow(m_window);
        m_window = nullptr;
    }
    m_frame.Reset();
    m_uiWindow.Reset();
    // The site is moved into a local, so the member is already empty when the host hears the
    // callback. After Release only this local is touched, no member.
    OVUtils::CUniqueComPtr<IOleInPlaceSite> site(m_inPlaceSite.Detach());
    site->OnInPlaceDeactivate();
    Release();
    return S_OK;
}

// Undoes UIActivate: the frame and UI window lose their active object, then the site is told. The
// flag drops first, so a nested call does nothing. FALSE says there is no undo state, which fits
// ReactivateAndUndo being unimplemented.
HRESULT STDMETHODCALLTYPE CScriptedControl::UIDeactivate()
{
    if (!m_uiActive)
        return S_OK;
    m_uiActive = false;
    if (m_frame)
        m_frame->SetActiveObject(nullptr, nullptr);
    if (m_uiWindow)
        m_uiWindow->SetActiveObject(nullptr, nullptr);
    if (m_inPlaceSite)
        m_inPlaceSite->OnUIDeactivate(FALSE);
    return S_OK;
}

// OLE_S_USEREG sends the caller to the registry for the verbs, so no enumerator is built here.
// GetUserType does the same for the type name.
HRESULT STDMETHODCALLTYPE CScriptedControl::EnumVerbs(IEnumOLEVERB** verbs)
{
    if (verbs != nullptr)
        *verbs = nullptr;
    return OLE_S_USEREG;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::Update()
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::IsUpToDate()
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::GetUserClassID(CLSID* classId)
{
    return GetClassID(classId);
}

HRESULT STDMETHODCALLTYPE CScriptedControl::GetUserType(DWORD, LPOLESTR* type)
{
    if (type != nullptr)
        *type = nullptr;
    return OLE_S_USEREG;
}

// Stores the size for GetExtent and leaves the window alone; its size comes from SetObjectRects.
// Aspects other than DVASPECT_CONTENT are refused.
HRESULT STDMETHODCALLTYPE CScriptedControl::SetExtent(DWORD aspect, SIZEL* size)
{
    if (size == nullptr)
        return E_POINTER;
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    m_extent = *size;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::GetExtent(DWORD aspect, SIZEL* size)
{
    if (size == nullptr)
        return E_POINTER;
    if (aspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    *size = m_extent;
    return S_OK;
}

// Keeps a counted reference under a fresh number. The counter only moves forward here, so removing
// a sink does not free its number for the next one.
HRESULT STDMETHODCALLTYPE CScriptedControl::Advise(IAdviseSink* sink, DWORD* connection)
{
    if (sink == nullptr || connection == nullptr)
        return E_POINTER;
    sink->AddRef();
    m_adviseSinks.emplace_back(m_nextAdviseCookie, sink);
    *connection = m_nextAdviseCookie++;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::Unadvise(DWORD connection)
{
    for (auto sink = m_adviseSinks.begin(); sink != m_adviseSinks.end(); ++sink)
    {
        if (sink->first != connection)
            continue;
        // The pointer is saved because erase invalidates the iterator. The entry leaves the list
        // before Release, so any code the release sets off sees a list without it.
        IAdviseSink* released = sink->second;
        m_adviseSinks.erase(sink);
        released->Release();
        return S_OK;
    }
    return OLE_E_NOCONNECTION;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::EnumAdvise(IEnumSTATDATA** advises)
{
    if (advises != nullptr)
        *advises = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::GetMiscStatus(DWORD, DWORD* status)
{
    if (status == nullptr)
        return E_POINTER;
    *status = kMiscStatus;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::SetColorScheme(LOGPALETTE*)
{
    return E_NOTIMPL;
}

// Fails while there is no window, that is before in-place activation and after it ends.
HRESULT STDMETHODCALLTYPE CScriptedControl::GetWindow(HWND* window)
{
    if (window == nullptr)
        return E_POINTER;
    *window = m_window;
    return m_window != nullptr ? S_OK : E_FAIL;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::ContextSensitiveHelp(WINBOOL)
{
    return E_NOTIMPL;
}

// MoveWindow wants a width and a height, so the edges are subtracted: left 10 and right 110 give a
// width of 100. Without a window the call succeeds and the rectangle is not remembered. The clip
// rectangle is ignored.
HRESULT STDMETHODCALLTYPE CScriptedControl::SetObjectRects(LPCRECT position, LPCRECT)
{
    if (position == nullptr)
        return E_POINTER;
    if (m_window != nullptr)
        MoveWindow(m_window, position->left, position->top, position->right - position->left,
                   position->bottom - position->top, TRUE);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::ReactivateAndUndo()
{
    return E_NOTIMPL;
}

// S_FALSE tells the host that the key was not used here, so the host goes on handling it.
HRESULT STDMETHODCALLTYPE CScriptedControl::TranslateAccelerator(LPMSG)
{
    return S_FALSE;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::OnFrameWindowActivate(WINBOOL)
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::OnDocWindowActivate(WINBOOL)
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, WINBOOL)
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::EnableModeless(WINBOOL)
{
    return S_OK;
}

} // namespace ZvScriptedBrowser
