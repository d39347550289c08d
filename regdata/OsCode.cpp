#include "RegistrationData.h"

#include "AsciiCase.h"
#include "OsDisplayName.h"

namespace
{

constexpr const wchar_t* kUnknownOsCode = L"995";

// One row of the code table: every keyword must be in the lowered display name; the codes are
// by operating-system version id, nullptr where the row has none.
struct OsCodeRow
{
    const wchar_t* keywords[2];
    const wchar_t* codeFor501;
    const wchar_t* codeFor600On32Bit;
    const wchar_t* codeFor600On64Bit;
    const wchar_t* codeFor601;
};

// The first row whose keywords are all present decides, so the order matters: "basic" before
// "premium" before a bare "home".
constexpr OsCodeRow kOsCodeRows[] = {
    {{L"home", L"basic"}, nullptr, L"046", L"047", L"059"},
    {{L"home", L"premium"}, nullptr, L"048", L"049", L"060"},
    {{L"home", nullptr}, L"011", nullptr, nullptr, nullptr},
    {{L"media center", nullptr}, L"029", nullptr, nullptr, nullptr},
    {{L"professional", nullptr}, L"012", nullptr, nullptr, L"061"},
    {{L"ultimate", nullptr}, nullptr, L"050", L"051", L"063"},
    {{L"business", nullptr}, nullptr, L"052", L"053", nullptr},
    {{L"enterprise", nullptr}, nullptr, L"055", L"055", L"062"},
    {{L"starter", nullptr}, nullptr, L"054", L"054", L"058"},
};

bool Matches(const OsCodeRow& row, const std::wstring& loweredName)
{
    for (const wchar_t* keyword : row.keywords)
    {
        if (keyword != nullptr && loweredName.find(keyword) == std::wstring::npos)
            return false;
    }
    return true;
}

const wchar_t* CodeInRow(const OsCodeRow& row, const std::wstring& versionId, bool is32Bit)
{
    if (versionId == L"501")
        return row.codeFor501;
    if (versionId == L"600")
        return is32Bit ? row.codeFor600On32Bit : row.codeFor600On64Bit;
    if (versionId == L"601")
        return row.codeFor601;
    return nullptr;
}

} // namespace

void CRegistrationData::GetOsDisplayName(wchar_t* displayName)
{
    OsSystemReport report;
    if (ReadOsSystemReport(report))
        ComposeOsDisplayName(report, displayName, m_is32Bit);
}

void CRegistrationData::GetOsCode(std::wstring displayName)
{
    const std::wstring loweredName = ToLowerAscii(std::move(displayName));
    for (const OsCodeRow& row : kOsCodeRows)
    {
        if (!Matches(row, loweredName))
            continue;
        // A row without a code for this version leaves the code of an earlier build.
        if (const wchar_t* code = CodeInRow(row, m_osVersionId, m_is32Bit))
            m_osCode = code;
        return;
    }
    m_osCode = kUnknownOsCode;
}
