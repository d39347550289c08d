// The base dialog: its language, pseudo strings, right-to-left layout, error texts, start and
// shutdown answer, run for real as modal dialogs on the progress window's template.
#include "ImportPatch.h"
#include "MfcUiTestSupport.h"
#include "ShutdownHelper.h"
#include "SxSConfig.h"
#include "TestSupport.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using MfcUiTest::CTestDialog;
using MfcUiTest::CUITestingSwitches;
using OVMfcUi::COVDialog;

// Runs COVDialog through CTestDialog objects built on the progress window's template. Tests set
// the opened members (language, template members, error table) first, then call DoModal or a
// modeless creation, and judge the live window from the whenShown step or the members once the run
// is over. Where a test uses CUITestingSwitches, they are made before the dialog. System functions
// are replaced through ImportPatch by functions that leave what they saw in globals, so these
// tests depend on running one after another. The last tests start a separate probe program to
// follow the registered shutdown message.
constexpr LANGID kEnglish = 0x0409;
constexpr LANGID kGerman = 0x0407;

// What the call leaves in the CString is all that gets compared, so for an id without a text the
// tests see the placeholder text, not a failure.
std::wstring DialogString(const COVDialog& dialog, UINT id)
{
    CString text;
    dialog.LoadDialogString(id, text);
    return text.Str();
}

TEST(PseudoStrings, FrameGrowsWithTheTextLength)
{
    // Six characters get one underscore on each side and nineteen get four. An empty text still
    // gets one on each side, with the two separating spaces meeting in the middle.
    const struct
    {
        const wchar_t* text;
        const wchar_t* framed;
    } cases[] = {
        {L"Cancel", L"!_ Cancel _!"},
        {L"Twenty characters!!", L"!____ Twenty characters!! ____!"},
        {L"", L"!_  _!"},
    };
    for (const auto& testCase : cases)
    {
        CString text(testCase.text);
        COVDialog::MakePseudoString(text);
        EXPECT_EQ(text.Str(), testCase.framed);
    }
}

TEST(PseudoStrings, EnglishGetsTheFrameAndOtherLanguagesTheMarks)
{
    {
        // The inner block takes the English switches away before the German ones are set, so their
        // removal cannot fall on the second pair.
        CUITestingSwitches switches(true, kEnglish);
        CTestDialog dialog(IDD_PROGRESS);
        EXPECT_EQ(DialogString(dialog, IDS_PROGRESS_CANCEL), L"!_ Cancel _!");
    }
    // "Abbrechen" has nine characters and would get at least one underscore by the frame's rule,
    // so bare marks show that the frame is not used for German.
    CUITestingSwitches switches(true, kGerman);
    CTestDialog dialog(IDD_PROGRESS);
    EXPECT_EQ(DialogString(dialog, IDS_PROGRESS_CANCEL), L"! Abbrechen !");
}

TEST(DialogStrings, MissingAndEmptyStringsNameTheirIdUndecorated)
{
    // Pseudo strings are on, so a placeholder that went through the decoration would come back
    // framed and fail the comparison.
    CUITestingSwitches switches(true, kEnglish);
    CTestDialog dialog(IDD_PROGRESS);
    // 9999 has no block; 515 lies in the block of the progress texts with a length of 0.
    EXPECT_EQ(DialogString(dialog, 9999), L"Unknown String ID: 9999");
    // String resources are stored in blocks of 16, so 515 lies in the block for 512 to 527.
    // Finding the block is therefore not enough: an entry of length 0 has to count as no string.
    EXPECT_EQ(DialogString(dialog, 515), L"Unknown String ID: 515");
}

