#include "BrowserTestSupport.h"

#include <exdisp.h>

namespace ZvTest
{

void PumpPending()
{
    const int rounds = 20;
    for (int round = 0; round < rounds; ++round)
    {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(5);
    }
}

int CountChildWindows(HWND parent)
{
    int count = 0;
    EnumChildWindows(
        parent,
        [](HWND, LPARAM counter) -> BOOL
        {
            ++*reinterpret_cast<int*>(counter);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

RECT WindowRectIn(HWND window, HWND parent)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

} // namespace ZvTest

namespace ZvTest
{

FailingBrowserClass::FailingBrowserClass()
{
    if (FAILED(CoRegisterClassObject(CLSID_WebBrowser, this, CLSCTX_INPROC_SERVER,
                                     REGCLS_MULTIPLEUSE, &m_cookie)))
        m_cookie = 0;
}

FailingBrowserClass::~FailingBrowserClass()
{
    if (m_cookie != 0)
        CoRevokeClassObject(m_cookie);
}

STDMETHODIMP FailingBrowserClass::QueryInterface(REFIID iid, void** object)
{
    *object = nullptr;
    if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IClassFactory))
        return E_NOINTERFACE;
    *object = static_cast<IClassFactory*>(this);
    return S_OK;
}

STDMETHODIMP FailingBrowserClass::CreateInstance(IUnknown*, REFIID, void** object)
{
    *object = nullptr;
    return E_OUTOFMEMORY;
}

} // namespace ZvTest
