#include "OVDialog.h"

#include "ModuleState.h"
#include "Owners.h"
#include "RightToLeftTemplate.h"
#include "ShutdownHelper.h"
#include "SxSConfig.h"
#include "UIHelper.h"
#include "resource.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace OVMfcUi
{

const CRuntimeClass COVDialog::s_runtimeClass = {"COVDialog", &CDialog::s_runtimeClass};

namespace
{

// The error codes of the library: failures of facility 0x3E8, and success.
struct ErrorText
{
    int code;
    UINT stringId;
};

constexpr ErrorText kErrorTexts[] = {
    {static_cast<int>(0x83E8FFFE), IDS_ERROR_FFFE},
    {static_cast<int>(0x83E8FFFD), IDS_ERROR_FFFD},
    {static_cast<int>(0x83E8FFFC), IDS_ERROR_FFFC},
    {static_cast<int>(0x83E8FFFB), IDS_ERROR_FFFB},
    {static_cast<int>(0x83E8FFFA), IDS_ERROR_FFFA},
    {static_cast<int>(0x83E8FFF9), IDS_ERROR_FFF9},
    {0, IDS_ERROR_NONE},
    {static_cast<int>(0x83E8FFF8), IDS_ERROR_FFF8},
};

constexpr LANGID kPseudoStringsPlainLanguage = 0x0409;
constexpr LANGID kNeutralDefaultLanguage = MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT);
constexpr DWORD kSystemTextFlags =
    FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER;
// Room for "0x" and eight hexadecimal digits, and then some.
constexpr size_t kCodeTextUnits = 32;
constexpr UINT kStringsPerBlock = 16;
constexpr UINT kFlashEverything = FLASHW_ALL | FLASHW_TIMERNOFG;
constexpr int kShutdownResult = 101;

// The suite's shutdown message, registered once per process; 0 until a registration succeeds,
// and 0 matches no message. Every window thread reads it, and a later construction may still
// write it: atomic, and relaxed, as the number is all that is shared.
std::atomic<UINT> g_shutdownMessage{0};

UINT ShutdownMessageId()
{
    return g_shutdownMessage.load(std::memory_order_relaxed);
}

// A string of the block in exactly that language: found only when it lies inside the block
// and is not empty.
bool FindStringInLanguage(HINSTANCE module, UINT stringId, LANGID language, std::wstring& text)
{
    HRSRC found = ::FindResourceExW(module, RT_STRING,
                                    MAKEINTRESOURCEW(stringId / kStringsPerBlock + 1), language);
    HGLOBAL loaded = found != nullptr ? ::LoadResource(module, found) : nullptr;
    const WCHAR* units =
        loaded != nullptr ? static_cast<const WCHAR*>(::LockResource(loaded)) : nullptr;
    if (units == nullptr)
        return false;
    const size_t count = ::SizeofResource(module, found) / sizeof(WCHAR);
    size_t position = 0;
    for (UINT skip = 0; skip < stringId % kStringsPerBlock && position < count; ++skip)
        position += 1 + units[position];
    if (position >= count || units[position] == 0 || position + 1 + units[position] > count)
        return false;
    text.assign(units + position + 1, units[position]);
    return true;
}

// FormatMessageW's text of the code in the language; false with the call's error.
bool FormatSystemText(DWORD code, LANGID language, std::wstring& text, DWORD& error)
{
    OVUtils::CUniqueLocal<wchar_t> buffer;
    const DWORD length = ::FormatMessageW(kSystemTextFlags, nullptr, code, language,
                                          reinterpret_cast<LPWSTR>(buffer.Put()), 0, nullptr);
    if (length == 0 || buffer.Get() == nullptr)
    {
        error = ::GetLastError();
        return false;
    }
    text.assign(buffer.Get(), length);
    return true;
}

// A zero-filled global copy of the bytes; null when there is no memory for it.
HGLOBAL CopyToGlobalMemory(const void* bytes, size_t size)
{
    HGLOBAL copy = ::GlobalAlloc(GMEM_ZEROINIT, size);
    if (copy != nullptr)
        memcpy(copy, bytes, size);
    return copy;
}

} // namespace

