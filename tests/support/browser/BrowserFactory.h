/*
 * Declares a reference-counted class factory that a test steers and observes from the same object.
 * The test sets up Script() before a host asks for a control, then reads Instances() to see what
 * became of it. Both accessors return references into the factory, so they are valid only while it
 * lives.
 */
#pragma once
// The class object registered for CLSID_WebBrowser: makes scripted controls and keeps the test's
// view of each one.
#include "InstanceState.h"

#include <unknwn.h>

#include <memory>
#include <vector>

namespace ZvScriptedBrowser
{

class CBrowserFactory final : public IClassFactory
{
public:
    CBrowserFactory() = default;
    CBrowserFactory(const CBrowserFactory&) = delete;
    CBrowserFactory& operator=(const CBrowserFactory&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    HRESULT STDMETHODCALLTYPE LockServer(WINBOOL lock) override;

    BrowserScript& Script() { return m_script; }
    const std::vector<std::shared_ptr<InstanceState>>& Instances() const { return m_instances; }

private:
    // Private, so the object can only live on the heap and end through Release.
    ~CBrowserFactory() = default;

    // The creator holds the first reference and must release it.
    ULONG m_references = 1;
    BrowserScript m_script;
    std::vector<std::shared_ptr<InstanceState>> m_instances;
};

} // namespace ZvScriptedBrowser
