#include "ScriptedEventObject.h"

#include "LiveObjects.h"

namespace ZvScriptedBrowser
{

CScriptedEventObject::CScriptedEventObject(IHTMLElement* sourceElement, const wchar_t* type)
    : m_type(type)
{
    if (sourceElement != nullptr)
        sourceElement->AddRef();
    m_sourceElement.Reset(sourceElement);
    VariantInit(&m_returnValue);
    ++Live().eventObjects;
}

CScriptedEventObject::~CScriptedEventObject()
{
    VariantClear(&m_returnValue);
    --Live().eventObjects;
}

HRESULT STDMETHODCALLTYPE CScriptedEventObject::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    if (iid != IID_IUnknown && iid != IID_IDispatch && iid != IID_IHTMLEventObj)
        return E_NOINTERFACE;
    *object = static_cast<IHTMLEventObj*>(this);
    AddRef();
    return S_OK;
}

ULONG STDMETHODCALLTYPE CScriptedEventObject::AddRef()
{
    return ++m_references;
}

ULONG STDMETHODCALLTYPE CScriptedEventObject::Release()
{
    ULONG references = --m_references;
    if (references == 0)
        delete this;
    return references;
}

HRESULT STDMETHODCALLTYPE CScriptedEventObject::GetTypeInfoCount(UINT* count)
{
    if (count == nullptr)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedEventObject::GetTypeInfo(UINT, LCID, ITypeInfo** typeInfo)
{
    if (typeInfo != nullptr)
        *typeInfo = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CScriptedEventObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID,
                                                              DISPID*)
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CScriptedEventObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*,
                                                       VARIANT*, EXCEPINFO*, UINT*)
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CScriptedEventObject::get_srcElement(IHTMLElement** element)
{
    if (element == nullptr)
        return E_POINTER;
    *element = m_sourceElement.Get();
    if (*element != nullptr)
        (*element)->AddRef();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedEventObject::put_returnValue(VARIANT value)
{
    return VariantCopy(&m_returnValue, &value);
}

HRESULT STDMETHODCALLTYPE CScriptedEventObject::get_returnValue(VARIANT* value)
{
    if (value == nullptr)
        return E_POINTER;
    VariantInit(value);
    return VariantCopy(value, &m_returnValue);
}

HRESULT STDMETHODCALLTYPE CScriptedEventObject::put_cancelBubble(VARIANT_BOOL value)
{
    m_cancelBubble = value;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedEventObject::get_cancelBubble(VARIANT_BOOL* value)
{
    if (value == nullptr)
        return E_POINTER;
    *value = m_cancelBubble;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedEventObject::put_keyCode(LONG value)
{
    m_keyCode = value;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedEventObject::get_keyCode(LONG* value)
{
    if (value == nullptr)
        return E_POINTER;
    *value = m_keyCode;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedEventObject::get_type(BSTR* type)
{
    if (type == nullptr)
        return E_POINTER;
    *type = SysAllocString(m_type.c_str());
    return *type != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT STDMETHODCALLTYPE CScriptedEventObject::get_altKey(VARIANT_BOOL* value)
{
    if (value == nullptr)
        return E_POINTER;
    *value = VARIANT_FALSE;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CScriptedEventObject::get_ctrlKey(VARIANT_BOOL* value)
{
    return get_altKey(value);
}

HRESULT STDMETHODCALLTYPE CScriptedEventObject::get_shiftKey(VARIANT_BOOL* value)
{
    return get_altKey(value);
}

bool CScriptedEventObject::DefaultPrevented() const
{
    return m_returnValue.vt == VT_BOOL && m_returnValue.boolVal == VARIANT_FALSE;
}

} // namespace ZvScriptedBrowser