COVDialog::COVDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent)
{
    for (const ErrorText& entry : kErrorTexts)
        m_errorTable.emplace(entry.code, entry.stringId);
    OVUtils::CUIHelper::GetUIFlags(m_testing, m_usePseudoStrings, m_language);
    if (ShutdownMessageId() == 0)
    {
        g_shutdownMessage.store(
            OVUtils::CShutdownHelper::GetWmShutdownMessage(OVUtils::CSxSConfig::GetModelName()),
            std::memory_order_relaxed);
    }
}

COVDialog::~COVDialog() = default;

const MessageMap* COVDialog::GetMessageMap() const
{
    static const MessageMapEntry entries[] = {
        MapRegisteredMessage(&ShutdownMessageId, &Handle<&COVDialog::HandleShutdownMessage>),
    };
    static const MessageMap map = MakeMessageMap(CDialog::GetMessageMap(), entries);
    return &map;
}

LRESULT COVDialog::HandleShutdownMessage(WPARAM wParam, LPARAM lParam)
{
    return OnShutdownMessage(wParam, lParam);
}

bool COVDialog::IsRightToLeft() const
{
    return IsRightToLeftLanguage(m_language);
}

void COVDialog::LoadDialogString(UINT stringId, CString& text) const
{
    CModuleStateGuard guard(AfxGetStaticModuleState());
    std::wstring found;
    if (!FindStringInLanguage(AfxGetResourceHandle(), stringId, m_language, found))
    {
        text.Format(L"Unknown String ID: %d", static_cast<int>(stringId));
        return;
    }
    text = found;
    if (!m_usePseudoStrings)
        return;
    if (m_language == kPseudoStringsPlainLanguage)
        MakePseudoString(text);
    else
        text = CString(L"! ") + text + L" !";
}

void COVDialog::MakePseudoString(CString& text)
{
    const int frame = std::max(((4 * text.GetLength()) / 10 + 1) / 2, 1);
    const CString underscores(L'_', frame);
    text = CString(L"!") + underscores + L" " + text + L" " + underscores + L"!";
}

void COVDialog::SetDlgItemString(UINT stringId, int controlId, CString& text)
{
    LoadDialogString(stringId, text);
    SetDlgItemText(controlId, text);
}

bool COVDialog::GetErrorText(int code, std::wstring& text, va_list arguments)
{
    text.clear();
    auto entry = m_errorTable.find(code);
    if (entry != m_errorTable.end())
    {
        CString loaded;
        LoadDialogString(entry->second, loaded);
        // A null argument list: on this platform va_list is a plain pointer.
        if (arguments != nullptr)
        {
            CString formatted;
            formatted.FormatV(loaded, arguments);
            loaded = formatted;
        }
        text = loaded.Str();
    }
    else
    {
        GetSystemErrorText(static_cast<DWORD>(code), text, m_language);
    }
    if (text.empty())
    {
        CString fallback;
        fallback.Format(IDS_ERROR_UNKNOWN_CODE, static_cast<unsigned>(code));
        text = fallback.Str();
    }
    return !text.empty();
}

void COVDialog::GetSystemErrorText(DWORD code, std::wstring& text, LANGID language)
{
    if (language == 0)
        language = ::GetUserDefaultUILanguage();
    std::wstring found;
    DWORD error = ERROR_SUCCESS;
    if (!FormatSystemText(code, language, found, error))
    {
        if (error != ERROR_RESOURCE_LANG_NOT_FOUND)
            return;
        if (!FormatSystemText(code, kNeutralDefaultLanguage, found, error))
        {
            wchar_t codeText[kCodeTextUnits] = {};
            _snwprintf(codeText, kCodeTextUnits - 1, L"0x%X", code);
            found = codeText;
        }
    }
    text = found.substr(0, found.find_first_of(L"\r\n"));
}

bool COVDialog::SetProgress(double, int, va_list)
{
    return true;
}

int COVDialog::ShowMessageBox(LPCWSTR text, LPCWSTR caption, UINT type)
{
    if (IsRightToLeft())
        type |= MB_RTLREADING | MB_RIGHT;
    return MessageBox(text, caption, type);
}

void COVDialog::InitControls()
{
}

LRESULT COVDialog::OnShutdownMessage(WPARAM, LPARAM)
{
    if (!m_acceptShutdown)
        return 0;
    EndDialog(kShutdownResult);
    return ::GetCurrentProcessId();
}

