#pragma once
// An owned image list (comctl32); deleted with the object.
#include <windows.h>
#include <commctrl.h>
// ExtractIcon is a name of the shell header too: seen everywhere with the same spelling.
#include <shellapi.h>

class CImageList
{
public:
    CImageList() = default;
    ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // From a bitmap strip of the current resource module: frames of the given width, room to
    // grow by growBy, pixels of the mask colour transparent.
    BOOL Create(UINT bitmapId, int frameWidth, int growBy, COLORREF maskColour);
    BOOL Create(int width, int height, UINT flags, int initial, int growBy);
    int GetImageCount() const;
    // A new icon the caller destroys (DestroyIcon), or null.
    HICON ExtractIcon(int index) const;
    HICON GetIcon(int index, UINT drawFlags = ILD_NORMAL) const;
    BOOL DeleteImageList();
    BOOL Attach(HIMAGELIST list);
    HIMAGELIST Detach();
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }

    HIMAGELIST m_hImageList = nullptr;
};
