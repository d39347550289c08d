#include "HtmlCtrl.h"

const CRuntimeClass CHtmlCtrl::s_runtimeClass = {"CHtmlCtrl", &CHtmlView::s_runtimeClass};

BOOL CHtmlCtrl::CreateOverPlaceholder(UINT id, CWnd* parent)
{
    CWnd* placeholder = parent->GetDlgItem(static_cast<int>(id));
    if (placeholder == nullptr)
        return FALSE;
    RECT rect = {};
    placeholder->GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    ::DestroyWindow(placeholder->m_hWnd);
    return Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, parent, id, nullptr);
}

void CHtmlCtrl::PostNcDestroy()
{
}