HICON COVDialog::LoadDialogIcon(WORD iconId)
{
    return ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(iconId));
}

HGLOBAL COVDialog::CopyDialogTemplate(LPCWSTR templateName)
{
    if (templateName == nullptr)
        return nullptr;
    HINSTANCE module = AfxGetResourceHandle();
    HRSRC found = ::FindResourceW(module, templateName, RT_DIALOG);
    HGLOBAL loaded = found != nullptr ? ::LoadResource(module, found) : nullptr;
    const void* resource = loaded != nullptr ? ::LockResource(loaded) : nullptr;
    const DWORD size = found != nullptr ? ::SizeofResource(module, found) : 0;
    if (resource == nullptr || size == 0)
        return nullptr;
    return CopyToGlobalMemory(resource, size);
}

BOOL COVDialog::CreateIndirect(LPCDLGTEMPLATE dialogTemplate, CWnd* parent, void* dialogInit)
{
    if (!IsRightToLeft() || dialogTemplate == nullptr)
        return CDialog::CreateIndirect(dialogTemplate, parent, dialogInit);
    const std::vector<DWORD> laidOut = CopyWithRightToLeftLayout(dialogTemplate);
    return CDialog::CreateIndirect(reinterpret_cast<LPCDLGTEMPLATE>(laidOut.data()), parent,
                                   dialogInit);
}

INT_PTR COVDialog::DoModal()
{
    return IsRightToLeft() ? DoModalRightToLeft() : CDialog::DoModal();
}

LPCDLGTEMPLATE COVDialog::TemplateToRun(OVUtils::CUniqueGlobal<void>& namedCopy) const
{
    if (m_lpDialogTemplate != nullptr)
        return m_lpDialogTemplate;
    if (m_lpszTemplateName != nullptr)
    {
        namedCopy.Reset(CopyDialogTemplate(m_lpszTemplateName));
        if (namedCopy.Get() != nullptr)
            return static_cast<LPCDLGTEMPLATE>(namedCopy.Get());
    }
    if (m_hDialogTemplate == nullptr)
        return nullptr;
    return static_cast<LPCDLGTEMPLATE>(::LockResource(m_hDialogTemplate));
}

// Hands the framework's run the laid-out template and puts the dialog's own three back on every
// way out, an exception from the run included, before the laid-out copy is freed.
class COVDialog::CTemplateSwap
{
public:
    CTemplateSwap(COVDialog& dialog, LPCDLGTEMPLATE laidOut)
        : m_dialog(dialog), m_name(dialog.m_lpszTemplateName), m_handle(dialog.m_hDialogTemplate),
          m_template(dialog.m_lpDialogTemplate)
    {
        dialog.m_lpszTemplateName = nullptr;
        dialog.m_hDialogTemplate = nullptr;
        dialog.m_lpDialogTemplate = laidOut;
    }
    ~CTemplateSwap()
    {
        m_dialog.m_lpszTemplateName = m_name;
        m_dialog.m_hDialogTemplate = m_handle;
        m_dialog.m_lpDialogTemplate = m_template;
    }
    CTemplateSwap(const CTemplateSwap&) = delete;
    CTemplateSwap& operator=(const CTemplateSwap&) = delete;

private:
    COVDialog& m_dialog;
    LPCWSTR m_name;
    HGLOBAL m_handle;
    LPCDLGTEMPLATE m_template;
};

INT_PTR COVDialog::DoModalRightToLeft()
{
    OVUtils::CUniqueGlobal<void> namedCopy;
    LPCDLGTEMPLATE dialogTemplate = TemplateToRun(namedCopy);
    if (dialogTemplate == nullptr)
        return -1;
    const std::vector<DWORD> laidOut = CopyWithRightToLeftLayout(dialogTemplate);
    const CTemplateSwap swap(*this, reinterpret_cast<LPCDLGTEMPLATE>(laidOut.data()));
    return CDialog::DoModal();
}

BOOL COVDialog::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    InitControls();
    FLASHWINFO flash = {sizeof flash, m_hWnd, kFlashEverything, 0, 0};
    ::FlashWindowEx(&flash);
    return result;
}

void COVDialog::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    for (CFont& font : m_fonts)
    {
        if (font.GetSafeHandle() != nullptr)
            font.DeleteObject();
    }
}

} // namespace OVMfcUi
