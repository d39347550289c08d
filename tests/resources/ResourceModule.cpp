#include "ResourceModule.h"

#include "TestSupport.h"

namespace ZvResourceTest
{

CResourceModule::CResourceModule(const std::wstring& path)
    : m_module(LoadLibraryExW(path.c_str(), nullptr,
                              LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE))
{
}

CResourceModule::~CResourceModule()
{
    if (m_module != nullptr)
        FreeLibrary(m_module);
}

namespace
{

std::vector<BYTE> ResourceBytes(HMODULE module, HRSRC found)
{
    if (found == nullptr)
        return {};
    HGLOBAL loaded = LoadResource(module, found);
    const BYTE* data = static_cast<const BYTE*>(LockResource(loaded));
    DWORD size = SizeofResource(module, found);
    if (data == nullptr)
        return {};
    return std::vector<BYTE>(data, data + size);
}

BOOL CALLBACK CollectLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR context)
{
    reinterpret_cast<std::set<LANGID>*>(context)->insert(language);
    return TRUE;
}

} // namespace

std::vector<BYTE> CResourceModule::Find(const wchar_t* type, const wchar_t* name,
                                        LANGID language) const
{
    return ResourceBytes(m_module, FindResourceExW(m_module, type, name, language));
}

std::vector<BYTE> CResourceModule::Find(const wchar_t* type, const wchar_t* name) const
{
    return ResourceBytes(m_module, FindResourceW(m_module, name, type));
}

std::set<LANGID> CResourceModule::Languages(const wchar_t* type, const wchar_t* name) const
{
    std::set<LANGID> languages;
    EnumResourceLanguagesW(m_module, type, name, CollectLanguage,
                           reinterpret_cast<LONG_PTR>(&languages));
    return languages;
}

const CResourceModule& Library()
{
    static const CResourceModule library(ZvTest::BesideProgram(L"zvquorelUI.dll"));
    return library;
}

bool FindString(const CResourceModule& module, UINT id, LANGID language, std::wstring& text)
{
    // A block holds 16 strings, each a length in UTF-16 units followed by the units.
    constexpr UINT kStringsPerBlock = 16;
    std::vector<BYTE> block =
        module.Find(RT_STRING, MAKEINTRESOURCEW(id / kStringsPerBlock + 1), language);
    size_t units = block.size() / sizeof(WCHAR);
    const WCHAR* data = reinterpret_cast<const WCHAR*>(block.data());
    size_t position = 0;
    for (UINT skip = 0; skip < id % kStringsPerBlock && position < units; ++skip)
        position += 1 + data[position];
    if (position >= units || data[position] == 0 || position + 1 + data[position] > units)
        return false;
    text.assign(data + position + 1, data[position]);
    return true;
}

} // namespace ZvResourceTest
