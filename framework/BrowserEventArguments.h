#pragma once
// The arguments of one DWebBrowserEvents2 event, read in the order the event declares them
// (the control passes them last to first, most of them as variants by reference).
#include <windows.h>
#include <oaidl.h>

#include <string>
#include <vector>

class CBrowserEventArguments
{
public:
    explicit CBrowserEventArguments(const DISPPARAMS& parameters) : m_parameters(parameters) {}

    UINT Count() const { return m_parameters.cArgs; }
    // The argument at a declared position, variants by reference followed; null when missing.
    const VARIANT* At(UINT position) const;

    // Empty when the argument is missing or no text.
    std::wstring Text(UINT position) const;
    // The fallback when the argument is missing or no number.
    long Long(UINT position, long fallback = 0) const;
    // The bytes of a byte array (the post data); empty for anything else.
    std::vector<BYTE> Bytes(UINT position) const;
    IDispatch* Dispatch(UINT position) const;

    // Out arguments: null unless the control passed that kind of reference.
    VARIANT_BOOL* BoolReference(UINT position) const;
    IDispatch** DispatchReference(UINT position) const;

private:
    const VARIANT* Raw(UINT position) const;

    const DISPPARAMS& m_parameters;
};
