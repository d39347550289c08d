#include "HtmlView.h"

#include "Application.h"
#include "BrowserEventArguments.h"

#include <exdispid.h>

#include <exception>

const CRuntimeClass CHtmlView::s_runtimeClass = {"CHtmlView", &CWnd::s_runtimeClass};

namespace
{

// The arguments of the events, in the order DWebBrowserEvents2 declares them.
enum BeforeNavigate2Argument : UINT
{
    kNavigateUrl = 1,
    kNavigateFlags = 2,
    kNavigateTargetFrame = 3,
    kNavigatePostData = 4,
    kNavigateHeaders = 5,
    kNavigateCancel = 6
};
enum ProgressChangeArgument : UINT
{
    kProgress = 0,
    kProgressMax = 1
};
const UINT kDocumentCompleteUrl = 1;
enum NewWindow2Argument : UINT
{
    kNewWindowDispatch = 0,
    kNewWindowCancel = 1
};

RECT ClientArea(HWND window)
{
    RECT area = {};
    ::GetClientRect(window, &area);
    return area;
}

bool HasFocusWithin(HWND window)
{
    const HWND focus = ::GetFocus();
    return focus != nullptr && (focus == window || ::IsChild(window, focus));
}

} // namespace

CHtmlView::CHtmlView() : m_host(*this)
{
}

CHtmlView::~CHtmlView()
{
    m_host.Destroy();
    // A window that outlives its object goes now, detached first: its last messages must
    // not reach an object that is being destroyed (PostNcDestroy would delete it again).
    if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this)
        ::DestroyWindow(Detach());
}

BOOL CHtmlView::Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect,
                       CWnd* parent, UINT id, CCreateContext* context)
{
    if (!AfxControlContainerEnabled())
        return FALSE;
    if (!CreateEx(0, className, windowName, style, rect, parent, id, context))
        return FALSE;
    if (FAILED(m_host.Create(m_hWnd, ClientArea(m_hWnd))))
    {
        // The window's own PostNcDestroy must not delete an object whose creation failed.
        const HWND window = Detach();
        ::DestroyWindow(window);
        return FALSE;
    }
    return TRUE;
}

void CHtmlView::Navigate2(LPCWSTR url, DWORD flags, LPCWSTR targetFrame, LPCWSTR headers,
                          LPVOID postData, DWORD postLength)
{
    m_host.Navigate2(url, flags, targetFrame, headers, postData, postLength);
}

OVUtils::CUniqueComPtr<IDispatch> CHtmlView::GetHtmlDocument() const
{
    return m_host.Document();
}

BOOL CHtmlView::PreTranslateMessage(MSG* message)
{
    return message != nullptr && m_host.TranslateAccelerator(*message);
}

void CHtmlView::OnBeforeNavigate2(LPCWSTR, DWORD, LPCWSTR, const std::vector<BYTE>&, LPCWSTR, BOOL*)
{
}

void CHtmlView::OnProgressChange(long, long)
{
}

void CHtmlView::OnDocumentComplete(LPCWSTR)
{
}

void CHtmlView::OnNewWindow2(IDispatch**, BOOL*)
{
}

HRESULT CHtmlView::OnTranslateUrl(DWORD, OLECHAR*, OLECHAR**)
{
    return S_FALSE;
}

HRESULT CHtmlView::OnGetHostInfo(DOCHOSTUIINFO*)
{
    return S_OK;
}

const MessageMap* CHtmlView::GetMessageMap() const
{
    static const MessageMapEntry entries[] = {
        MapMessage(WM_DESTROY, &Handle<&CHtmlView::OnDestroy>),
        MapMessage(WM_NCDESTROY, &Handle<&CHtmlView::OnNcDestroy>),
        MapMessage(WM_SIZE, &Handle<&CHtmlView::OnSize>),
        MapMessage(WM_SETFOCUS, &Handle<&CHtmlView::OnSetFocus>),
        MapMessage(WM_MOUSEACTIVATE, &Handle<&CHtmlView::OnMouseActivate>),
    };
    static const MessageMap map = MakeMessageMap(CWnd::GetMessageMap(), entries);
    return &map;
}

