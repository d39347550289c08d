#pragma once
// The calling thread's map from window handles to window objects.
#include <windows.h>

#include <memory>
#include <unordered_map>

class CWnd;

class CWindowMap
{
public:
    CWindowMap() = default;
    ~CWindowMap();
    CWindowMap(const CWindowMap&) = delete;
    CWindowMap& operator=(const CWindowMap&) = delete;

    CWnd* FindPermanent(HWND window) const;
    // The permanent object, else a temporary one made now (kept until DeleteTemporaries).
    CWnd* FromHandle(HWND window);
    void AddPermanent(HWND window, CWnd* object);
    void RemovePermanent(HWND window);
    // Called when the thread's message loop goes idle.
    void DeleteTemporaries();
    size_t TemporaryCount() const { return m_temporary.size(); }

    // The map of the calling thread, made on first use.
    static CWindowMap& Current();

private:
    std::unordered_map<HWND, CWnd*> m_permanent;
    std::unordered_map<HWND, std::unique_ptr<CWnd>> m_temporary;
};
