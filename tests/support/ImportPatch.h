#pragma once
// Test seam on the platform side: swaps one imported function of a module for a stand-in by
// rewriting the module's import address table, so the code under test is unchanged.
#include <windows.h>

namespace ZvTest
{

class ImportPatch
{
public:
    ImportPatch(HMODULE module, const char* library, const char* function, void* replacement);
    ~ImportPatch();
    ImportPatch(const ImportPatch&) = delete;
    ImportPatch& operator=(const ImportPatch&) = delete;

    bool Applied() const { return m_slot != nullptr; }

private:
    void** m_slot = nullptr;
    void* m_original = nullptr;
};

} // namespace ZvTest