void CHtmlView::PostNcDestroy()
{
    delete this;
}

void CHtmlView::OnDestroy()
{
    m_host.Destroy();
    Default();
}

void CHtmlView::OnNcDestroy()
{
    m_host.Destroy();
    Default();
}

void CHtmlView::OnSize(UINT, int width, int height)
{
    Default();
    const RECT area = {0, 0, width, height};
    m_host.SetRect(area);
}

void CHtmlView::OnSetFocus()
{
    Default();
    m_host.UiActivate();
}

LRESULT CHtmlView::OnMouseActivate(WPARAM, LPARAM)
{
    const LRESULT result = Default();
    if (result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT)
        return result;
    if (!HasFocusWithin(m_hWnd))
        ::SetFocus(m_hWnd);
    return result;
}

void CHtmlView::OnBrowserEvent(DISPID event, DISPPARAMS& parameters)
{
    // The control called in: no error of a handler may travel back into it.
    try
    {
        RouteBrowserEvent(event, parameters);
    }
    catch (const std::exception&)
    {
    }
}

void CHtmlView::RouteBrowserEvent(DISPID event, DISPPARAMS& parameters)
{
    CBrowserEventArguments arguments(parameters);
    switch (event)
    {
    case DISPID_BEFORENAVIGATE2:
        RouteBeforeNavigate2(parameters);
        break;
    case DISPID_PROGRESSCHANGE:
        OnProgressChange(arguments.Long(kProgress), arguments.Long(kProgressMax));
        break;
    case DISPID_DOCUMENTCOMPLETE:
        OnDocumentComplete(arguments.Text(kDocumentCompleteUrl).c_str());
        break;
    case DISPID_NEWWINDOW2:
        RouteNewWindow2(parameters);
        break;
    default:
        break;
    }
}

void CHtmlView::RouteBeforeNavigate2(DISPPARAMS& parameters)
{
    CBrowserEventArguments arguments(parameters);
    VARIANT_BOOL* cancelArgument = arguments.BoolReference(kNavigateCancel);
    BOOL cancel = cancelArgument != nullptr && *cancelArgument != VARIANT_FALSE;
    const std::wstring url = arguments.Text(kNavigateUrl);
    const std::wstring targetFrame = arguments.Text(kNavigateTargetFrame);
    const std::wstring headers = arguments.Text(kNavigateHeaders);
    OnBeforeNavigate2(url.c_str(), static_cast<DWORD>(arguments.Long(kNavigateFlags)),
                      targetFrame.c_str(), arguments.Bytes(kNavigatePostData), headers.c_str(),
                      &cancel);
    // The view may be gone by now: only the control's own argument is touched.
    if (cancelArgument != nullptr)
        *cancelArgument = cancel ? VARIANT_TRUE : VARIANT_FALSE;
}

void CHtmlView::RouteNewWindow2(DISPPARAMS& parameters)
{
    CBrowserEventArguments arguments(parameters);
    VARIANT_BOOL* cancelArgument = arguments.BoolReference(kNewWindowCancel);
    BOOL cancel = cancelArgument != nullptr && *cancelArgument != VARIANT_FALSE;
    IDispatch* unused = nullptr;
    IDispatch** newDispatch = arguments.DispatchReference(kNewWindowDispatch);
    OnNewWindow2(newDispatch != nullptr ? newDispatch : &unused, &cancel);
    if (cancelArgument != nullptr)
        *cancelArgument = cancel ? VARIANT_TRUE : VARIANT_FALSE;
}

HRESULT CHtmlView::OnHostTranslateUrl(DWORD translation, OLECHAR* urlIn, OLECHAR** urlOut)
{
    try
    {
        return OnTranslateUrl(translation, urlIn, urlOut);
    }
    catch (const std::exception&)
    {
        return S_FALSE;
    }
}

HRESULT CHtmlView::OnHostGetHostInfo(DOCHOSTUIINFO* info)
{
    return OnGetHostInfo(info);
}
