#include "UIHelper.h"

#include "LibraryLogObjects.h"
#include "LogFunction.h"

#include <map>

static OVLogging::CLogSourceFile& s_LogSourceFile = g_UIHelperLogSourceFile;

namespace OVUtils
{

__constinit OVWinApi::CRegistryApi CUIHelper::s_RegistryApi;

namespace
{

const wchar_t kUITestingKey[] = L"SOFTWARE\\ZV\\OV\\UITesting";
const wchar_t kOnValue[] = L"On";
const wchar_t kUsePseudoStringsValue[] = L"UsePseudoStrings";
const wchar_t kLangIdValue[] = L"LangID";

constexpr LANGID kFallbackLanguage = 0x0409;

constexpr int kGetUIFlagsScopeLine = 128;

// The languages of one primary language whose sublanguages firstSub to lastSub all show as
// result.
struct LanguageRange
{
    WORD primary;
    WORD firstSub;
    WORD lastSub;
    LANGID result;
};

// clang-format off
constexpr LanguageRange kLanguageRanges[] = {
    {LANG_ARABIC,      1, 16, 0x0401},
    {LANG_CHINESE,     2,  2, 0x0804},
    {LANG_CHINESE,     4,  4, 0x0804},
    {LANG_CHINESE,     1,  1, 0x0404},
    {LANG_CHINESE,     3,  3, 0x0404},
    {LANG_CHINESE,     5,  5, 0x0404},
    {LANG_CHINESE,    31, 31, 0x0404},
    {LANG_CZECH,       1,  1, 0x0405},
    {LANG_DANISH,      1,  1, 0x0406},
    {LANG_GERMAN,      1,  5, 0x0407},
    {LANG_GREEK,       1,  1, 0x0408},
    {LANG_ENGLISH,     1, 13, 0x0409},
    {LANG_ENGLISH,    16, 18, 0x0409},
    {LANG_SPANISH,     1, 21, 0x040A},
    {LANG_FINNISH,     1,  1, 0x040B},
    {LANG_FRENCH,      1,  6, 0x040C},
    {LANG_HEBREW,      1,  1, 0x040D},
    {LANG_HUNGARIAN,   1,  1, 0x040E},
    {LANG_ITALIAN,     1,  2, 0x0410},
    {LANG_JAPANESE,    1,  1, 0x0411},
    {LANG_KOREAN,      1,  1, 0x0412},
    {LANG_DUTCH,       1,  2, 0x0413},
    {LANG_NORWEGIAN,   1,  2, 0x0414},
    {LANG_POLISH,      1,  1, 0x0415},
    {LANG_PORTUGUESE,  1,  2, 0x0416},
    {LANG_RUSSIAN,     1,  1, 0x0419},
    {LANG_SWEDISH,     1,  2, 0x041D},
    {LANG_TURKISH,     1,  1, 0x041F},
};
// clang-format on

void FillLanguageTable(std::map<LANGID, LANGID>& table)
{
    for (const LanguageRange& range : kLanguageRanges)
    {
        for (WORD sub = range.firstSub; sub <= range.lastSub; ++sub)
            table.emplace(MAKELANGID(range.primary, sub), range.result);
    }
}

// A key opened through the registry wrapper and closed through it again.
class CWrappedKey
{
public:
    explicit CWrappedKey(OVWinApi::IRegistryApi& registry) : m_registry(registry) {}
    ~CWrappedKey()
    {
        if (m_key != nullptr)
            m_registry.RegCloseKey(m_key);
    }
    CWrappedKey(const CWrappedKey&) = delete;
    CWrappedKey& operator=(const CWrappedKey&) = delete;

    bool Open(HKEY root, const wchar_t* subKey, REGSAM access)
    {
        return m_registry.RegOpenKeyExW(root, subKey, access, &m_key) == ERROR_SUCCESS;
    }

    // Whatever the value's type, data of up to four bytes land in the low bytes of number,
    // which starts at 0; larger data fail the query.
    bool QuerySmallValue(const wchar_t* name, DWORD& number)
    {
        number = 0;
        DWORD size = sizeof number;
        return m_registry.RegQueryValueExW(m_key, name, nullptr, reinterpret_cast<BYTE*>(&number),
                                           &size) == ERROR_SUCCESS;
    }

private:
    OVWinApi::IRegistryApi& m_registry;
    HKEY m_key = nullptr;
};

// A missing key or value leaves its output as it is; "On" must be set for the others to count.
void ReadTestSwitches(OVWinApi::IRegistryApi& registry, bool& on, bool& usePseudoStrings,
                      LANGID& languageId)
{
    CWrappedKey key(registry);
    if (!key.Open(HKEY_CURRENT_USER, kUITestingKey, KEY_READ))
        return;
    DWORD number = 0;
    if (key.QuerySmallValue(kOnValue, number))
        on = number != 0;
    if (!on)
        return;
    if (key.QuerySmallValue(kUsePseudoStringsValue, number))
        usePseudoStrings = number != 0;
    // A language the caller names wins over the tester's.
    if (languageId == 0 && key.QuerySmallValue(kLangIdValue, number))
        languageId = LOWORD(number);
}

} // namespace

void CUIHelper::GetUIFlags(bool& on, bool& usePseudoStrings, LANGID& languageId)
{
    OVLogging::CLogFunction log(&g_UtilsLogModule, &s_LogSourceFile,
                                L"OVUtils::CUIHelper::GetUIFlags", kGetUIFlagsScopeLine, 0, false);
    on = false;
    usePseudoStrings = false;
    ReadTestSwitches(s_RegistryApi, on, usePseudoStrings, languageId);
    languageId = ResolveUILanguage(languageId);
}

LANGID CUIHelper::ResolveUILanguage(LANGID languageId)
{
    // Built at first use, destroyed at unload.
    static std::map<LANGID, LANGID> s_languageTable;
    if (s_languageTable.empty())
        FillLanguageTable(s_languageTable);

    if (languageId == 0)
        languageId = GetUserDefaultUILanguage();
    auto found = s_languageTable.find(languageId);
    return found != s_languageTable.end() ? found->second : kFallbackLanguage;
}

} // namespace OVUtils