TEST(DialogStrings, ComeInTheDialogsLanguage)
{
    // The low ten bits of a LANGID are the primary language. 0x0C07 has 0x07 there, as 0x0407 has,
    // so it resolves to German; 0x0C0A goes to 0x040A in the same way. 0x0804 is kept as asked,
    // and 0x0436, with no texts of its own here, ends at English.
    const struct
    {
        LANGID asked;
        LANGID resolved;
        const wchar_t* cancel;
    } cases[] = {
        {kGerman, kGerman, L"Abbrechen"}, {0x0C07, kGerman, L"Abbrechen"},
        {0x0C0A, 0x040A, L"Cancelar"},    {0x0804, 0x0804, L"取消"},
        {0x0436, kEnglish, L"Cancel"},
    };
    for (const auto& testCase : cases)
    {
        // The number is written in decimal: a failure for 0x0407 reads "language 1031".
        SCOPED_TRACE("language " + std::to_string(testCase.asked));
        CUITestingSwitches switches(false, testCase.asked);
        CTestDialog dialog(IDD_PROGRESS);
        EXPECT_EQ(dialog.GetLanguage(), testCase.resolved);
        EXPECT_EQ(DialogString(dialog, IDS_PROGRESS_CANCEL), testCase.cancel);
    }
}

// What the modal run showed.
struct ShownDialog
{
    INT_PTR result = 0;
    // Stays false when the step never ran, which tells a left-to-right window from no window at
    // all.
    bool visible = false;
    bool rightToLeft = false;
};

