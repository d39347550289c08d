#pragma once
// zvquorelUI.dll as a host sees it: loaded from beside the test program and reached only through
// its two exports and the interfaces of include/.
#include "QuorelUIExports.h"

#include <windows.h>

#include <cstdarg>
#include <vector>

namespace ZvEntryTest
{

class UiLibrary
{
public:
    UiLibrary();
    ~UiLibrary();
    UiLibrary(const UiLibrary&) = delete;
    UiLibrary& operator=(const UiLibrary&) = delete;

    bool Loaded() const { return m_create != nullptr && m_destroy != nullptr; }
    HMODULE Module() const { return m_module; }
    OVBusinessLogic::IUISide* Create(OVBusinessLogic::IEXESide* exeSide) const;
    void Destroy(OVBusinessLogic::IUISide* uiSide) const;
    // Unloads now; the destructor then does nothing.
    void Unload();

private:
    HMODULE m_module = nullptr;
    CreateUIInstanceFunction m_create = nullptr;
    DestroyUIInstanceFunction m_destroy = nullptr;
};

// SetProgressV with its variable arguments, as a host calls it.
bool SetProgress(OVBusinessLogic::IUISide& uiSide, double percentage, int flag, ...);

// The progress windows of this process that are up: visible top-level windows that hold the
// progress bar.
std::vector<HWND> ProgressWindows();

// Waits until exactly `count` progress windows exist; false after the timeout.
bool WaitForProgressWindows(size_t count, DWORD timeoutMs = 10000);

// A host's own side that is no registration host.
class OtherExeSide : public OVBusinessLogic::IEXESide
{
};

// The registration host's side.
class QuorelExeSide : public Quorel::IQuorelEXESide
{
};

} // namespace ZvEntryTest
