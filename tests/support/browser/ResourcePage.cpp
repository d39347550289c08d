#include "ResourcePage.h"

#include <windows.h>

#include <cwctype>

namespace ZvScriptedBrowser
{

namespace
{

const wchar_t kResourceScheme[] = L"res://";
const size_t kResourceSchemeLength = 6;
const WORD kHtmlType = 23; // RT_HTML

// A module loaded for its resources only, or one the process already had.
class CResourceModule
{
public:
    explicit CResourceModule(const std::wstring& path)
    {
        m_module = GetModuleHandleW(path.c_str());
        // GetModuleHandleW adds no reference, so m_loaded stays false and the destructor leaves
        // the module alone.
        if (m_module != nullptr)
            return;
        // Loading as data maps the file without running any of the module's code.
        m_module = LoadLibraryExW(path.c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        m_loaded = m_module != nullptr;
    }
    ~CResourceModule()
    {
        if (m_loaded)
            FreeLibrary(m_module);
    }
    // A copy would free the same module twice.
    CResourceModule(const CResourceModule&) = delete;
    CResourceModule& operator=(const CResourceModule&) = delete;

    HMODULE Get() const { return m_module; }

private:
    HMODULE m_module = nullptr;
    bool m_loaded = false;
};

// A resource name as FindResourceW takes it: a number, or the text itself.
class CResourceName
{
public:
    explicit CResourceName(const std::wstring& text)
    {
        std::wstring digits = !text.empty() && text[0] == L'#' ? text.substr(1) : text;
        // At most five digits keeps wcstoul far from overflow. "#23" and "23" both become number
        // 23, while "70000" exceeds 0xFFFF and stays text.
        bool numeric = !digits.empty() && digits.size() <= 5;
        for (wchar_t character : digits)
            numeric = numeric && std::iswdigit(character);
        if (numeric && wcstoul(digits.c_str(), nullptr, 10) <= 0xFFFF)
            m_number = static_cast<WORD>(wcstoul(digits.c_str(), nullptr, 10));
        m_text = text;
    }

    // Zero marks a name that is not a number, so "0" is passed as text. The pointer may refer to
    // m_text and is valid only while this object lives.
    const wchar_t* Get() const
    {
        return m_number != 0 ? MAKEINTRESOURCEW(m_number) : m_text.c_str();
    }

private:
    WORD m_number = 0;
    std::wstring m_text;
};

std::wstring Decode(const BYTE* data, DWORD size)
{
    // The two mark bytes are skipped and the rest is counted in 16-bit units, so an odd last byte
    // is dropped.
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xFE)
        return std::wstring(reinterpret_cast<const wchar_t*>(data + 2), (size - 2) / 2);
    if (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF)
    {
        data += 3;
        size -= 3;
    }
    const char* text = reinterpret_cast<const char*>(data);
    // The first call only measures. As the size is passed explicitly, no terminator is counted,
    // and an empty resource gives an empty string.
    int length = MultiByteToWideChar(CP_UTF8, 0, text, static_cast<int>(size), nullptr, 0);
    std::wstring decoded(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, static_cast<int>(size), decoded.data(), length);
    return decoded;
}

std::optional<std::wstring> LoadPage(const std::wstring& modulePath, const wchar_t* type,
                                     const CResourceName& name)
{
    CResourceModule module(modulePath);
    if (module.Get() == nullptr)
        return std::nullopt;
    HRSRC resource = FindResourceW(module.Get(), name.Get(), type);
    HGLOBAL loaded = resource != nullptr ? LoadResource(module.Get(), resource) : nullptr;
    const BYTE* data = static_cast<const BYTE*>(loaded != nullptr ? LockResource(loaded) : nullptr);
    if (data == nullptr)
        return std::nullopt;
    return Decode(data, SizeofResource(module.Get(), resource));
}

} // namespace

bool IsResourceUrl(const std::wstring& url)
{
    // The scheme matches in any case, and at least one character must follow it.
    return url.size() > kResourceSchemeLength &&
           _wcsnicmp(url.c_str(), kResourceScheme, kResourceSchemeLength) == 0;
}

std::optional<std::wstring> LoadResourcePage(const std::wstring& url)
{
    if (!IsResourceUrl(url))
        return std::nullopt;
    std::wstring rest = url.substr(kResourceSchemeLength);
    size_t nameStart = rest.rfind(L'/');
    if (nameStart == std::wstring::npos)
        return std::nullopt;
    CResourceName name(rest.substr(nameStart + 1));
    std::wstring module = rest.substr(0, nameStart);
    if (auto page = LoadPage(module, MAKEINTRESOURCEW(kHtmlType), name))
        return page;
    size_t typeStart = module.rfind(L'/');
    if (typeStart == std::wstring::npos)
        return std::nullopt;
    CResourceName type(module.substr(typeStart + 1));
    return LoadPage(module.substr(0, typeStart), type.Get(), name);
}

} // namespace ZvScriptedBrowser
