#pragma once
// Data exchange between a dialog's members and its controls (UpdateData / DoDataExchange).
#include <windows.h>

class CWnd;

class CDataExchange
{
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog)
    {
    }

    BOOL m_bSaveAndValidate; // TRUE: controls to members
    CWnd* m_pDlgWnd;
};

// Binds (subclasses) the dialog's control to the object the first time; later exchanges leave
// the binding as it is. A missing control raises CNotSupportedException.
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
