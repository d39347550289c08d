#include "DataExchange.h"

#include "FrameworkExceptions.h"
#include "Window.h"

void DDX_Control(CDataExchange* exchange, int id, CWnd& control)
{
    if (control.m_hWnd != nullptr)
    {
        return;
    }
    HWND item = ::GetDlgItem(exchange->m_pDlgWnd->m_hWnd, id);
    if (item == nullptr || !control.SubclassWindow(item))
    {
        AfxThrowNotSupportedException();
    }
}
