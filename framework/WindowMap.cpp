#include "WindowMap.h"

#include "ThreadState.h"
#include "Window.h"

CWindowMap::~CWindowMap()
{
    DeleteTemporaries();
}

CWnd* CWindowMap::FindPermanent(HWND window) const
{
    const auto found = m_permanent.find(window);
    return found != m_permanent.end() ? found->second : nullptr;
}

CWnd* CWindowMap::FromHandle(HWND window)
{
    if (window == nullptr)
    {
        return nullptr;
    }
    if (CWnd* permanent = FindPermanent(window))
    {
        return permanent;
    }
    std::unique_ptr<CWnd>& temporary = m_temporary[window];
    if (!temporary)
    {
        temporary = std::make_unique<CWnd>();
        temporary->m_hWnd = window;
    }
    return temporary.get();
}

void CWindowMap::AddPermanent(HWND window, CWnd* object)
{
    m_permanent[window] = object;
}

void CWindowMap::RemovePermanent(HWND window)
{
    m_permanent.erase(window);
}

void CWindowMap::DeleteTemporaries()
{
    for (auto& [window, object] : m_temporary)
    {
        // A temporary object never owns its window.
        object->m_hWnd = nullptr;
    }
    m_temporary.clear();
}

CWindowMap& CWindowMap::Current()
{
    CThreadState& state = CurrentThreadState();
    if (state.windowMap == nullptr)
    {
        state.windowMap = new CWindowMap;
    }
    return *state.windowMap;
}
