#include "BrowserFloor.h"

#include "resource.h"

#include <exdisp.h>
#include <ole2.h>
#include <oleauto.h>

#include <string>

namespace
{

// The message the dialog posts itself once its set-up is done.
constexpr UINT kSetUpDoneMessage = WM_USER + 22;
constexpr int kBrowserCount = 2;

// The least an in-place site must answer for the WebBrowser control.
class MinimalSite final : public IOleClientSite, public IOleInPlaceSite, public IOleInPlaceFrame
{
public:
    explicit MinimalSite(HWND window) : m_window(window) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        if (iid == IID_IUnknown || iid == IID_IOleClientSite)
            *object = static_cast<IOleClientSite*>(this);
        else if (iid == IID_IOleInPlaceSite || iid == IID_IOleWindow)
            *object = static_cast<IOleInPlaceSite*>(this);
        else if (iid == IID_IOleInPlaceFrame || iid == IID_IOleInPlaceUIWindow)
            *object = static_cast<IOleInPlaceFrame*>(this);
        else
        {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        return S_OK;
    }
    // Lives on the stack of the dialog run, longer than the controls.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    // IOleClientSite
    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP GetContainer(IOleContainer** container) override
    {
        *container = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IOleWindow
    STDMETHODIMP GetWindow(HWND* window) override
    {
        *window = m_window;
        return S_OK;
    }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IOleInPlaceSite
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnUIActivate() override { return S_OK; }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                  LPRECT position, LPRECT clip,
                                  LPOLEINPLACEFRAMEINFO frameInfo) override
    {
        *frame = static_cast<IOleInPlaceFrame*>(this);
        *document = nullptr;
        GetClientRect(m_window, position);
        *clip = *position;
        frameInfo->fMDIApp = FALSE;
        frameInfo->hwndFrame = m_window;
        frameInfo->haccel = nullptr;
        frameInfo->cAccelEntries = 0;
        return S_OK;
    }
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
    STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP OnPosRectChange(LPCRECT) override { return S_OK; }

    // IOleInPlaceUIWindow and IOleInPlaceFrame
    STDMETHODIMP GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return S_OK; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    STDMETHODIMP RemoveMenus(HMENU) override { return S_OK; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
    STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

private:
    HWND m_window;
};

struct FloorRun
{
    HMODULE resourceModule = nullptr;
    LARGE_INTEGER start = {};
    LARGE_INTEGER done = {};
    bool failed = false;
    MinimalSite* site = nullptr;
    IWebBrowser2* browsers[kBrowserCount] = {};
};

bool EmbedBrowser(FloorRun& run, int index, HWND window)
{
    IOleObject* object = nullptr;
    if (FAILED(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                reinterpret_cast<void**>(&object))))
        return false;
    object->SetClientSite(run.site);
    RECT area = {};
    GetClientRect(window, &area);
    const HRESULT activated =
        object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, run.site, 0, window, &area);
    object->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void**>(&run.browsers[index]));
    object->Release();
    return SUCCEEDED(activated) && run.browsers[index] != nullptr;
}

void Navigate(IWebBrowser2& browser, HMODULE module)
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    const std::wstring url =
        L"res://" + std::wstring(path) + L"/" + std::to_wstring(IDR_HTML_INVITATION);
    VARIANT address;
    VariantInit(&address);
    address.vt = VT_BSTR;
    address.bstrVal = SysAllocString(url.c_str());
    VARIANT empty;
    VariantInit(&empty);
    browser.Navigate2(&address, &empty, &empty, &empty, &empty);
    VariantClear(&address);
}

void Unembed(IWebBrowser2*& browser)
{
    if (browser == nullptr)
        return;
    IOleObject* object = nullptr;
    if (SUCCEEDED(browser->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&object))))
    {
        object->Close(OLECLOSE_NOSAVE);
        object->SetClientSite(nullptr);
        object->Release();
    }
    browser->Release();
    browser = nullptr;
}

INT_PTR CALLBACK FloorDialogProc(HWND window, UINT message, WPARAM, LPARAM lParam)
{
    auto* run = reinterpret_cast<FloorRun*>(GetWindowLongPtrW(window, DWLP_USER));
    switch (message)
    {
    case WM_INITDIALOG:
    {
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        run = reinterpret_cast<FloorRun*>(lParam);
        run->site = new MinimalSite(window);
        for (int index = 0; index < kBrowserCount; ++index)
            run->failed |= !EmbedBrowser(*run, index, window);
        if (run->browsers[0] != nullptr)
            Navigate(*run->browsers[0], run->resourceModule);
        PostMessageW(window, kSetUpDoneMessage, 0, 0);
        return TRUE;
    }
    case kSetUpDoneMessage:
        QueryPerformanceCounter(&run->done);
        for (IWebBrowser2*& browser : run->browsers)
            Unembed(browser);
        EndDialog(window, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

double RunBrowserFloor(HMODULE resourceModule)
{
    FloorRun run;
    run.resourceModule = resourceModule;
    LARGE_INTEGER frequency = {};
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&run.start);
    const INT_PTR result =
        DialogBoxParamW(resourceModule, MAKEINTRESOURCEW(IDD_QUOREL_DIALOG), nullptr,
                        &FloorDialogProc, reinterpret_cast<LPARAM>(&run));
    delete run.site;
    if (result == -1 || run.failed)
        return -1.0;
    return 1e6 * static_cast<double>(run.done.QuadPart - run.start.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}
