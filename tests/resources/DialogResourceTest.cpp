#include "DialogTemplateReader.h"
#include "ResourceModule.h"
#include "TestSupport.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{

using ZvResourceTest::DialogItem;
using ZvResourceTest::DialogTemplate;
using ZvResourceTest::Library;

constexpr LANGID kEnglish = 0x0409;
constexpr LANGID kArabic = 0x0401;
constexpr LANGID kHebrew = 0x040D;

DialogTemplate ReadTemplate(WORD id, LANGID language)
{
    DialogTemplate dialog;
    EXPECT_TRUE(ZvResourceTest::ReadDialogTemplate(
        Library().Find(RT_DIALOG, MAKEINTRESOURCEW(id), language), dialog))
        << "template " << id << " in language " << language;
    return dialog;
}

struct ExpectedItem
{
    const wchar_t* className;
    DWORD id;
    short x, y, cx, cy;
    DWORD style;
    DWORD exStyle;
    WORD imageId; // 0: the item's text is empty
};

// clang-format off
constexpr ExpectedItem kRegistrationItems[] = {
    {L"static",            IDC_BROWSER_PLACEHOLDER,  76,  49,  68, 14, 0x40020000, 0x00, 0},
    {L"msctls_progress32", IDC_PROGRESS_BAR,        429, 303,  80,  9, 0x40800000, 0x00, 0},
    {L"static",            IDC_STATUS_TEXT,           4, 303, 230,  8, 0x40020000, 0x20, 0},
    {L"static",            IDC_BOTTOM_BAND,           0, 300, 533, 14, 0x4000000E, 0x00,
     IDB_BOTTOM_BAND},
};
// clang-format on

void ExpectItem(const DialogItem& item, const ExpectedItem& expected)
{
    SCOPED_TRACE("control " + std::to_string(expected.id));
    EXPECT_EQ(item.className, expected.className);
    EXPECT_EQ(item.id, expected.id);
    EXPECT_EQ(item.x, expected.x);
    EXPECT_EQ(item.y, expected.y);
    EXPECT_EQ(item.cx, expected.cx);
    EXPECT_EQ(item.cy, expected.cy);
    EXPECT_EQ(item.style, expected.style) << std::hex << item.style;
    EXPECT_EQ(item.exStyle, expected.exStyle) << std::hex << item.exStyle;
    EXPECT_EQ(item.helpId, 0u);
    EXPECT_EQ(item.extraBytes, 0);
    if (expected.imageId == 0)
    {
        EXPECT_TRUE(!item.title.present || (!item.title.isOrdinal && item.title.name.empty()));
    }
    else
    {
        EXPECT_TRUE(item.title.present && item.title.isOrdinal);
        EXPECT_EQ(item.title.ordinal, expected.imageId);
    }
}

void ExpectShellFont(const DialogTemplate& dialog, WORD weight)
{
    EXPECT_EQ(dialog.pointSize, 8);
    EXPECT_EQ(dialog.weight, weight);
    EXPECT_EQ(dialog.italic, 0);
    EXPECT_EQ(dialog.charset, 1);
    EXPECT_EQ(dialog.typeface, L"MS Shell Dlg");
}

// The registration dialog and the page dialog inside it: one size, at the origin, with neither
// a menu nor a window class of their own.
void ExpectPaneFrame(const DialogTemplate& dialog)
{
    EXPECT_EQ(dialog.x, 0);
    EXPECT_EQ(dialog.y, 0);
    EXPECT_EQ(dialog.cx, 516);
    EXPECT_EQ(dialog.cy, 314);
    EXPECT_FALSE(dialog.menu.present);
    EXPECT_FALSE(dialog.windowClass.present);
}

TEST(RegistrationDialogTemplate, ExistsInEnglishArabicAndHebrewOnly)
{
    EXPECT_EQ(Library().Languages(RT_DIALOG, MAKEINTRESOURCEW(IDD_QUOREL_DIALOG)),
              (std::set<LANGID>{kArabic, kEnglish, kHebrew}));
}

TEST(RegistrationDialogTemplate, EachLanguageHoldsTheDialogAndItsFourControls)
{
    const struct
    {
        LANGID language;
        DWORD exStyle;
    } cases[] = {
        {kEnglish, WS_EX_APPWINDOW},
        {kArabic, WS_EX_APPWINDOW | WS_EX_LAYOUTRTL},
        {kHebrew, WS_EX_APPWINDOW | WS_EX_LAYOUTRTL},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE("language " + std::to_string(testCase.language));
        DialogTemplate dialog = ReadTemplate(IDD_QUOREL_DIALOG, testCase.language);
        EXPECT_EQ(dialog.style, 0x90CA00CCu);
        EXPECT_EQ(dialog.exStyle, testCase.exStyle);
        EXPECT_EQ(dialog.helpId, 0u);
        ExpectPaneFrame(dialog);
        EXPECT_EQ(dialog.title, L"Quorel");
        ExpectShellFont(dialog, 0);
        ASSERT_EQ(dialog.items.size(), std::size(kRegistrationItems));
        for (size_t index = 0; index < dialog.items.size(); ++index)
            ExpectItem(dialog.items[index], kRegistrationItems[index]);
    }
}

