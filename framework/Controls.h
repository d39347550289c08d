#pragma once
// Thin window objects for the standard controls the dialogs bind.
#include "Window.h"

class CStatic : public CWnd
{
public:
    static const CRuntimeClass s_runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &s_runtimeClass; }

    // The previous icon; the control does not own either.
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
    HBITMAP SetBitmap(HBITMAP bitmap);
};

class CButton : public CWnd
{
public:
    static const CRuntimeClass s_runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &s_runtimeClass; }

    int GetCheck() const;
    void SetCheck(int state);
};

class CProgressCtrl : public CWnd
{
public:
    static const CRuntimeClass s_runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &s_runtimeClass; }

    // 16-bit range (PBM_SETRANGE).
    void SetRange(short lower, short upper);
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    // The previous position.
    int SetPos(int position);
    int GetPos() const;
    int OffsetPos(int offset);
    int SetStep(int step);
    int StepIt();
};
