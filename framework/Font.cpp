#include "Font.h"

#include <cwchar>

CFont::~CFont()
{
    DeleteObject();
}

BOOL CFont::CreateFontIndirect(const LOGFONTW* font)
{
    DeleteObject();
    m_hObject = ::CreateFontIndirectW(font);
    return m_hObject != nullptr;
}

BOOL CFont::CreatePointFont(int pointSizeTenths, LPCWSTR faceName)
{
    LOGFONTW font = {};
    font.lfCharSet = DEFAULT_CHARSET;
    HDC screen = ::GetDC(nullptr);
    // Tenths of a point to pixels of the screen, negative for a character height.
    font.lfHeight = -::MulDiv(pointSizeTenths, ::GetDeviceCaps(screen, LOGPIXELSY), 720);
    ::ReleaseDC(nullptr, screen);
    if (faceName != nullptr)
    {
        wcsncpy(font.lfFaceName, faceName, LF_FACESIZE - 1);
    }
    return CreateFontIndirect(&font);
}

BOOL CFont::Attach(HFONT font)
{
    if (font == nullptr)
    {
        return FALSE;
    }
    DeleteObject();
    m_hObject = font;
    return TRUE;
}

HFONT CFont::Detach()
{
    HFONT font = m_hObject;
    m_hObject = nullptr;
    return font;
}

BOOL CFont::DeleteObject()
{
    if (m_hObject == nullptr)
    {
        return FALSE;
    }
    const BOOL deleted = ::DeleteObject(m_hObject);
    m_hObject = nullptr;
    return deleted;
}
