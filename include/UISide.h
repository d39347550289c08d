#pragma once
// The interfaces between the suite's host program and zvquorelUI.dll.
//
// These are C++ interfaces: virtual tables, run-time type information and std::wstring cross the
// module boundary. A host must be built with the same compiler and standard library as the
// library (here mingw-w64 g++ with libstdc++); any other compiler sees a different layout.
#include <cstdarg>
#include <string>

class CWnd;

namespace OVBusinessLogic
{

// What the host drives. The host owns the object between CreateUIInstance and DestroyUIInstance
// and destroys it only through DestroyUIInstance: the interface has no virtual destructor.
class IUISide
{
public:
    virtual const std::wstring& GetNameV() const { return m_name; }
    virtual void StartProgressV(int mode) = 0;
    virtual void StopProgressV() = 0;
    virtual int StartSecondProgressV() = 0;
    virtual int StopSecondProgressV() = 0;
    virtual int DisplayV() = 0;
    // With flag 1 the arguments hold one text (const wchar_t*) for the progress window's line.
    virtual bool SetProgressV(double percentage, int flag, va_list arguments) = 0;
    virtual CWnd* GetParentWindowV() = 0;

protected:
    IUISide() = default;
    ~IUISide() = default;

    std::wstring m_name;
};

// The host's own side, handed to the library at creation. The library stores it and never calls
// it; the virtual destructor gives it the type information that the library checks.
class IEXESide
{
public:
    virtual ~IEXESide() = default;
};

} // namespace OVBusinessLogic

namespace Quorel
{

// The registration component's UI side; it adds nothing to the general one.
class IQuorelUISide : public virtual OVBusinessLogic::IUISide
{
protected:
    IQuorelUISide() = default;
    ~IQuorelUISide() = default;
};

// The registration host's side.
class IQuorelEXESide : public OVBusinessLogic::IEXESide
{
};

} // namespace Quorel
