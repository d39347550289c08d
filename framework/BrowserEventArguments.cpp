#include "BrowserEventArguments.h"

#include "UniqueVariant.h"

namespace
{

// Post data comes as a variant by reference to a variant that may refer on once more.
const int kMostReferencesFollowed = 4;

const VARIANT* Followed(const VARIANT* value)
{
    for (int step = 0; value != nullptr && step < kMostReferencesFollowed; ++step)
    {
        if (value->vt != (VT_BYREF | VT_VARIANT))
            return value;
        value = value->pvarVal;
    }
    return value != nullptr && value->vt == (VT_BYREF | VT_VARIANT) ? nullptr : value;
}

} // namespace

const VARIANT* CBrowserEventArguments::Raw(UINT position) const
{
    if (m_parameters.rgvarg == nullptr || position >= m_parameters.cArgs)
        return nullptr;
    return &m_parameters.rgvarg[m_parameters.cArgs - 1 - position];
}

const VARIANT* CBrowserEventArguments::At(UINT position) const
{
    return Followed(Raw(position));
}

std::wstring CBrowserEventArguments::Text(UINT position) const
{
    CUniqueVariant text;
    if (!text.ChangedFrom(At(position), VT_BSTR) || text.Value().bstrVal == nullptr)
        return std::wstring();
    return std::wstring(text.Value().bstrVal, SysStringLen(text.Value().bstrVal));
}

long CBrowserEventArguments::Long(UINT position, long fallback) const
{
    CUniqueVariant number;
    if (!number.ChangedFrom(At(position), VT_I4))
        return fallback;
    return number.Value().lVal;
}

std::vector<BYTE> CBrowserEventArguments::Bytes(UINT position) const
{
    const VARIANT* value = At(position);
    if (value == nullptr)
        return {};
    SAFEARRAY* array = nullptr;
    if (value->vt == (VT_ARRAY | VT_UI1))
        array = value->parray;
    else if (value->vt == (VT_BYREF | VT_ARRAY | VT_UI1) && value->pparray != nullptr)
        array = *value->pparray;
    LONG lower = 0;
    LONG upper = -1;
    if (array == nullptr || SafeArrayGetDim(array) != 1 ||
        FAILED(SafeArrayGetLBound(array, 1, &lower)) ||
        FAILED(SafeArrayGetUBound(array, 1, &upper)) || upper < lower)
        return {};
    void* data = nullptr;
    if (FAILED(SafeArrayAccessData(array, &data)))
        return {};
    const BYTE* first = static_cast<const BYTE*>(data);
    std::vector<BYTE> bytes(first, first + (upper - lower + 1));
    SafeArrayUnaccessData(array);
    return bytes;
}

IDispatch* CBrowserEventArguments::Dispatch(UINT position) const
{
    const VARIANT* value = At(position);
    if (value == nullptr)
        return nullptr;
    if (value->vt == VT_DISPATCH)
        return value->pdispVal;
    if (value->vt == (VT_BYREF | VT_DISPATCH) && value->ppdispVal != nullptr)
        return *value->ppdispVal;
    return nullptr;
}

VARIANT_BOOL* CBrowserEventArguments::BoolReference(UINT position) const
{
    const VARIANT* value = At(position);
    if (value == nullptr || value->vt != (VT_BYREF | VT_BOOL))
        return nullptr;
    return value->pboolVal;
}

IDispatch** CBrowserEventArguments::DispatchReference(UINT position) const
{
    const VARIANT* value = At(position);
    if (value == nullptr || value->vt != (VT_BYREF | VT_DISPATCH))
        return nullptr;
    return value->ppdispVal;
}
