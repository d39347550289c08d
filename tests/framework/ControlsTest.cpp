// Controls, image lists and fonts.
#include "Controls.h"
#include "Font.h"
#include "ImageList.h"
#include "fixtures/FrameworkFixtureIds.h"

#include <gtest/gtest.h>

namespace
{

class CParentWindow : public CWnd
{
public:
    CParentWindow()
    {
        const RECT rect = {0, 0, 300, 200};
        CreateEx(0, nullptr, L"parent", WS_OVERLAPPEDWINDOW, rect, nullptr, 0);
    }
    ~CParentWindow() override { DestroyWindow(); }
};

} // namespace

TEST(Controls, StaticIconAndProgressRangeWorkThroughTheControlsMessages)
{
    CParentWindow parent;
    CStatic icon;
    const RECT rect = {0, 0, 32, 32};
    ASSERT_TRUE(icon.CreateEx(0, L"STATIC", L"", WS_CHILD | SS_ICON, rect, &parent, 1));
    HICON application = LoadIconW(nullptr, IDI_APPLICATION);
    EXPECT_EQ(icon.SetIcon(application), nullptr);
    EXPECT_EQ(icon.GetIcon(), application);

    CProgressCtrl progress;
    ASSERT_TRUE(progress.CreateEx(0, PROGRESS_CLASSW, L"", WS_CHILD, rect, &parent, 2));
    progress.SetRange32(0, 9900);
    int lower = -1;
    int upper = -1;
    progress.GetRange(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 9900);
    EXPECT_EQ(progress.SetPos(4900), 0);
    EXPECT_EQ(progress.SetPos(9900), 4900);
    progress.SetRange(0, 100);
    progress.GetRange(lower, upper);
    EXPECT_EQ(upper, 100);
}

TEST(ImageList, CutsABitmapStripOfTheResourceModuleIntoFramesAndIcons)
{
    CImageList images;
    ASSERT_TRUE(images.Create(IDB_FIXTURE_STRIP, 22, 1, RGB(255, 255, 255)));
    EXPECT_EQ(images.GetImageCount(), 3);
    int width = 0;
    int height = 0;
    ImageList_GetIconSize(images, &width, &height);
    EXPECT_EQ(width, 22);
    EXPECT_EQ(height, 22);
    HICON frame = images.ExtractIcon(2);
    ASSERT_NE(frame, nullptr);
    ICONINFO info = {};
    EXPECT_TRUE(GetIconInfo(frame, &info));
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(frame);
    EXPECT_EQ(images.ExtractIcon(3), nullptr);
    EXPECT_TRUE(images.DeleteImageList());
    EXPECT_EQ(images.GetSafeHandle(), nullptr);
    EXPECT_EQ(images.GetImageCount(), 0);

    CImageList missing;
    EXPECT_FALSE(missing.Create(9999, 22, 1, RGB(255, 255, 255)));
}

TEST(Font, OwnsItsFontUntilDeletedOrDetached)
{
    HFONT handle = nullptr;
    {
        CFont font;
        ASSERT_TRUE(font.CreatePointFont(80, L"MS Shell Dlg"));
        handle = font;
        EXPECT_EQ(GetObjectType(handle), static_cast<DWORD>(OBJ_FONT));
    }
    EXPECT_EQ(GetObjectType(handle), 0u);

    CFont kept;
    LOGFONTW description = {};
    description.lfHeight = -12;
    ASSERT_TRUE(kept.CreateFontIndirect(&description));
    HFONT detached = kept.Detach();
    EXPECT_FALSE(kept.DeleteObject());
    EXPECT_EQ(GetObjectType(detached), static_cast<DWORD>(OBJ_FONT));
    DeleteObject(detached);
}
