#include "RegistrationData.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <fstream>

namespace
{

std::wstring CommonAppData()
{
    wchar_t folder[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder);
    return folder;
}

bool Exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void WriteFile(const std::wstring& path, const std::string& text)
{
    std::ofstream file(path.c_str(), std::ios::binary);
    file << text;
}

std::string ReadFile(const std::wstring& path)
{
    std::ifstream file(path.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Every case starts without the maker's folder in the common application-data folder and
// leaves none behind.
class DontRemindTest : public testing::Test
{
protected:
    void SetUp() override { RemoveMakerFolder(); }
    void TearDown() override { RemoveMakerFolder(); }

    void RemoveMakerFolder()
    {
        SetFileAttributesW(m_makerFolder.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(m_makerFolder.c_str());
        ZvTest::DeleteFolderTree(m_makerFolder);
        ASSERT_FALSE(Exists(m_makerFolder));
    }

    std::wstring RecordFile(const std::wstring& model) const
    {
        return m_productFolder + L"\\" + model + L".ini";
    }

    void WriteRecordFile(const std::wstring& model, const std::string& text)
    {
        CreateDirectoryW(m_makerFolder.c_str(), nullptr);
        CreateDirectoryW(m_productFolder.c_str(), nullptr);
        WriteFile(RecordFile(model), text);
    }

    const std::wstring m_makerFolder = CommonAppData() + L"\\ZV";
    const std::wstring m_productFolder = m_makerFolder + L"\\zvquorel";
    CRegistrationData m_record;
};

TEST_F(DontRemindTest, RecordsAreKeptPerModelAndSerialNumberUntilTheFileIsDeleted)
{
    EXPECT_TRUE(m_record.SetDontRemind(L"Model K7", L"ABC123"));
    EXPECT_TRUE(Exists(RecordFile(L"Model K7")));
    EXPECT_EQ("[Serial Number]\r\nABC123=no\r\n", ReadFile(RecordFile(L"Model K7")));

    EXPECT_TRUE(m_record.IsDontRemind(L"Model K7", L"ABC123"));
    EXPECT_TRUE(m_record.IsDontRemind(L"Model K7", L"abc123"));
    EXPECT_FALSE(m_record.IsDontRemind(L"Model K7", L"XYZ789"));
    EXPECT_FALSE(m_record.IsDontRemind(L"Model K9", L"ABC123"));

    EXPECT_TRUE(m_record.SetDontRemind(L"Model K7", L"XYZ789"));
    EXPECT_TRUE(m_record.SetDontRemind(L"Model K7", L"ABC123"));
    EXPECT_TRUE(m_record.SetDontRemind(L"Model K7", L"xxxxxxxxxx"));
    EXPECT_EQ("[Serial Number]\r\nABC123=no\r\nXYZ789=no\r\nxxxxxxxxxx=no\r\n",
              ReadFile(RecordFile(L"Model K7")));
    EXPECT_TRUE(m_record.IsDontRemind(L"Model K7", L"XYZ789"));
    EXPECT_TRUE(m_record.IsDontRemind(L"Model K7", L"xxxxxxxxxx"));

    EXPECT_TRUE(m_record.DeleteDontRemindFile(L"Model K7"));
    EXPECT_FALSE(Exists(RecordFile(L"Model K7")));
    EXPECT_FALSE(m_record.IsDontRemind(L"Model K7", L"ABC123"));
    EXPECT_FALSE(m_record.IsDontRemind(L"Model K7", L"XYZ789"));
    EXPECT_FALSE(m_record.DeleteDontRemindFile(L"Model K7"));
    EXPECT_FALSE(m_record.DeleteDontRemindFile(L"Model K9"));
}

TEST_F(DontRemindTest, AnyNonEmptyValueCounts)
{
    WriteRecordFile(L"Model K7", "[Serial Number]\r\nYES1=yes\r\nEMPTY1=\r\nNO1=no\r\n");

    EXPECT_TRUE(m_record.IsDontRemind(L"Model K7", L"YES1"));
    EXPECT_TRUE(m_record.IsDontRemind(L"Model K7", L"NO1"));
    EXPECT_FALSE(m_record.IsDontRemind(L"Model K7", L"EMPTY1"));
}

TEST_F(DontRemindTest, RecordThatCannotBeWrittenAnswersFalse)
{
    // A file where the maker's folder belongs: neither folder nor record can be made.
    WriteFile(m_makerFolder, "in the way");

    EXPECT_FALSE(m_record.SetDontRemind(L"Model K7", L"ABC123"));
    EXPECT_FALSE(m_record.IsDontRemind(L"Model K7", L"ABC123"));
}

// Names that would reach another file, another key or a device are refused before any file is
// touched.
TEST_F(DontRemindTest, RefusedModelsAndSerialNumbersTouchNothing)
{
    const wchar_t* const refusedModels[] = {L"..\\x", L"../x",   L"CON",       L"nul", L"COM1",
                                            L"",      L"Model.", L"Model K7 ", L"a:b", L"a\nb"};
    for (const wchar_t* model : refusedModels)
    {
        SCOPED_TRACE(ZvTest::ToUtf8(model));
        EXPECT_FALSE(m_record.SetDontRemind(model, L"ABC123"));
        EXPECT_FALSE(m_record.IsDontRemind(model, L"ABC123"));
        EXPECT_FALSE(m_record.DeleteDontRemindFile(model));
    }
    const wchar_t* const refusedSerialNumbers[] = {L"a=b",     L"[x]",  L";x",    L" ABC123",
                                                   L"ABC123 ", L"a\\b", L"a\r\nb"};
    for (const wchar_t* serialNumber : refusedSerialNumbers)
    {
        SCOPED_TRACE(ZvTest::ToUtf8(serialNumber));
        EXPECT_FALSE(m_record.SetDontRemind(L"Model K7", serialNumber));
    }
    EXPECT_FALSE(Exists(m_makerFolder));
}

TEST_F(DontRemindTest, RefusedNamesDoNotReachExistingRecords)
{
    WriteRecordFile(L"Model K7", "[Serial Number]\r\nABC123=no\r\n");
    // The record file that "..\x" would name from the product folder.
    WriteFile(m_makerFolder + L"\\x.ini", "[Serial Number]\r\nABC123=no\r\n");

    EXPECT_FALSE(m_record.IsDontRemind(L"..\\x", L"ABC123"));
    EXPECT_FALSE(m_record.DeleteDontRemindFile(L"..\\x"));
    EXPECT_TRUE(Exists(m_makerFolder + L"\\x.ini"));
    EXPECT_FALSE(m_record.IsDontRemind(L"Model K7", L"ABC123 "));
    EXPECT_FALSE(m_record.IsDontRemind(L"Model K7", L" ABC123"));
    EXPECT_TRUE(m_record.IsDontRemind(L"Model K7", L"ABC123"));
}

} // namespace
