#pragma once
// The page events (HTMLDocumentEvents2) of one document, connected through its connection point
// and handed to a target for as long as the connection lasts.
#include <windows.h>
#include <mshtml.h>

#include "Owners.h"

class IDocumentEventTarget
{
public:
    // The result decides the event's default action: S_OK lets it happen.
    virtual HRESULT OnDocumentEvent(DISPID event, IHTMLEventObj* eventObject) = 0;

protected:
    ~IDocumentEventTarget() = default;
};

class CDocumentEventSink;

class CDocumentEventConnection
{
public:
    CDocumentEventConnection();
    ~CDocumentEventConnection();
    CDocumentEventConnection(const CDocumentEventConnection&) = delete;
    CDocumentEventConnection& operator=(const CDocumentEventConnection&) = delete;

    // Replaces any earlier connection; false when the document offers no page events.
    bool Connect(IUnknown* document, IDocumentEventTarget* target);
    // Events that the document still sends afterwards reach no one.
    void Disconnect();
    bool IsConnected() const { return m_point.Get() != nullptr; }

private:
    OVUtils::CUniqueComPtr<IConnectionPoint> m_point;
    OVUtils::CUniqueComPtr<CDocumentEventSink> m_sink;
    DWORD m_cookie = 0;
};
