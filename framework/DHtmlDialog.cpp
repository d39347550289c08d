#include "DHtmlDialog.h"

#include "BrowserEventArguments.h"
#include "ModuleState.h"

#include <exdispid.h>

#include <cwchar>
#include <exception>

const CRuntimeClass CDHtmlDialog::s_runtimeClass = {"CDHtmlDialog", &CDialog::s_runtimeClass};

namespace
{

constexpr wchar_t kResourceScheme[] = L"res://";

// "res://" + module path + "/": what every HTML resource's address of the module begins with.
std::wstring HtmlResourcePrefix(HINSTANCE module)
{
    return kResourceScheme + ModuleFilePath(module) + L"/";
}

// One COM object behind both pointers, told by their IUnknown.
bool IsSameObject(IUnknown* first, IUnknown* second)
{
    if (first == nullptr || second == nullptr)
        return false;
    OVUtils::CUniqueComPtr<IUnknown> firstIdentity;
    OVUtils::CUniqueComPtr<IUnknown> secondIdentity;
    return SUCCEEDED(first->QueryInterface(IID_IUnknown, firstIdentity.PutVoid())) &&
           SUCCEEDED(second->QueryInterface(IID_IUnknown, secondIdentity.PutVoid())) &&
           firstIdentity.Get() == secondIdentity.Get();
}

// The id of the element an event started at; empty when it has none.
std::wstring SourceElementId(IHTMLEventObj* eventObject,
                             OVUtils::CUniqueComPtr<IHTMLElement>& element)
{
    BSTR id = nullptr;
    if (FAILED(eventObject->get_srcElement(element.Put())) || !element ||
        FAILED(element->get_id(&id)))
        return std::wstring();
    OVUtils::CUniqueBstr held(id);
    return id != nullptr ? std::wstring(id, SysStringLen(id)) : std::wstring();
}

} // namespace

std::wstring HtmlResourceUrl(HINSTANCE module, UINT htmlResId)
{
    return HtmlResourcePrefix(module) + std::to_wstring(htmlResId);
}

CDHtmlDialog::CDHtmlDialog(UINT templateId, UINT htmlResId, CWnd* parent)
    : CDialog(templateId, parent), m_nHtmlResID(htmlResId), m_browserHost(*this)
{
}

CDHtmlDialog::~CDHtmlDialog()
{
    m_documentEvents.Disconnect();
    m_browserHost.Destroy();
}

const MessageMap* CDHtmlDialog::GetMessageMap() const
{
    static const MessageMapEntry entries[] = {
        MapMessage(WM_SIZE, &Handle<&CDHtmlDialog::OnSize>),
        MapMessage(WM_DESTROY, &Handle<&CDHtmlDialog::OnDestroy>),
    };
    static const MessageMap map = MakeMessageMap(CDialog::GetMessageMap(), entries);
    return &map;
}

const CDHtmlEventMap* CDHtmlDialog::GetDHtmlEventMap() const
{
    return nullptr;
}

const CEventSinkMap* CDHtmlDialog::GetEventSinkMap() const
{
    return nullptr;
}

BOOL CDHtmlDialog::OnInitDialog()
{
    BOOL result = CDialog::OnInitDialog();
    if (CreateBrowser() && m_nHtmlResID != 0)
        LoadFromResource(m_nHtmlResID);
    return result;
}

bool CDHtmlDialog::CreateBrowser()
{
    RECT client = {};
    GetClientRect(&client);
    if (!m_browserWindow.CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                                  client, this, kBrowserControlId))
        return false;
    RECT inside = {0, 0, client.right - client.left, client.bottom - client.top};
    return SUCCEEDED(m_browserHost.Create(m_browserWindow.m_hWnd, inside));
}

void CDHtmlDialog::OnSize(UINT, int width, int height)
{
    if (m_browserWindow.m_hWnd == nullptr)
        return;
    m_browserWindow.MoveWindow(0, 0, width, height);
    m_browserHost.SetRect(RECT{0, 0, width, height});
}

void CDHtmlDialog::OnDestroy()
{
    m_documentEvents.Disconnect();
    m_browserHost.Destroy();
    Default();
}

BOOL CDHtmlDialog::LoadFromResource(UINT htmlResId)
{
    std::wstring url = HtmlResourceUrl(AfxGetResourceHandle(), htmlResId);
    return SUCCEEDED(m_browserHost.Navigate2(url.c_str(), 0, nullptr, nullptr, nullptr, 0));
}

bool CDHtmlDialog::IsTopLevelResourcePage(IDispatch* browser, const std::wstring& url) const
{
    const std::wstring prefix = HtmlResourcePrefix(AfxGetResourceHandle());
    // Paths and the scheme compare without case.
    return IsSameObject(browser, Browser()) && url.size() > prefix.size() &&
           _wcsnicmp(url.c_str(), prefix.c_str(), prefix.size()) == 0;
}