TEST(PageDialogTemplate, IsABareChildInEnglishOnly)
{
    EXPECT_EQ(Library().Languages(RT_DIALOG, MAKEINTRESOURCEW(IDD_REMINDER)),
              std::set<LANGID>{kEnglish});
    DialogTemplate dialog = ReadTemplate(IDD_REMINDER, kEnglish);
    EXPECT_EQ(dialog.style, 0x42080848u);
    EXPECT_EQ(dialog.exStyle, 0u);
    ExpectPaneFrame(dialog);
    EXPECT_EQ(dialog.title, L"");
    ExpectShellFont(dialog, FW_NORMAL);
    EXPECT_TRUE(dialog.items.empty());
}

TEST(ProgressDialogTemplate, HoldsTheFiveControlsTheWindowBinds)
{
    DialogTemplate dialog;
    ASSERT_TRUE(ZvResourceTest::ReadDialogTemplate(
        Library().Find(RT_DIALOG, MAKEINTRESOURCEW(IDD_PROGRESS)), dialog));
    EXPECT_EQ(dialog.style & (WS_POPUP | WS_CAPTION | WS_SYSMENU),
              static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU));
    EXPECT_EQ(dialog.style & WS_VISIBLE, 0u) << "shown by the modal run once it is set up";
    EXPECT_FALSE(dialog.title.empty());
    ExpectShellFont(dialog, FW_NORMAL);

    const struct
    {
        DWORD id;
        const wchar_t* className;
    } controls[] = {
        {IDC_PROGRESS_DLG_BAR, L"msctls_progress32"}, {IDC_PROGRESS_DLG_TEXT, L"static"},
        {IDC_PROGRESS_DLG_ANIMATION, L"static"},      {IDC_PROGRESS_DLG_CANCEL, L"button"},
        {IDC_PROGRESS_DLG_PERCENT, L"static"},
    };
    EXPECT_EQ(dialog.items.size(), std::size(controls));
    for (const auto& control : controls)
    {
        SCOPED_TRACE("control " + std::to_string(control.id));
        const DialogItem* item = dialog.Item(control.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->className, control.className);
        EXPECT_EQ(item->style & (WS_CHILD | WS_VISIBLE), static_cast<DWORD>(WS_CHILD | WS_VISIBLE));
        // Every control lies inside the dialog.
        EXPECT_GE(item->x, 0);
        EXPECT_GE(item->y, 0);
        EXPECT_LE(item->x + item->cx, dialog.cx);
        EXPECT_LE(item->y + item->cy, dialog.cy);
    }
    EXPECT_EQ(dialog.Item(IDC_PROGRESS_DLG_ANIMATION)->style & SS_TYPEMASK,
              static_cast<DWORD>(SS_ICON));
    EXPECT_EQ(dialog.Item(IDC_PROGRESS_DLG_CANCEL)->style & BS_TYPEMASK,
              static_cast<DWORD>(BS_PUSHBUTTON));
}

} // namespace

namespace
{

INT_PTR CALLBACK PlainDialogProcedure(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

// The library loaded for real, so the dialog manager can take the templates' images from it.
class CLoadedLibrary
{
public:
    CLoadedLibrary() : m_module(LoadLibraryW(ZvTest::BesideProgram(L"zvquorelUI.dll").c_str())) {}
    ~CLoadedLibrary()
    {
        if (m_module != nullptr)
            FreeLibrary(m_module);
    }
    CLoadedLibrary(const CLoadedLibrary&) = delete;
    CLoadedLibrary& operator=(const CLoadedLibrary&) = delete;

    HMODULE Handle() const { return m_module; }

private:
    HMODULE m_module;
};

// The library's template id in language, made a dialog by the dialog manager.
HWND CreateFromTemplate(const CLoadedLibrary& library, UINT id, LANGID language, HWND parent)
{
    std::vector<BYTE> bytes = Library().Find(RT_DIALOG, MAKEINTRESOURCEW(id), language);
    return CreateDialogIndirectParamW(library.Handle(),
                                      reinterpret_cast<LPCDLGTEMPLATE>(bytes.data()), parent,
                                      PlainDialogProcedure, 0);
}

TEST(RegistrationDialogTemplate, DialogManagerBuildsItWithTheBandBitmapAndThePageDialogInside)
{
    CLoadedLibrary library;
    ASSERT_NE(library.Handle(), nullptr);
    for (LANGID language : {kEnglish, kArabic, kHebrew})
    {
        SCOPED_TRACE("language " + std::to_string(language));
        HWND dialog = CreateFromTemplate(library, IDD_QUOREL_DIALOG, language, nullptr);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ((GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0,
                  language != kEnglish);
        for (int id : {IDC_BROWSER_PLACEHOLDER, IDC_PROGRESS_BAR, IDC_STATUS_TEXT, IDC_BOTTOM_BAND})
        {
            HWND control = GetDlgItem(dialog, id);
            ASSERT_NE(control, nullptr) << "control " << id;
            EXPECT_FALSE(IsWindowVisible(control)) << "control " << id;
        }
        auto band = reinterpret_cast<HBITMAP>(
            SendDlgItemMessageW(dialog, IDC_BOTTOM_BAND, STM_GETIMAGE, IMAGE_BITMAP, 0));
        BITMAP bitmap = {};
        ASSERT_NE(GetObjectW(band, sizeof bitmap, &bitmap), 0);
        EXPECT_EQ(bitmap.bmWidth, 780);
        EXPECT_EQ(bitmap.bmHeight, 22);

        HWND pageDialog = CreateFromTemplate(library, IDD_REMINDER, kEnglish, dialog);
        ASSERT_NE(pageDialog, nullptr);
        EXPECT_EQ(GetParent(pageDialog), dialog);
        DestroyWindow(dialog);
    }
}

} // namespace
