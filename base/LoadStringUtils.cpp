#include "LoadStringUtils.h"

#include <algorithm>

namespace StringRes
{
namespace
{

const UINT StringsPerBlock = 16;
// Block numbers are 16-bit resource names: a larger one would be cut to name a small block.
const UINT LastBlockNumber = 0xFFFF;

struct StringEntry
{
    const wchar_t* units = nullptr;
    WORD length = 0;
};

UINT BlockNumber(UINT id)
{
    return id / StringsPerBlock + 1;
}

const wchar_t* BlockName(UINT id)
{
    return MAKEINTRESOURCEW(BlockNumber(id));
}

// Each entry of a block is its length in UTF-16 code units followed by that many units.
StringEntry FindEntry(HMODULE module, HRSRC block, UINT id)
{
    HGLOBAL loaded = block ? LoadResource(module, block) : nullptr;
    const WORD* units = loaded ? static_cast<const WORD*>(LockResource(loaded)) : nullptr;
    if (units == nullptr)
        return {};
    const WORD* end = units + SizeofResource(module, block) / sizeof(WORD);
    for (UINT index = 0; units < end; ++index)
    {
        const WORD length = *units++;
        if (length > end - units)
            return {};
        if (index == id % StringsPerBlock)
            return {reinterpret_cast<const wchar_t*>(units), length};
        units += length;
    }
    return {};
}

// The library's only resource module is the module that holds this code.
HMODULE OwnModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&OwnModule), &module);
    return module;
}

} // namespace

bool CLoadStringUtils::LoadString(UINT id, std::wstring& text) const
{
    if (BlockNumber(id) > LastBlockNumber)
        return false;
    HMODULE module = OwnModule();
    if (module == nullptr)
        return false;
    // The neutral language leaves the choice to the loader: the thread's, then the user's.
    HRSRC neutral = FindResourceExW(module, RT_STRING, BlockName(id), LANG_NEUTRAL);
    if (FindEntry(module, neutral, id).length == 0)
        return false;
    const StringEntry entry =
        FindEntry(module, FindResourceW(module, BlockName(id), RT_STRING), id);
    if (entry.length == 0)
        return false;
    text.assign(entry.units, std::find(entry.units, entry.units + entry.length, L'\0'));
    return true;
}

} // namespace StringRes
