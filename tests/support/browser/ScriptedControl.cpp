/*
 * Builds and tears down the control, answers which interfaces it offers, and implements the small
 * OLE interfaces around the browser itself. The constructor puts the control into the shared
 * InstanceState and the destructor takes it out again, so the state points at it only while it
 * lives. Event sinks arrive through FindConnectionPoint, which hands out m_eventPoint, the same
 * point m_events was built on. The persistence calls keep no data, and the IOleControl
 * notifications are counted in the state.
 */
#include "ScriptedControl.h"

#include "ControlWindow.h"
#include "ScriptedDocument.h"

#include <exdisp.h>
#include <olectl.h>

namespace ZvScriptedBrowser
{

// The parameter has been moved from by the time m_events is built, so the initializer reads
// m_state instead. It also relies on m_state and m_eventPoint being declared before m_events.
CScriptedControl::CScriptedControl(std::shared_ptr<InstanceState> state)
    : m_state(std::move(state)), m_eventPoint(*this, DIID_DWebBrowserEvents2),
      m_events(m_eventPoint, *static_cast<IWebBrowser2*>(this), m_state->firedEvents)
{
    m_state->control = this;
    m_messageWindow = CreateMessageWindow(*this);
}

CScriptedControl::~CScriptedControl()
{
    // DestroyWindow sends its messages before it returns, so the windows go first, while a call
    // back into the control still finds its members intact.
    if (m_window != nullptr)
        DestroyWindow(m_window);
    if (m_messageWindow != nullptr)
        DestroyWindow(m_messageWindow);
    m_eventPoint.DropSinks();
    // These are raw pointers, unlike the site pointers, so their references must be given back by
    // hand.
    for (auto& sink : m_adviseSinks)
        sink.second->Release();
    ReleaseDocument();
    m_state->control = nullptr;
}

void* CScriptedControl::Interface(REFIID iid)
{
    // COM identity requires the same pointer for every IUnknown query, so IUnknown stays tied to
    // the IWebBrowser2 base.
    if (IsOneOf(iid, {&IID_IUnknown, &IID_IDispatch, &IID_IWebBrowser, &IID_IWebBrowserApp,
                      &IID_IWebBrowser2}))
        return static_cast<IWebBrowser2*>(this);
    if (iid == IID_IOleObject)
        return static_cast<IOleObject*>(this);
    // IOleWindow is inherited by both in-place interfaces; going through IOleInPlaceObject picks
    // one of the two unambiguously.
    if (IsOneOf(iid, {&IID_IOleWindow, &IID_IOleInPlaceObject}))
        return static_cast<IOleInPlaceObject*>(this);
    if (iid == IID_IOleInPlaceActiveObject)
        return static_cast<IOleInPlaceActiveObject*>(this);
    if (iid == IID_IOleControl)
        return static_cast<IOleControl*>(this);
    if (IsOneOf(iid, {&IID_IPersist, &IID_IPersistStreamInit}))
        return static_cast<IPersistStreamInit*>(this);
    if (iid == IID_IConnectionPointContainer)
        return static_cast<IConnectionPointContainer*>(this);
    if (IsOneOf(iid, {&IID_IProvideClassInfo, &IID_IProvideClassInfo2}))
        return static_cast<IProvideClassInfo2*>(this);
    if (iid == IID_IServiceProvider)
        return static_cast<IServiceProvider*>(this);
    return nullptr;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::EnumConnectionPoints(IEnumConnectionPoints** points)
{
    if (points != nullptr)
        *points = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::FindConnectionPoint(REFIID iid,
                                                                IConnectionPoint** point)
{
    return m_eventPoint.FindFor(iid, point);
}

HRESULT STDMETHODCALLTYPE CScriptedControl::GetClassInfo(ITypeInfo** typeInfo)
{
    if (typeInfo != nullptr)
        *typeInfo = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::GetGUID(DWORD kind, GUID* guid)
{
    if (guid == nullptr)
        return E_POINTER;
    // The only kind answered is the default event interface, the same one the connection point is
    // built for.
    if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID)
        return E_INVALIDARG;
    *guid = DIID_DWebBrowserEvents2;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::QueryService(REFGUID service, REFIID iid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    // SID_SWebBrowserApp is the interface id of IWebBrowserApp.
    if (service != IID_IWebBrowserApp)
        return E_NOINTERFACE;
    return QueryInterface(iid, object);
}

HRESULT STDMETHODCALLTYPE CScriptedControl::GetClassID(CLSID* classId)
{
    if (classId == nullptr)
        return E_POINTER;
    *classId = CLSID_WebBrowser;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::IsDirty()
{
    // S_FALSE means "not changed", so a host has nothing to save.
    return S_FALSE;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::Load(LPSTREAM)
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::Save(LPSTREAM, WINBOOL)
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::GetSizeMax(ULARGE_INTEGER* size)
{
    if (size != nullptr)
        size->QuadPart = 0;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::InitNew()
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::GetControlInfo(CONTROLINFO*)
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::OnMnemonic(MSG*)
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::OnAmbientPropertyChange(DISPID)
{
    ++m_state->ambientPropertyChanges;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedControl::FreezeEvents(WINBOOL)
{
    // Events are not held back while frozen: only the call is recorded for the test.
    ++m_state->freezeEventsCalls;
    return S_OK;
}

} // namespace ZvScriptedBrowser
