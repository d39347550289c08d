#pragma once
// The IUnknown and IDispatch part every scripted object shares: one reference count, the object's
// place in the live tally, and a dispatch without type information (hosts call the interfaces'
// own methods, never by name).
#include "LiveObjects.h"

#include <windows.h>

#include <oaidl.h>

#include <initializer_list>

namespace ZvScriptedBrowser
{

// True when iid is one of iids.
bool IsOneOf(REFIID iid, std::initializer_list<const IID*> iids);

// An object of the interfaces Interfaces, counted in Live().*Tally while it lives. It is created
// with one reference and deletes itself with the last.
template <int LiveObjects::*Tally, class... Interfaces> class CDispatchObject : public Interfaces...
{
public:
    CDispatchObject(const CDispatchObject&) = delete;
    CDispatchObject& operator=(const CDispatchObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        *object = Interface(iid);
        if (*object == nullptr)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }

    ULONG STDMETHODCALLTYPE Release() override
    {
        ULONG references = --m_references;
        if (references == 0)
            delete this;
        return references;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        if (count == nullptr)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** typeInfo) override
    {
        if (typeInfo != nullptr)
            *typeInfo = nullptr;
        return E_NOTIMPL;
    }

    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override
    {
        return E_NOTIMPL;
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override
    {
        return E_NOTIMPL;
    }

    ULONG ReferenceCount() const { return m_references; }

protected:
    CDispatchObject() { ++(Live().*Tally); }
    // Virtual so that the last Release destroys the whole object; it only adds slots after the
    // interfaces' own, which no caller of an interface reaches.
    virtual ~CDispatchObject() { --(Live().*Tally); }

    // The object's pointer for iid, or null when it has no such interface.
    virtual void* Interface(REFIID iid) = 0;

private:
    ULONG m_references = 1;
};

} // namespace ZvScriptedBrowser
