/*
 * Carries one event's data between the code that raises it and its handlers. Source element and
 * type are fixed at construction, while return value, bubble flag and key code can be written by
 * handlers. What put_returnValue stores is what DefaultPrevented later judges, so it is to be
 * asked after the handlers have run.
 */
#include "ScriptedEventObject.h"

namespace ZvScriptedBrowser
{

CScriptedEventObject::CScriptedEventObject(IHTMLElement* sourceElement, const wchar_t* type)
    : m_type(type)
{
    // The caller keeps its own reference; this one is for m_sourceElement to own.
    if (sourceElement != nullptr)
        sourceElement->AddRef();
    m_sourceElement.Reset(sourceElement);
    // VariantCopy clears its target first, so the member must be a valid empty VARIANT before the
    // first put_returnValue.
    VariantInit(&m_returnValue);
}

CScriptedEventObject::~CScriptedEventObject()
{
    VariantClear(&m_returnValue);
}

void* CScriptedEventObject::Interface(REFIID iid)
{
    if (IsOneOf(iid, {&IID_IUnknown, &IID_IDispatch, &IID_IHTMLEventObj}))
        return static_cast<IHTMLEventObj*>(this);
    return nullptr;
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
    // The caller's VARIANT may be uninitialised, and VariantCopy would try to free whatever it
    // seemed to hold.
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
    // No modifier key is ever reported as down; the null check comes from get_altKey too.
    return get_altKey(value);
}

HRESULT STDMETHODCALLTYPE CScriptedEventObject::get_shiftKey(VARIANT_BOOL* value)
{
    return get_altKey(value);
}

bool CScriptedEventObject::DefaultPrevented() const
{
    // Only a real VT_BOOL false counts. An untouched value (VT_EMPTY) or an integer 0 leaves the
    // default action in place.
    return m_returnValue.vt == VT_BOOL && m_returnValue.boolVal == VARIANT_FALSE;
}

} // namespace ZvScriptedBrowser