// The step stored in the dialog refers to the local result, so it serves this one DoModal. A later
// run needs its own step or another call of this function.
ShownDialog RunShown(CTestDialog& dialog)
{
    ShownDialog shown;
    dialog.whenShown = [&](CTestDialog& running)
    {
        shown.visible = IsWindowVisible(running.m_hWnd) != FALSE;
        // Read from the live window during the run, because the handle is of no use once DoModal
        // has returned.
        shown.rightToLeft = (GetWindowLongW(running.m_hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
    };
    shown.result = dialog.DoModal();
    return shown;
}

TEST(RightToLeft, ArabicAndHebrewInAnySublanguageAreLaidOutFromTheRight)
{
    // 0x0C01 shares the primary language 0x01 with 0x0401 and must be treated alike, while 0x0804
    // has 0x04 in the same bits. Persian, 0x0429, is expected to run from the left here.
    const struct
    {
        LANGID language;
        bool rightToLeft;
    } cases[] = {
        {0x0401, true},   {0x0C01, true},  {0x040D, true},  {kEnglish, false},
        {kGerman, false}, {0x041F, false}, {0x0804, false}, {0x0429, false},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE("language " + std::to_string(testCase.language));
        CTestDialog dialog(IDD_PROGRESS);
        // Set on the finished object, so the layout has to follow the member's value at the time
        // of the run, not the one the constructor found.
        dialog.m_language = testCase.language;
        EXPECT_EQ(dialog.IsRightToLeft(), testCase.rightToLeft);
        ShownDialog shown = RunShown(dialog);
        EXPECT_EQ(shown.result, IDOK);
        EXPECT_TRUE(shown.visible);
        EXPECT_EQ(shown.rightToLeft, testCase.rightToLeft);
    }
}

// Copies the bytes as they stand in the loaded module. A second call after a run therefore shows
// whether anything wrote into the resource. The id must name a dialog template of this program.
std::vector<BYTE> TemplateResource(UINT id)
{
    HMODULE program = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(id), RT_DIALOG);
    const BYTE* bytes = static_cast<const BYTE*>(LockResource(LoadResource(program, found)));
    return std::vector<BYTE>(bytes, bytes + SizeofResource(program, found));
}

DWORD ExtendedStyleOf(const void* dialogTemplate)
{
    DWORD exStyle = 0;
    // In an extended template two words and the help id come first, 2 + 2 + 4 = 8 bytes, and then
    // the extended style. A classic template has it at offset 4, so this helper is not for those.
    // memcpy makes no demand on the alignment.
    memcpy(&exStyle, static_cast<const BYTE*>(dialogTemplate) + 8, sizeof exStyle);
    return exStyle;
}

TEST(RightToLeft, ModalRunLaysOutACopyOfTheResourceAndLeavesTheResourceAlone)
{
    const std::vector<BYTE> before = TemplateResource(IDD_PROGRESS);
    CTestDialog dialog(IDD_PROGRESS);
    dialog.m_language = 0x0401;
    ShownDialog shown = RunShown(dialog);
    EXPECT_EQ(shown.result, IDOK);
    EXPECT_TRUE(shown.rightToLeft);
    // A layout flag written into the resource itself would outlast this dialog and mirror later
    // ones made from the same template.
    EXPECT_EQ(TemplateResource(IDD_PROGRESS), before);
}

TEST(RightToLeft, ModalRunFromATemplateHandleLaysOutACopyAndLeavesTheResourceAlone)
{
    HMODULE program = GetModuleHandleW(nullptr);
    HGLOBAL handle =
        LoadResource(program, FindResourceW(program, MAKEINTRESOURCEW(IDD_PROGRESS), RT_DIALOG));
    ASSERT_NE(handle, nullptr);
    const std::vector<BYTE> before = TemplateResource(IDD_PROGRESS);
    CTestDialog dialog(IDD_PROGRESS);
    dialog.m_language = 0x040D;
    // With the name cleared, the handle is the one source of the template left to the run.
    dialog.m_lpszTemplateName = nullptr;
    dialog.m_hDialogTemplate = handle;
    ShownDialog shown = RunShown(dialog);
    EXPECT_EQ(shown.result, IDOK);
    EXPECT_TRUE(shown.rightToLeft);
    EXPECT_EQ(TemplateResource(IDD_PROGRESS), before);
    EXPECT_EQ(dialog.m_hDialogTemplate, handle) << "the template members are put back";
    EXPECT_EQ(dialog.m_lpszTemplateName, nullptr);
}

TEST(RightToLeft, ModalRunFromATemplateInMemoryLaysOutACopyAndLeavesTheCallersAlone)
{
    const std::vector<BYTE> resource = TemplateResource(IDD_PROGRESS);
    // Rounds up to whole DWORDs, so 10 bytes would take 3 of them, and gives the template the
    // DWORD alignment that Windows asks for. The spare bytes stay zero.
    std::vector<DWORD> callers((resource.size() + 3) / 4);
    memcpy(callers.data(), resource.data(), resource.size());
    const std::vector<DWORD> before = callers;
    CTestDialog dialog(IDD_PROGRESS);
    dialog.m_language = 0x0401;
    // The name given to the constructor stays in place beside this pointer, unlike in the test
    // with a handle.
    dialog.m_lpDialogTemplate = reinterpret_cast<LPCDLGTEMPLATE>(callers.data());
    ShownDialog shown = RunShown(dialog);
    EXPECT_TRUE(shown.rightToLeft);
    EXPECT_EQ(callers, before);
    EXPECT_EQ(dialog.m_lpDialogTemplate, reinterpret_cast<LPCDLGTEMPLATE>(callers.data()))
        << "the template members are put back";
}

TEST(RightToLeft, AnExceptionFromTheModalRunStillPutsTheTemplateBack)
{
    CTestDialog dialog(IDD_PROGRESS);
    dialog.m_language = 0x0401;
    // The shown-timer's first tick comes through the loop's pre-translation.
    dialog.throwOnMessage = WM_TIMER;
    // The exception passes through the run while the template members point at the copy, so
    // putting them back must not depend on a normal return.
    EXPECT_THROW(dialog.DoModal(), std::runtime_error);
    // Asserted: a run from a template left behind would read the freed copy.
    ASSERT_EQ(dialog.m_lpszTemplateName, MAKEINTRESOURCEW(IDD_PROGRESS));
    ASSERT_EQ(dialog.m_hDialogTemplate, nullptr);
    ASSERT_EQ(dialog.m_lpDialogTemplate, nullptr);
    // Without this the second run would throw at its own timer tick as well.
    dialog.throwOnMessage = 0;
    ShownDialog again = RunShown(dialog);
    EXPECT_EQ(again.result, IDOK);
    EXPECT_TRUE(again.rightToLeft);
}

TEST(RightToLeft, ModalRunWithoutATemplateAnswersMinusOne)
{
    CTestDialog missing(IDD_PROGRESS);
    // The right-to-left language sends the run through the copying of the template, which has to
    // cope with there being nothing to copy.
    missing.m_language = 0x0401;
    missing.m_lpszTemplateName = MAKEINTRESOURCEW(1);
    EXPECT_EQ(missing.DoModal(), -1);

    CTestDialog none(IDD_PROGRESS);
    none.m_language = 0x0401;
    // Neither name, handle nor memory is set now. The answer has to be the same -1 as for a name
    // that no resource bears.
    none.m_lpszTemplateName = nullptr;
    EXPECT_EQ(none.DoModal(), -1);
}

TEST(RightToLeft, ModelessCreationFromTheResourceLeavesItAloneForLaterDialogs)
{
    const std::vector<BYTE> before = TemplateResource(IDD_PROGRESS);
    {
        CTestDialog arabic(IDD_PROGRESS);
        arabic.m_language = 0x0401;
        ASSERT_TRUE(arabic.Create(IDD_PROGRESS));
        // The style has to be read before DestroyWindow, which ends the handle.
        EXPECT_NE(GetWindowLongW(arabic.m_hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL, 0);
        arabic.DestroyWindow();
    }
    EXPECT_EQ(TemplateResource(IDD_PROGRESS), before);
    // A second check by behaviour instead of bytes: a flag left in the resource would show in this
    // English window.
    CTestDialog english(IDD_PROGRESS);
    english.m_language = kEnglish;
    EXPECT_FALSE(RunShown(english).rightToLeft);
}

TEST(RightToLeft, ModelessCreationLaysOutACopyOfTheCallersTemplate)
{
    const std::vector<BYTE> resource = TemplateResource(IDD_PROGRESS);
    std::vector<DWORD> callers((resource.size() + 3) / 4);
    memcpy(callers.data(), resource.data(), resource.size());
    CTestDialog dialog(IDD_PROGRESS);
    dialog.m_language = 0x0C01;
    ASSERT_TRUE(dialog.CreateIndirect(reinterpret_cast<LPCDLGTEMPLATE>(callers.data()), nullptr));
    EXPECT_NE(GetWindowLongW(dialog.m_hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL, 0);
    // The caller's buffer started as a copy of the resource, so equal extended styles mean that
    // the layout flag went elsewhere.
    EXPECT_EQ(ExtendedStyleOf(callers.data()), ExtendedStyleOf(resource.data()));
    dialog.DestroyWindow();
}

// A classic template (not the extended form) keeps its extended style right after the style.
struct ClassicTemplate
{
    DLGTEMPLATE header;
    // These words follow the header directly. Zero in each means no menu, the default dialog class
    // and an empty title. No font data follows, as the style used below lacks DS_SETFONT.
    WORD menu;
    WORD windowClass;
    WORD title;
};

TEST(RightToLeft, ModelessCreationLaysOutAClassicTemplateToo)
{
    ClassicTemplate classic = {
        {WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, 0, 0, 0, 200, 100}, 0, 0, 0};
    CTestDialog dialog(IDD_PROGRESS);
    dialog.m_language = 0x040D;
    ASSERT_TRUE(dialog.CreateIndirect(&classic.header, nullptr));
    EXPECT_NE(GetWindowLongW(dialog.m_hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL, 0);
    // Taking this for an extended template would put the flag 0x00400000 at offset 8, over the
    // item count and x, making x 64. The window's own style and this untouched field together show
    // that the right form was recognised and copied.
    EXPECT_EQ(classic.header.dwExtendedStyle, 0u);
    dialog.DestroyWindow();
}

UINT g_messageBoxType = 0;

// Answers IDOK at once, so no box waits for a click, and keeps the type for the test.
int WINAPI RecordMessageBox(HWND, LPCWSTR, LPCWSTR, UINT type)
{
    g_messageBoxType = type;
    return IDOK;
}

TEST(MessageBoxes, RightToLeftDialogsReadAndAlignFromTheRight)
{
    ZvTest::ImportPatch patch(GetModuleHandleW(nullptr), "user32.dll", "MessageBoxW",
                              reinterpret_cast<void*>(&RecordMessageBox));
    // Without the replacement a real message box would stop the test run until somebody closed it.
    ASSERT_TRUE(patch.Applied());
    // The loop's list needs one element type, hence the LANGID braces around the plain numbers.
    for (LANGID language : {LANGID{0x0401}, LANGID{0x040D}, kEnglish})
    {
        CTestDialog dialog(IDD_PROGRESS);
        dialog.m_language = language;
        EXPECT_EQ(dialog.ShowMessageBox(L"text", L"caption", MB_OK | MB_ICONERROR), IDOK);
        // For English this is 0x10, the error icon alone, as MB_OK is 0. For 0x0401 and 0x040D the
        // reading order and the alignment are added, giving 0x180010.
        const UINT expected =
            MB_OK | MB_ICONERROR | (language == kEnglish ? 0 : MB_RTLREADING | MB_RIGHT);
        EXPECT_EQ(g_messageBoxType, expected) << "language " << language;
    }
}

FLASHWINFO g_flash = {};
int g_flashCalls = 0;

BOOL WINAPI RecordFlash(PFLASHWINFO flash)
{
    // Copied whole, because the caller's structure need not live beyond the call.
    g_flash = *flash;
    ++g_flashCalls;
    return TRUE;
}

TEST(Start, InitialisesControlsAndFlashesUntilTheWindowComesForward)
{
    ZvTest::ImportPatch patch(GetModuleHandleW(nullptr), "user32.dll", "FlashWindowEx",
                              reinterpret_cast<void*>(&RecordFlash));
    ASSERT_TRUE(patch.Applied());
    CTestDialog dialog(IDD_PROGRESS);
    HWND window = nullptr;
    dialog.whenShown = [&](CTestDialog& running) { window = running.m_hWnd; };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.initControlsCalls, 1);
    EXPECT_EQ(g_flashCalls, 1);
    // The size on a 64-bit build: 4 bytes and 4 of padding, 8 for the handle, three fields of 4
    // and again 4 of padding.
    EXPECT_EQ(g_flash.cbSize, 32u);
    EXPECT_EQ(g_flash.hwnd, window);
    EXPECT_EQ(g_flash.dwFlags, static_cast<DWORD>(FLASHW_ALL | FLASHW_TIMERNOFG));
    // No count is needed, as FLASHW_TIMERNOFG flashes until the window is in the foreground. A
    // timeout of 0 takes the cursor's blink rate.
    EXPECT_EQ(g_flash.uCount, 0u);
    EXPECT_EQ(g_flash.dwTimeout, 0u);
}

TEST(Start, FontsTheDialogHeldGoWithItsWindow)
{
    CTestDialog dialog(IDD_PROGRESS);
    ASSERT_TRUE(dialog.m_fonts[1].CreatePointFont(90, L"Tahoma"));
    // Kept apart from the CFont, which no longer knows the handle after the run. GetObjectType
    // answering 0 for it then proves that the font was deleted and not merely let go.
    HFONT font = dialog.m_fonts[1].GetSafeHandle();
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_fonts[1].GetSafeHandle(), nullptr);
    EXPECT_EQ(GetObjectType(font), 0u);
}

// Built from the model name in the configuration, which sender and dialog must share to arrive at
// the same message number.
UINT ShutdownMessage()
{
    return OVUtils::CShutdownHelper::GetWmShutdownMessage(OVUtils::CSxSConfig::GetModelName());
}

TEST(Shutdown, TheDialogsAnswerNoughtAndStay)
{
    CTestDialog dialog(IDD_PROGRESS);
    // Starts at a value other than the expected 0, so a step that never ran cannot pass for a
    // refusal. The step runs on the window's own thread, where SendMessageW calls the window
    // procedure directly.
    LRESULT answer = -1;
    dialog.whenShown = [&](CTestDialog& running)
    { answer = SendMessageW(running.m_hWnd, ShutdownMessage(), 0, 0); };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(dialog.shutdownCalls, 1);
}

TEST(Shutdown, ADialogThatAcceptsEndsAndAnswersItsProcess)
{
    CTestDialog dialog(IDD_PROGRESS);
    dialog.m_acceptShutdown = true;
    LRESULT answer = 0;
    dialog.whenShown = [&](CTestDialog& running)
    { answer = SendMessageW(running.m_hWnd, ShutdownMessage(), 0, 0); };
    // Differs from the IDOK with which the test dialog ends by itself, so the shutdown message
    // ended this run.
    EXPECT_EQ(dialog.DoModal(), 101);
    EXPECT_EQ(answer, static_cast<LRESULT>(GetCurrentProcessId()));
}

std::wstring ErrorText(COVDialog& dialog, int code)
{
    // Filled beforehand to show that the text is replaced and not appended to.
    std::wstring text = L"left over";
    EXPECT_TRUE(dialog.GetErrorText(code, text, nullptr));
    return text;
}

// The list is started and ended here; GetErrorText merely reads from it in between.
std::wstring ErrorTextWithArguments(COVDialog& dialog, int code, ...)
{
    va_list arguments;
    va_start(arguments, code);
    std::wstring text;
    dialog.GetErrorText(code, text, arguments);
    va_end(arguments);
    return text;
}

TEST(ErrorTexts, LibraryCodesHaveTheirOwnTextsInTheDialogsLanguage)
{
    CUITestingSwitches switches(false, kGerman);
    CTestDialog dialog(IDD_PROGRESS);
    EXPECT_EQ(ErrorText(dialog, 0), L"Der Vorgang wurde erfolgreich abgeschlossen.");
    const struct
    {
        // Unsigned, because 0x83E8FFFE is beyond a signed int. The cast gives the negative value
        // that a caller holding the code in an int passes.
        unsigned code;
        UINT stringId;
    } table[] = {
        {0x83E8FFFE, IDS_ERROR_FFFE}, {0x83E8FFFD, IDS_ERROR_FFFD}, {0x83E8FFFC, IDS_ERROR_FFFC},
        {0x83E8FFFB, IDS_ERROR_FFFB}, {0x83E8FFFA, IDS_ERROR_FFFA}, {0x83E8FFF9, IDS_ERROR_FFF9},
        {0x83E8FFF8, IDS_ERROR_FFF8},
    };
    for (const auto& entry : table)
    {
        EXPECT_EQ(ErrorText(dialog, static_cast<int>(entry.code)),
                  DialogString(dialog, entry.stringId));
    }
    // The table compares two lookups with each other; this literal catches the case where both go
    // wrong alike.
    EXPECT_EQ(ErrorText(dialog, static_cast<int>(0x83E8FFFD)),
              L"Der Vorgang wurde vom Benutzer abgebrochen.");

    // None of the library's texts has a field; a derived dialog's own entry whose text has one
    // gets the arguments put in.
    constexpr int kCodeWithField = static_cast<int>(0x83E8FFF0);
    // The code picks the text and the argument fills its field: 0x83E8FFF0 finds the entry, but
    // 0xABCD is shown, padded to eight digits.
    dialog.m_errorTable[kCodeWithField] = IDS_ERROR_UNKNOWN_CODE;
    EXPECT_EQ(ErrorTextWithArguments(dialog, kCodeWithField, 0xABCDu),
              L"Unbekannter Fehler (Code 0x0000ABCD).");
}

std::wstring FirstLineOfSystemText(DWORD code, LANGID language)
{
    wchar_t* buffer = nullptr;
    // Inserts are ignored because none are passed. With the allocating flag the buffer argument is
    // the address of a pointer, hence the cast, and the memory is freed with LocalFree.
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                       FORMAT_MESSAGE_ALLOCATE_BUFFER,
                   nullptr, code, language, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    std::wstring text = buffer != nullptr ? buffer : L"";
    LocalFree(buffer);
    // Without a line break the search gives npos and substr keeps the whole text.
    return text.substr(0, text.find_first_of(L"\r\n"));
}

TEST(ErrorTexts, OtherCodesTakeTheSystemsTextCutAtItsLineBreak)
{
    CUITestingSwitches switches(false, kEnglish);
    CTestDialog dialog(IDD_PROGRESS);
    // Asked of the running system, so the test does not depend on the wording of one Windows
    // version.
    const std::wstring expected = FirstLineOfSystemText(ERROR_FILE_NOT_FOUND, kEnglish);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(ErrorText(dialog, ERROR_FILE_NOT_FOUND), expected);
}

TEST(ErrorTexts, ACodeWithoutAnyTextGetsTheFallbackWithTheCode)
{
    CUITestingSwitches switches(false, kEnglish);
    CTestDialog dialog(IDD_PROGRESS);
    // A customer code: the system has no text for it in any language.
    EXPECT_EQ(ErrorText(dialog, 0x20001234), L"Unknown error (code 0x20001234).");
}

// The system's message table as the test scripts it: each call answers the next scripted
// result and records the language it was asked for.
struct ScriptedText
{
    DWORD error; // 0: a text
    const wchar_t* text;
};

// Consumed from the front by the replaced function; both lists are set afresh for each case.
std::vector<ScriptedText> g_script;
std::vector<DWORD> g_askedLanguages;

DWORD WINAPI ScriptedFormatMessage(DWORD, LPCVOID, DWORD, DWORD language, LPWSTR buffer, DWORD,
                                   va_list*)
{
    g_askedLanguages.push_back(language);
    // A call beyond the script fails, but its language is already recorded, so the comparison of
    // the asked languages still reveals it.
    if (g_script.empty())
    {
        SetLastError(ERROR_MR_MID_NOT_FOUND);
        return 0;
    }
    ScriptedText next = g_script.front();
    g_script.erase(g_script.begin());
    if (next.error != 0)
    {
        SetLastError(next.error);
        return 0;
    }
    const size_t length = wcslen(next.text);
    // Allocated with LocalAlloc because the caller frees it with LocalFree. "User" needs (4 + 1) *
    // 2 = 10 bytes, while the returned length leaves out the terminator.
    auto* copy = static_cast<wchar_t*>(LocalAlloc(LMEM_FIXED, (length + 1) * sizeof(wchar_t)));
    wcscpy(copy, next.text);
    *reinterpret_cast<wchar_t**>(buffer) = copy;
    return static_cast<DWORD>(length);
}

TEST(SystemErrorTexts, LanguageFallbacksAsTheSystemAnswers)
{
    ZvTest::ImportPatch patch(GetModuleHandleW(nullptr), "kernel32.dll", "FormatMessageW",
                              reinterpret_cast<void*>(&ScriptedFormatMessage));
    ASSERT_TRUE(patch.Applied());
    // A failure for want of the language leads to one more try with 0x0400, and if that fails too,
    // to the code in hexadecimal: 42 becomes "0x2A". A different failure ends the search after one
    // call and leaves the text alone. Language 0 asks for the user's.
    const struct
    {
        const char* name;
        std::vector<ScriptedText> script;
        LANGID language;
        std::wstring expected;
        std::vector<DWORD> asked;
    } cases[] = {
        {"text in the language",
         {{0, L"First line\r\nsecond line"}},
         kGerman,
         L"First line",
         {kGerman}},
        {"neutral text",
         {{ERROR_RESOURCE_LANG_NOT_FOUND, nullptr}, {0, L"Neutral\n"}},
         0x0401,
         L"Neutral",
         {0x0401, 0x0400}},
        {"no text at all",
         {{ERROR_RESOURCE_LANG_NOT_FOUND, nullptr}, {ERROR_RESOURCE_LANG_NOT_FOUND, nullptr}},
         0x0401,
         L"0x2A",
         {0x0401, 0x0400}},
        {"other failure", {{ERROR_MR_MID_NOT_FOUND, nullptr}}, kGerman, L"kept", {kGerman}},
        {"the user's language", {{0, L"User"}}, 0, L"User", {GetUserDefaultUILanguage()}},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        g_script = testCase.script;
        g_askedLanguages.clear();
        std::wstring text = L"kept";
        COVDialog::GetSystemErrorText(42, text, testCase.language);
        EXPECT_EQ(text, testCase.expected);
        EXPECT_EQ(g_askedLanguages, testCase.asked);
    }
}

TEST(Templates, CopyIsTheResourceInMovableMemoryOfTheCaller)
{
    EXPECT_EQ(COVDialog::CopyDialogTemplate(nullptr), nullptr);
    EXPECT_EQ(COVDialog::CopyDialogTemplate(MAKEINTRESOURCEW(1)), nullptr);
    const std::vector<BYTE> resource = TemplateResource(IDD_PROGRESS);
    HGLOBAL copy = COVDialog::CopyDialogTemplate(MAKEINTRESOURCEW(IDD_PROGRESS));
    ASSERT_NE(copy, nullptr);
    // At least, not exactly: the heap may round a block up.
    EXPECT_GE(GlobalSize(copy), resource.size());
    EXPECT_EQ(memcmp(GlobalLock(copy), resource.data(), resource.size()), 0);
    GlobalUnlock(copy);
    // GlobalFree answers null on success, so the block was the caller's to free.
    EXPECT_EQ(GlobalFree(copy), nullptr);
}

TEST(Icons, LoadFromTheLibrarysOwnResources)
{
    CTestDialog dialog(IDD_PROGRESS);
    EXPECT_NE(dialog.LoadDialogIcon(IDI_QUOREL), nullptr);
    // An unknown id gives null, not some default icon.
    EXPECT_EQ(dialog.LoadDialogIcon(1), nullptr);
}

TEST(RuntimeClasses, NameEachClassAndItsBase)
{
    CTestDialog dialog(IDD_PROGRESS);
    OVMfcUi::CProgressDlg progress;
    OVMfcUi::CMarqueeCtrl marquee;
    // The test's derived class declares no runtime class of its own, so the name is that of its
    // base.
    EXPECT_STREQ(dialog.GetRuntimeClass()->m_lpszClassName, "COVDialog");
    EXPECT_EQ(dialog.GetRuntimeClass()->m_pBaseClass, &CDialog::s_runtimeClass);
    EXPECT_STREQ(progress.GetRuntimeClass()->m_lpszClassName, "CProgressDlg");
    EXPECT_EQ(progress.GetRuntimeClass()->m_pBaseClass, &COVDialog::s_runtimeClass);
    EXPECT_STREQ(marquee.GetRuntimeClass()->m_lpszClassName, "CMarqueeCtrl");
    EXPECT_EQ(marquee.GetRuntimeClass()->m_pBaseClass, &CStatic::s_runtimeClass);
}

} // namespace

namespace
{

const wchar_t kShutdownProbe[] = L"mfcui_shutdown_probe.exe";

// The probe runs from Suite\bin with the configuration in Suite, as a host program would.
std::wstring RunShutdownProbe(const std::wstring& model)
{
    // Has to outlive the probe, which runs from inside this folder.
    ZvTest::TempFolder folder;
    const std::wstring suite = folder.Path() + L"Suite\\";
    const std::wstring bin = suite + L"bin\\";
    // CreateDirectoryW makes one level at a time, so the outer folder comes first.
    CreateDirectoryW(suite.c_str(), nullptr);
    CreateDirectoryW(bin.c_str(), nullptr);
    EXPECT_TRUE(ZvTest::CopyFileTo(ZvTest::BesideProgram(kShutdownProbe), bin + kShutdownProbe));
    // The full path matters: given a bare file name, this function writes to the Windows folder.
    EXPECT_TRUE(WritePrivateProfileStringW(L"DeviceInfo", L"ModelName", model.c_str(),
                                           (suite + L"config.ini").c_str()));
    ZvTest::ProcessResult result =
        ZvTest::RunProcess(bin + kShutdownProbe, std::wstring(kShutdownProbe));
    EXPECT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 0u);
    return result.output;
}

TEST(Shutdown, TheRegisteredMessageReachesTheHandler)
{
    const std::wstring output = RunShutdownProbe(L"Lumavest 3000");
    // The number of a registered message varies between sessions, so the test asks only that it is
    // not 0. The final 1 is the handler's count.
    EXPECT_NE(output.substr(0, 2), L"0 ") << std::string(output.begin(), output.end());
    EXPECT_EQ(output.substr(output.size() - 2), L" 1");
}

// The number stays 0, which is also WM_NULL, so a handler tied to it would answer messages that
// have nothing to do with a shutdown.
TEST(Shutdown, WithoutARegisteredMessageNothingReachesTheHandler)
{
    // A message name of more than 255 characters cannot be registered.
    EXPECT_EQ(RunShutdownProbe(std::wstring(300, L'M')), L"0 0");
}

} // namespace
