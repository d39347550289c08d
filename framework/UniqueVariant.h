#pragma once
// A VARIANT that clears what it holds.
#include <windows.h>
#include <oleauto.h>

class CUniqueVariant
{
public:
    CUniqueVariant() { VariantInit(&m_value); }
    ~CUniqueVariant() { VariantClear(&m_value); }
    CUniqueVariant(const CUniqueVariant&) = delete;
    CUniqueVariant& operator=(const CUniqueVariant&) = delete;

    VARIANT* Get() { return &m_value; }
    const VARIANT& Value() const { return m_value; }
    // VariantChangeType of a value that is not changed; false leaves this empty.
    bool ChangedFrom(const VARIANT* source, VARTYPE type)
    {
        VariantClear(&m_value);
        return source != nullptr &&
               SUCCEEDED(VariantChangeType(&m_value, const_cast<VARIANT*>(source), 0, type));
    }

private:
    VARIANT m_value;
};
