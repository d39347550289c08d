#include "ImportPatch.h"

#include <cstring>

namespace ZvTest
{
namespace
{

template <typename T> T* At(HMODULE module, DWORD offset)
{
    return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + offset);
}

void** FindImportSlot(HMODULE module, const char* library, const char* function)
{
    auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module);
    auto nt = At<const IMAGE_NT_HEADERS>(module, dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0)
        return nullptr;
    for (auto entry = At<const IMAGE_IMPORT_DESCRIPTOR>(module, imports.VirtualAddress);
         entry->Name != 0; ++entry)
    {
        if (lstrcmpiA(At<const char>(module, entry->Name), library) != 0)
            continue;
        auto names = At<const IMAGE_THUNK_DATA>(module, entry->OriginalFirstThunk);
        auto slots = At<IMAGE_THUNK_DATA>(module, entry->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots)
        {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            auto byName =
                At<const IMAGE_IMPORT_BY_NAME>(module, static_cast<DWORD>(names->u1.AddressOfData));
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0)
                return reinterpret_cast<void**>(&slots->u1.Function);
        }
    }
    return nullptr;
}

void WriteSlot(void** slot, void* value)
{
    DWORD protection = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
    *slot = value;
    VirtualProtect(slot, sizeof *slot, protection, &protection);
}

} // namespace

ImportPatch::ImportPatch(HMODULE module, const char* library, const char* function,
                         void* replacement)
    : m_slot(FindImportSlot(module, library, function))
{
    if (m_slot == nullptr)
        return;
    m_original = *m_slot;
    WriteSlot(m_slot, replacement);
}

ImportPatch::~ImportPatch()
{
    if (m_slot != nullptr)
        WriteSlot(m_slot, m_original);
}

} // namespace ZvTest
