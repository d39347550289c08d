#include "FileVersionInfo.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using OVUtils::AFileVersionInfo;
using OVUtils::CFileVersionInfo;

std::wstring Fixture(const wchar_t* name)
{
    return ZvTest::BesideProgram(name);
}

// Compares a returned text, where null is a value of its own.
std::wstring Text(const wchar_t* value)
{
    return value ? value : L"<null>";
}

void ExpectAllNull(AFileVersionInfo& info)
{
    EXPECT_EQ(info.GetCompanyName(), nullptr);
    EXPECT_EQ(info.GetFileDescription(), nullptr);
    EXPECT_EQ(info.GetFileVersion(), nullptr);
    EXPECT_EQ(info.GetProductName(), nullptr);
    EXPECT_EQ(info.GetProductVersion(), nullptr);
    EXPECT_EQ(info.GetStringValue(L"CompanyName"), nullptr);
}

TEST(FileVersionInfo, AnswersNullWhenThereIsNothingToRead)
{
    const std::wstring missing = ZvTest::ProgramFolder() + L"NoSuchFile.dll";
    const std::wstring withoutResource = Fixture(L"VersionNone.dll");
    for (const wchar_t* name :
         {static_cast<const wchar_t*>(nullptr), L"", missing.c_str(), withoutResource.c_str()})
    {
        SCOPED_TRACE(::testing::Message() << "file " << Text(name));
        CFileVersionInfo info(name);
        ExpectAllNull(info);
    }
}

TEST(FileVersionInfo, ReadsTheValuesOfTheOnlyTranslation)
{
    // Used as the log-file header uses it: created for a full path, deleted through the base.
    std::unique_ptr<AFileVersionInfo> info(
        new CFileVersionInfo(Fixture(L"VersionOneTranslation.dll").c_str()));
    EXPECT_EQ(Text(info->GetCompanyName()), L"Zevrane Fixtures");
    EXPECT_EQ(Text(info->GetFileDescription()), L"One translation");
    EXPECT_EQ(Text(info->GetFileVersion()), L"1.2.3.4");
    EXPECT_EQ(Text(info->GetProductName()), L"Lumavest Fixture");
    EXPECT_EQ(Text(info->GetProductVersion()), L"5.6.7.8");
    EXPECT_EQ(info->GetStringValue(L"InternalName"), nullptr);
    EXPECT_EQ(info->GetStringValue(nullptr), nullptr);
    // A string table whose language the translation table does not list is never asked.
    EXPECT_EQ(info->GetStringValue(L"Comments"), nullptr);
}

TEST(FileVersionInfo, QueryTextTooLongForItsBufferFindsNothing)
{
    CFileVersionInfo info(Fixture(L"VersionOneTranslation.dll").c_str());
    const std::wstring longest(234, L'A');
    EXPECT_EQ(Text(info.GetStringValue(longest.c_str())), L"Long name");
    // Cut to fit, this query would name the 234-character value.
    const std::wstring tooLong(235, L'A');
    EXPECT_EQ(info.GetStringValue(tooLong.c_str()), nullptr);
}

TEST(FileVersionInfo, LastTranslationCarryingTheValueWins)
{
    CFileVersionInfo info(Fixture(L"VersionTwoTranslations.dll").c_str());
    EXPECT_EQ(Text(info.GetCompanyName()), L"Second company");
    EXPECT_EQ(Text(info.GetFileDescription()), L"Only in the first");
    EXPECT_EQ(Text(info.GetProductName()), L"Only in the second");
    EXPECT_EQ(info.GetFileVersion(), nullptr);
}

TEST(FileVersionInfo, ResourceWithoutTranslationTableAnswersNull)
{
    CFileVersionInfo info(Fixture(L"VersionNoTranslation.dll").c_str());
    ExpectAllNull(info);
}

TEST(FileVersionInfo, CountsOnlyWholeTranslationEntries)
{
    // The table holds one entry and half of another; the half would name 0407/0000.
    CFileVersionInfo info(Fixture(L"VersionPartialTranslation.dll").c_str());
    EXPECT_EQ(Text(info.GetCompanyName()), L"Whole entry");
}

class RecordingVersionInfo : public CFileVersionInfo
{
public:
    RecordingVersionInfo() : CFileVersionInfo(nullptr) {}
    const wchar_t* GetStringValue(const wchar_t* valueName) override
    {
        asked.push_back(valueName);
        return L"overridden";
    }
    std::vector<std::wstring> asked;
};

TEST(FileVersionInfo, GettersAskTheOverridableLookupByValueName)
{
    RecordingVersionInfo info;
    AFileVersionInfo& base = info;
    EXPECT_EQ(Text(base.GetCompanyName()), L"overridden");
    base.GetFileDescription();
    base.GetFileVersion();
    base.GetProductName();
    base.GetProductVersion();
    EXPECT_EQ(info.asked,
              (std::vector<std::wstring>{L"CompanyName", L"FileDescription", L"FileVersion",
                                         L"ProductName", L"ProductVersion"}));
}

} // namespace