HRESULT CDHtmlDialog::GetDHtmlDocument(IHTMLDocument2** document)
{
    if (document == nullptr)
        return E_POINTER;
    *document = nullptr;
    OVUtils::CUniqueComPtr<IDispatch> current = m_browserHost.Document();
    if (!current)
        return E_NOINTERFACE;
    return current->QueryInterface(IID_IHTMLDocument2, reinterpret_cast<void**>(document));
}

HRESULT CDHtmlDialog::GetElement(LPCWSTR id, IHTMLElement** element)
{
    if (element == nullptr)
        return E_POINTER;
    *element = nullptr;
    if (id == nullptr)
        return E_INVALIDARG;
    OVUtils::CUniqueComPtr<IHTMLDocument2> document;
    HRESULT result = GetDHtmlDocument(document.Put());
    if (FAILED(result))
        return result;
    OVUtils::CUniqueComPtr<IHTMLDocument3> lookup;
    result = document->QueryInterface(IID_IHTMLDocument3, lookup.PutVoid());
    if (FAILED(result))
        return result;
    OVUtils::CUniqueBstr name(SysAllocString(id));
    if (name.Get() == nullptr)
        return E_OUTOFMEMORY;
    result = lookup->getElementById(name.Get(), element);
    if (FAILED(result))
        return result;
    return *element != nullptr ? S_OK : S_FALSE;
}

BOOL CDHtmlDialog::PreTranslateMessage(MSG* message)
{
    if (message != nullptr && m_browserHost.TranslateAccelerator(*message))
        return TRUE;
    return CDialog::PreTranslateMessage(message);
}

void CDHtmlDialog::OnBeforeNavigate(IDispatch*, LPCWSTR)
{
    m_documentEvents.Disconnect();
}

void CDHtmlDialog::OnNavigateComplete(IDispatch*, LPCWSTR)
{
    ConnectDocumentEvents();
}

void CDHtmlDialog::OnDocumentComplete(IDispatch*, LPCWSTR)
{
}

void CDHtmlDialog::ConnectDocumentEvents()
{
    OVUtils::CUniqueComPtr<IDispatch> document = m_browserHost.Document();
    if (document)
        m_documentEvents.Connect(document.Get(), this);
    else
        m_documentEvents.Disconnect();
}

void CDHtmlDialog::OnBrowserEvent(DISPID event, DISPPARAMS& parameters)
{
    // The control called in: no framework error may travel back into it.
    try
    {
        const CEventSinkMap* sinkMap = GetEventSinkMap();
        if (sinkMap != nullptr && sinkMap->Dispatch(*this, kBrowserControlId, event, parameters))
            return;
        OwnBrowserEvent(event, parameters);
    }
    catch (const std::exception&)
    {
    }
}

void CDHtmlDialog::OwnBrowserEvent(DISPID event, DISPPARAMS& parameters)
{
    CBrowserEventArguments arguments(parameters);
    switch (event)
    {
    case DISPID_BEFORENAVIGATE2:
        OnBeforeNavigate(arguments.Dispatch(0), arguments.Text(1).c_str());
        break;
    case DISPID_NAVIGATECOMPLETE2:
        OnNavigateComplete(arguments.Dispatch(0), arguments.Text(1).c_str());
        break;
    case DISPID_DOCUMENTCOMPLETE:
        OnDocumentComplete(arguments.Dispatch(0), arguments.Text(1).c_str());
        break;
    default:
        break;
    }
}

HRESULT CDHtmlDialog::OnHostTranslateUrl(DWORD, OLECHAR*, OLECHAR** urlOut)
{
    if (urlOut != nullptr)
        *urlOut = nullptr;
    return S_FALSE;
}

HRESULT CDHtmlDialog::OnHostGetHostInfo(DOCHOSTUIINFO*)
{
    return S_OK;
}

HRESULT CDHtmlDialog::OnDocumentEvent(DISPID event, IHTMLEventObj* eventObject)
{
    // The document called in: no framework error may travel back into it.
    try
    {
        return DispatchDocumentEvent(event, eventObject);
    }
    catch (const std::exception&)
    {
        return S_OK;
    }
}

HRESULT CDHtmlDialog::DispatchDocumentEvent(DISPID event, IHTMLEventObj* eventObject)
{
    const CDHtmlEventMap* eventMap = GetDHtmlEventMap();
    if (eventMap == nullptr)
        return S_OK;
    OVUtils::CUniqueComPtr<IHTMLElement> element;
    std::wstring id = SourceElementId(eventObject, element);
    HRESULT result = S_OK;
    if (!eventMap->Dispatch(*this, event, id.c_str(), element.Get(), result))
        return S_OK;
    if (result != S_OK)
    {
        VARIANT no;
        VariantInit(&no);
        V_VT(&no) = VT_BOOL;
        V_BOOL(&no) = VARIANT_FALSE;
        eventObject->put_returnValue(no);
    }
    return result;
}
