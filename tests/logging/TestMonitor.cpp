// The test suite's external monitor. Every call that reaches it is recorded as a line such as
// "A Start(parameters|display name)", "A created" or "A released".
#include "TestMonitor.h"

#include "ExtMonitor.h"

#include <mutex>
#include <string>

namespace
{

std::mutex g_lock;
std::wstring g_calls;
std::wstring g_taken;
LONG g_objects = 0;

void Record(wchar_t letter, const std::wstring& call)
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_calls += letter;
    g_calls += L' ';
    g_calls += call;
    g_calls += L'\n';
}

std::wstring Text(BSTR text)
{
    return text != nullptr ? text : L"(null)";
}

class Monitor : public IExtMonitor
{
public:
    explicit Monitor(wchar_t letter) : m_letter(letter)
    {
        InterlockedIncrement(&g_objects);
        Record(m_letter, L"created");
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (iid != IID_IUnknown && iid != IID_IDispatch && iid != IID_IExtMonitor)
        {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        *out = static_cast<IExtMonitor*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&m_references); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        ULONG left = InterlockedDecrement(&m_references);
        if (left == 0)
        {
            Record(m_letter, L"released");
            InterlockedDecrement(&g_objects);
            delete this;
        }
        return left;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override
    {
        return E_NOTIMPL;
    }

    HRESULT STDMETHODCALLTYPE Start(BSTR parameterFile, BSTR displayName) override
    {
        Record(m_letter, L"Start(" + Text(parameterFile) + L"|" + Text(displayName) + L")");
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Stop(BSTR exeFileName) override { return Note(L"Stop", exeFileName); }
    HRESULT STDMETHODCALLTYPE ClassChanged(BSTR className) override
    {
        return Note(L"ClassChanged", className);
    }
    HRESULT STDMETHODCALLTYPE MethodEntry(BSTR methodName) override
    {
        return Note(L"MethodEntry", methodName);
    }
    HRESULT STDMETHODCALLTYPE MethodExit(BSTR methodName) override
    {
        return Note(L"MethodExit", methodName);
    }

private:
    virtual ~Monitor() = default;

    HRESULT Note(const wchar_t* entry, BSTR text)
    {
        Record(m_letter, std::wstring(entry) + L"(" + Text(text) + L")");
        return S_OK;
    }

    wchar_t m_letter;
    LONG m_references = 1;
};

class Factory : public IClassFactory
{
public:
    explicit Factory(wchar_t letter) : m_letter(letter) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (iid != IID_IUnknown && iid != IID_IClassFactory)
        {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        *out = static_cast<IClassFactory*>(this);
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override
    {
        *out = nullptr;
        if (outer != nullptr)
            return CLASS_E_NOAGGREGATION;
        Monitor* monitor = new Monitor(m_letter);
        HRESULT result = monitor->QueryInterface(iid, out);
        monitor->Release();
        return result;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

private:
    wchar_t m_letter;
};

Factory g_factoryA(L'A');
Factory g_factoryB(L'B');

} // namespace

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, void** out)
{
    if (clsid == ZvTestMonitor::ClsidA)
        return g_factoryA.QueryInterface(iid, out);
    if (clsid == ZvTestMonitor::ClsidB)
        return g_factoryB.QueryInterface(iid, out);
    *out = nullptr;
    return CLASS_E_CLASSNOTAVAILABLE;
}

// The test program holds the library itself, so it must never be unloaded under it.
extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    return S_FALSE;
}

extern "C" const wchar_t* TestMonitorTakeCalls()
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_taken.swap(g_calls);
    g_calls.clear();
    return g_taken.c_str();
}
