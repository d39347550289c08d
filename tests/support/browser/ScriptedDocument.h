#pragma once
// A document of the scripted browser: IHTMLDocument2 and 3 over an element tree, with the
// HTMLDocumentEvents2 connection point through which hosts hear clicks.
#include "stubs/IHTMLDocument2Stubs.h"
#include "stubs/IHTMLDocument3Stubs.h"

#include "ConnectionPoint.h"
#include "DispatchObject.h"
#include "HtmlNode.h"

#include <string>

namespace ZvScriptedBrowser
{

class IDocumentOwner;

// IHTMLDocument3 has its own stubs; the document answers for both interfaces.
class CScriptedDocument final
    : public CDispatchObject<&LiveObjects::documents, CIHTMLDocument2Stubs, CIHTMLDocument3Stubs,
                             IConnectionPointContainer>
{
public:
    CScriptedDocument(const std::wstring& url, const std::wstring& html, IDocumentOwner* owner);

    // IHTMLDocument2
    HRESULT STDMETHODCALLTYPE get_all(IHTMLElementCollection** all) override;
    HRESULT STDMETHODCALLTYPE get_body(IHTMLElement** body) override;
    HRESULT STDMETHODCALLTYPE get_URL(BSTR* url) override;
    HRESULT STDMETHODCALLTYPE get_title(BSTR* title) override;
    HRESULT STDMETHODCALLTYPE put_title(BSTR title) override;
    HRESULT STDMETHODCALLTYPE get_readyState(BSTR* state) override;

    // IHTMLDocument3
    HRESULT STDMETHODCALLTYPE get_documentElement(IHTMLElement** element) override;
    HRESULT STDMETHODCALLTYPE getElementById(BSTR id, IHTMLElement** element) override;
    HRESULT STDMETHODCALLTYPE getElementsByTagName(BSTR tag,
                                                   IHTMLElementCollection** elements) override;

    // IConnectionPointContainer
    HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** points) override;
    HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

    HtmlNode& Root() const { return *m_root; }
    const std::wstring& Url() const { return m_url; }
    std::wstring Title() const;
    void SetReadyState(const wchar_t* state) { m_readyState = state; }
    size_t EventSinkCount() const { return m_events.SinkCount(); }
    // The browser no longer shows this document: its clicks go nowhere outside it.
    void Detach() { m_owner = nullptr; }

    // A user's click: the element's script, the document's onclick handlers, then, unless a
    // handler prevented it, the default action. False when the element is disabled or a handler
    // prevented the default action.
    bool Click(HtmlNode& element);
    // A radio that becomes checked unchecks the others of its group.
    void SetChecked(HtmlNode& input, bool checked);

private:
    ~CScriptedDocument() override;
    void* Interface(REFIID iid) override;
    bool FireClick(HtmlNode& element);
    void DefaultAction(HtmlNode& element);
    std::wstring Resolve(const std::wstring& href) const;

    std::wstring m_url;
    std::shared_ptr<HtmlNode> m_root;
    std::wstring m_title;
    bool m_titleSet = false;
    std::wstring m_readyState = L"loading";
    IDocumentOwner* m_owner;
    CDispatchConnectionPoint m_events;
};

} // namespace ZvScriptedBrowser
