#pragma once
// Run-time class information: a name and a base for each class that asks for it, so code can
// check an object's class without the compiler's RTTI reaching across module boundaries.
//
// Convention (no macros): a class that carries run-time class information declares
//     static const CRuntimeClass s_runtimeClass;
//     const CRuntimeClass* GetRuntimeClass() const override { return &s_runtimeClass; }
// and defines, in its source file,
//     const CRuntimeClass CMyClass::s_runtimeClass = {"CMyClass", &CBaseClass::s_runtimeClass};
// The record is constant-initialised, so it is valid before any file-scope constructor runs.
// A class that declares none reports its nearest base's record.
#include <windows.h>

struct CRuntimeClass
{
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;

    // True when this class is the given one or derives from it.
    bool IsDerivedFrom(const CRuntimeClass* base) const;
};

class CObject
{
public:
    static const CRuntimeClass s_runtimeClass;

    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const { return &s_runtimeClass; }
    bool IsKindOf(const CRuntimeClass* runtimeClass) const;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

// The object as a T when its run-time class is T or derives from it, else null.
template <class T> T* DynamicDowncast(CObject* object)
{
    if (object == nullptr || !object->IsKindOf(&T::s_runtimeClass))
    {
        return nullptr;
    }
    return static_cast<T*>(object);
}

template <class T> const T* DynamicDowncast(const CObject* object)
{
    return DynamicDowncast<T>(const_cast<CObject*>(object));
}
