#include "ImageList.h"

#include "ModuleState.h"

CImageList::~CImageList()
{
    DeleteImageList();
}

BOOL CImageList::Create(UINT bitmapId, int frameWidth, int growBy, COLORREF maskColour)
{
    DeleteImageList();
    m_hImageList = ImageList_LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(bitmapId),
                                        frameWidth, growBy, maskColour, IMAGE_BITMAP, 0);
    return m_hImageList != nullptr;
}

BOOL CImageList::Create(int width, int height, UINT flags, int initial, int growBy)
{
    DeleteImageList();
    m_hImageList = ImageList_Create(width, height, flags, initial, growBy);
    return m_hImageList != nullptr;
}

int CImageList::GetImageCount() const
{
    return m_hImageList != nullptr ? ImageList_GetImageCount(m_hImageList) : 0;
}

HICON CImageList::ExtractIcon(int index) const
{
    return GetIcon(index, ILD_NORMAL);
}

HICON CImageList::GetIcon(int index, UINT drawFlags) const
{
    return m_hImageList != nullptr ? ImageList_GetIcon(m_hImageList, index, drawFlags) : nullptr;
}

BOOL CImageList::DeleteImageList()
{
    if (m_hImageList == nullptr)
    {
        return FALSE;
    }
    const BOOL destroyed = ImageList_Destroy(m_hImageList);
    m_hImageList = nullptr;
    return destroyed;
}

BOOL CImageList::Attach(HIMAGELIST list)
{
    if (list == nullptr)
    {
        return FALSE;
    }
    DeleteImageList();
    m_hImageList = list;
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    HIMAGELIST list = m_hImageList;
    m_hImageList = nullptr;
    return list;
}
