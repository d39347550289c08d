#include "MfcUiTestSupport.h"

#include "TestSupport.h"

#include <stdexcept>

namespace MfcUiTest
{

namespace
{

const wchar_t kUITestingKey[] = L"SOFTWARE\\ZV\\OV\\UITesting";
constexpr UINT_PTR kShownTimer = 1;
constexpr UINT kShownTimerMilliseconds = 10;
constexpr DWORD kWaitMilliseconds = 10000;
constexpr DWORD kPollMilliseconds = 10;

} // namespace

CUITestingSwitches::CUITestingSwitches(bool usePseudoStrings, LANGID language)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kUITestingKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return;
    ZvTest::SetRegistryNumber(key, L"On", 1);
    ZvTest::SetRegistryNumber(key, L"UsePseudoStrings", usePseudoStrings ? 1 : 0);
    ZvTest::SetRegistryNumber(key, L"LangID", language);
    RegCloseKey(key);
}

CUITestingSwitches::~CUITestingSwitches()
{
    Remove();
}

void CUITestingSwitches::Remove()
{
    ZvTest::DeleteRegistryTree(HKEY_CURRENT_USER, kUITestingKey);
}

CTestDialog::CTestDialog(UINT templateId) : COVDialog(templateId, nullptr)
{
}

const MessageMap* CTestDialog::GetMessageMap() const
{
    static const MessageMapEntry entries[] = {
        MapMessage(WM_TIMER, &Handle<&CTestDialog::OnTimer>),
    };
    static const MessageMap map = MakeMessageMap(COVDialog::GetMessageMap(), entries);
    return &map;
}

BOOL CTestDialog::OnInitDialog()
{
    const BOOL result = COVDialog::OnInitDialog();
    ::SetTimer(m_hWnd, kShownTimer, kShownTimerMilliseconds, nullptr);
    return result;
}

BOOL CTestDialog::PreTranslateMessage(MSG* message)
{
    if (throwOnMessage != 0 && message->message == throwOnMessage)
        throw std::runtime_error("pre-translation failed");
    return COVDialog::PreTranslateMessage(message);
}

void CTestDialog::InitControls()
{
    ++initControlsCalls;
}

LRESULT CTestDialog::OnShutdownMessage(WPARAM wParam, LPARAM lParam)
{
    ++shutdownCalls;
    return COVDialog::OnShutdownMessage(wParam, lParam);
}

LRESULT CTestDialog::OnTimer(WPARAM, LPARAM)
{
    // A timer that fell due before the loop first went idle comes before the window shows.
    if (!::IsWindowVisible(m_hWnd))
        return 0;
    ::KillTimer(m_hWnd, kShownTimer);
    if (whenShown)
        whenShown(*this);
    EndDialog(IDOK);
    return 0;
}

bool CTestProgressDlg::Update(double percentage, int flag, ...)
{
    va_list arguments;
    va_start(arguments, flag);
    const bool result = SetProgress(percentage, flag, arguments);
    va_end(arguments);
    return result;
}

bool WaitUntil(const std::function<bool()>& condition)
{
    const DWORD start = GetTickCount();
    while (!condition())
    {
        if (GetTickCount() - start > kWaitMilliseconds)
            return false;
        Sleep(kPollMilliseconds);
    }
    return true;
}

HWND WaitUntilShown(const CTestProgressDlg& dialog)
{
    HWND shown = nullptr;
    WaitUntil(
        [&]
        {
            HWND window = dialog.Window();
            if (window != nullptr && IsWindowVisible(window))
                shown = window;
            return shown != nullptr;
        });
    return shown;
}

std::wstring WindowText(HWND window)
{
    wchar_t text[512] = {};
    GetWindowTextW(window, text, static_cast<int>(std::size(text)));
    return text;
}

std::wstring ItemText(HWND dialog, int id)
{
    return WindowText(GetDlgItem(dialog, id));
}

RECT ItemRect(HWND dialog, int id)
{
    RECT rect = {};
    GetWindowRect(GetDlgItem(dialog, id), &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

} // namespace MfcUiTest
