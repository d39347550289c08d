#pragma once
// An owned GDI font; deleted with the object.
#include <windows.h>

class CFont
{
public:
    CFont() = default;
    ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    BOOL CreateFontIndirect(const LOGFONTW* font);
    // Height in tenths of a point, for the screen.
    BOOL CreatePointFont(int pointSizeTenths, LPCWSTR faceName);
    BOOL Attach(HFONT font);
    HFONT Detach();
    BOOL DeleteObject();
    HFONT GetSafeHandle() const { return m_hObject; }
    operator HFONT() const { return m_hObject; }

    HFONT m_hObject = nullptr;
};
