/*
 * Implements the class factory: a creation request copies the current script into a new shared
 * state, records that state and builds a control on it. The factory and the control share the
 * state, so a test can still inspect it after the control is gone.
 */
#include "BrowserFactory.h"

#include "ScriptedControl.h"

namespace ZvScriptedBrowser
{

HRESULT STDMETHODCALLTYPE CBrowserFactory::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    if (iid != IID_IUnknown && iid != IID_IClassFactory)
        return E_NOINTERFACE;
    *object = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
}

ULONG STDMETHODCALLTYPE CBrowserFactory::AddRef()
{
    return ++m_references;
}

ULONG STDMETHODCALLTYPE CBrowserFactory::Release()
{
    ULONG references = --m_references;
    if (references == 0)
        delete this;
    return references;
}

HRESULT STDMETHODCALLTYPE CBrowserFactory::CreateInstance(IUnknown* outer, REFIID iid,
                                                          void** object)
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    if (outer != nullptr)
        return CLASS_E_NOAGGREGATION;
    // A scripted failure returns before anything is recorded, so Instances() gains no entry.
    if (FAILED(m_script.creationResult))
        return m_script.creationResult;
    auto state = std::make_shared<InstanceState>();
    // Copied, so later changes to Script() affect only controls created afterwards.
    state->script = m_script;
    m_instances.push_back(state);
    auto* control = new CScriptedControl(state);
    HRESULT result = control->QueryInterface(iid, object);
    // QueryInterface took the caller's reference, so the creating one is given back, whether or
    // not the query succeeded.
    control->Release();
    return result;
}

HRESULT STDMETHODCALLTYPE CBrowserFactory::LockServer(WINBOOL)
{
    return S_OK;
}

} // namespace ZvScriptedBrowser
