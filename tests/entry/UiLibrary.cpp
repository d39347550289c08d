#include "UiLibrary.h"

#include "TestSupport.h"
#include "resource.h"

namespace ZvEntryTest
{

namespace
{

constexpr wchar_t kLibraryName[] = L"zvquorelUI.dll";
constexpr DWORD kPollMs = 20;

template <class Function> Function Lookup(HMODULE module, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

BOOL CALLBACK CollectProgressWindow(HWND window, LPARAM windows)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == GetCurrentProcessId() && IsWindowVisible(window) &&
        GetDlgItem(window, IDC_PROGRESS_DLG_BAR) != nullptr)
        reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

} // namespace

UiLibrary::UiLibrary() : m_module(LoadLibraryW(ZvTest::BesideProgram(kLibraryName).c_str()))
{
    if (m_module == nullptr)
        return;
    m_create = Lookup<CreateUIInstanceFunction>(m_module, kCreateUIInstanceName);
    m_destroy = Lookup<DestroyUIInstanceFunction>(m_module, kDestroyUIInstanceName);
}

UiLibrary::~UiLibrary()
{
    Unload();
}

void UiLibrary::Unload()
{
    if (m_module != nullptr)
        FreeLibrary(m_module);
    m_module = nullptr;
    m_create = nullptr;
    m_destroy = nullptr;
}

OVBusinessLogic::IUISide* UiLibrary::Create(OVBusinessLogic::IEXESide* exeSide) const
{
    return m_create(exeSide);
}

void UiLibrary::Destroy(OVBusinessLogic::IUISide* uiSide) const
{
    m_destroy(uiSide);
}

bool SetProgress(OVBusinessLogic::IUISide& uiSide, double percentage, int flag, ...)
{
    va_list arguments;
    va_start(arguments, flag);
    const bool notCancelled = uiSide.SetProgressV(percentage, flag, arguments);
    va_end(arguments);
    return notCancelled;
}

std::vector<HWND> ProgressWindows()
{
    std::vector<HWND> windows;
    EnumWindows(&CollectProgressWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

bool WaitForProgressWindows(size_t count, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    while (ProgressWindows().size() != count)
    {
        if (GetTickCount() - start > timeoutMs)
            return false;
        Sleep(kPollMs);
    }
    return true;
}

} // namespace ZvEntryTest
