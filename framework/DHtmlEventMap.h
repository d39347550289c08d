#pragma once
// The two tables of a DHTML dialog: handlers of page events by element id, and handlers of the
// browser's own events (DWebBrowserEvents2) by control id. Each is a plain array of entries
// that a derived dialog declares; the dialog asks it through the untyped view.
#include <windows.h>
#include <mshtml.h>

#include "BrowserEventArguments.h"

#include <cstddef>
#include <cwchar>

class CDHtmlDialog;

// A page event (such as "onclick", DISPID -600) of the element with this id.
template <class T> struct CDHtmlEventEntry
{
    DISPID event;
    const wchar_t* elementId;
    HRESULT (T::*handler)(IHTMLElement* element);
};

class CDHtmlEventMap
{
public:
    // True when an entry matched; its handler's result is then in result.
    virtual bool Dispatch(CDHtmlDialog& dialog, DISPID event, const wchar_t* elementId,
                          IHTMLElement* element, HRESULT& result) const = 0;

protected:
    ~CDHtmlEventMap() = default;
};

// The first entry of the event and the element id is the one that handles it.
template <class T> class CDHtmlEventTable final : public CDHtmlEventMap
{
public:
    template <std::size_t N>
    constexpr explicit CDHtmlEventTable(const CDHtmlEventEntry<T> (&entries)[N])
        : m_entries(entries), m_count(N)
    {
    }

    bool Dispatch(CDHtmlDialog& dialog, DISPID event, const wchar_t* elementId,
                  IHTMLElement* element, HRESULT& result) const override
    {
        if (elementId == nullptr || *elementId == L'\0')
            return false;
        for (std::size_t index = 0; index < m_count; ++index)
        {
            const CDHtmlEventEntry<T>& entry = m_entries[index];
            if (entry.event == event && std::wcscmp(entry.elementId, elementId) == 0)
            {
                result = (static_cast<T&>(dialog).*entry.handler)(element);
                return true;
            }
        }
        return false;
    }

private:
    const CDHtmlEventEntry<T>* m_entries;
    std::size_t m_count;
};

// A browser event of the browser control with this id; the adapter unpacks the event's
// arguments for the dialog's handler (see the adapters below).
template <class T> struct CEventSinkEntry
{
    UINT controlId;
    DISPID event;
    void (*adapter)(T& dialog, DISPPARAMS& parameters);
};

class CEventSinkMap
{
public:
    // True when an entry took the event, in place of the dialog's own handling.
    virtual bool Dispatch(CDHtmlDialog& dialog, UINT controlId, DISPID event,
                          DISPPARAMS& parameters) const = 0;

protected:
    ~CEventSinkMap() = default;
};

template <class T> class CEventSinkTable final : public CEventSinkMap
{
public:
    template <std::size_t N>
    constexpr explicit CEventSinkTable(const CEventSinkEntry<T> (&entries)[N])
        : m_entries(entries), m_count(N)
    {
    }

    bool Dispatch(CDHtmlDialog& dialog, UINT controlId, DISPID event,
                  DISPPARAMS& parameters) const override
    {
        for (std::size_t index = 0; index < m_count; ++index)
        {
            const CEventSinkEntry<T>& entry = m_entries[index];
            if (entry.controlId == controlId && entry.event == event)
            {
                entry.adapter(static_cast<T&>(dialog), parameters);
                return true;
            }
        }
        return false;
    }

private:
    const CEventSinkEntry<T>* m_entries;
    std::size_t m_count;
};

// DocumentComplete (DISPID 259): browser object, URL.
template <class T, void (T::*Handler)(IDispatch*, VARIANT*)>
void DocumentCompleteAdapter(T& dialog, DISPPARAMS& parameters)
{
    const UINT kArguments = 2;
    if (parameters.cArgs != kArguments)
        return;
    CBrowserEventArguments arguments(parameters);
    (dialog.*Handler)(arguments.Dispatch(0), const_cast<VARIANT*>(arguments.At(1)));
}

// BeforeNavigate2 (DISPID 250): browser object, URL, flags, target frame name, post data,
// headers, cancel.
template <class T, void (T::*Handler)(IDispatch*, VARIANT*, VARIANT*, VARIANT*, VARIANT*, VARIANT*,
                                      VARIANT_BOOL*)>
void BeforeNavigate2Adapter(T& dialog, DISPPARAMS& parameters)
{
    const UINT kArguments = 7;
    CBrowserEventArguments arguments(parameters);
    VARIANT_BOOL* cancel = arguments.BoolReference(6);
    if (parameters.cArgs != kArguments || cancel == nullptr)
        return;
    auto variant = [&arguments](UINT position)
    { return const_cast<VARIANT*>(arguments.At(position)); };
    (dialog.*Handler)(arguments.Dispatch(0), variant(1), variant(2), variant(3), variant(4),
                      variant(5), cancel);
}

// NavigateError (DISPID 271): browser object, URL, target frame name, status code, cancel.
template <class T, void (T::*Handler)(IDispatch*, VARIANT*, VARIANT*, VARIANT*, VARIANT_BOOL*)>
void NavigateErrorAdapter(T& dialog, DISPPARAMS& parameters)
{
    const UINT kArguments = 5;
    CBrowserEventArguments arguments(parameters);
    VARIANT_BOOL* cancel = arguments.BoolReference(4);
    if (parameters.cArgs != kArguments || cancel == nullptr)
        return;
    auto variant = [&arguments](UINT position)
    { return const_cast<VARIANT*>(arguments.At(position)); };
    (dialog.*Handler)(arguments.Dispatch(0), variant(1), variant(2), variant(3), cancel);
}
