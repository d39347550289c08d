#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

const wchar_t kProbeName[] = L"utils_sxsconfig_probe.exe";

// What the probe prints for one look-up: the model name and the number of its message.
std::wstring Answer(const std::wstring& model, const std::wstring& messageName)
{
    return L"[" + model + L"] " + std::to_wstring(RegisterWindowMessageW(messageName.c_str())) +
           L"\n";
}

void WriteModelName(const std::wstring& iniPath, const wchar_t* model)
{
    ASSERT_TRUE(WritePrivateProfileStringW(L"DeviceInfo", L"ModelName", model, iniPath.c_str()));
}

std::wstring RunConfigProbe(const std::wstring& program, const std::wstring& arguments = L"")
{
    ZvTest::ProcessResult result =
        ZvTest::RunProcess(program, std::wstring(kProbeName) + L" config" + arguments);
    EXPECT_TRUE(result.started);
    EXPECT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 0u);
    return result.output;
}

// The probe runs as a host program would, from Suite\bin, with the configuration in Suite.
class SxSConfigTest : public ::testing::Test
{
protected:
    SxSConfigTest()
        : m_suite(m_folder.Path() + L"Suite\\"), m_bin(m_suite + L"bin\\"),
          m_iniPath(m_suite + L"config.ini")
    {
        CreateDirectoryW(m_suite.c_str(), nullptr);
        CreateDirectoryW(m_bin.c_str(), nullptr);
        EXPECT_TRUE(ZvTest::CopyFileTo(ZvTest::BesideProgram(kProbeName), m_bin + kProbeName));
    }

    std::wstring RunProbe(const std::wstring& arguments = L"") const
    {
        return RunConfigProbe(m_bin + kProbeName, arguments);
    }

    // Changes the configured name between two look-ups of one probe.
    std::wstring RunProbeChangingTo(const std::wstring& model) const
    {
        return RunProbe(L" \"" + m_iniPath + L"\" \"" + model + L"\"");
    }

    ZvTest::TempFolder m_folder;
    std::wstring m_suite;
    std::wstring m_bin;
    std::wstring m_iniPath;
};

TEST_F(SxSConfigTest, ReadsTheModelNameOneFolderAboveTheProgram)
{
    WriteModelName(m_iniPath, L"Model K7\tDeluxe  Two");
    // Beside the program is the wrong place.
    WriteModelName(m_bin + L"config.ini", L"Decoy");
    EXPECT_EQ(RunProbe(),
              Answer(L"Model K7\tDeluxe  Two", L"WM_ZV_SHUTDOWN_MESSAGE_Model_K7\tDeluxe__Two"));
}

TEST_F(SxSConfigTest, WithoutAModelNameTheMessageIsThePrefixAlone)
{
    const std::wstring none = Answer(L"", L"WM_ZV_SHUTDOWN_MESSAGE_");
    EXPECT_EQ(RunProbe(), none) << "no file";
    ASSERT_TRUE(WritePrivateProfileStringW(L"Other", L"ModelName", L"X", m_iniPath.c_str()));
    EXPECT_EQ(RunProbe(), none) << "no section";
    ASSERT_TRUE(WritePrivateProfileStringW(L"DeviceInfo", L"Model", L"X", m_iniPath.c_str()));
    EXPECT_EQ(RunProbe(), none) << "no value";
}

TEST_F(SxSConfigTest, AnEmptyNameIsReadAgainAfterTheFileChanges)
{
    WriteModelName(m_iniPath, L"");
    EXPECT_EQ(RunProbeChangingTo(L"Model K7"),
              Answer(L"", L"WM_ZV_SHUTDOWN_MESSAGE_") +
                  Answer(L"Model K7", L"WM_ZV_SHUTDOWN_MESSAGE_Model_K7"));
}

TEST_F(SxSConfigTest, AMissingFileIsLookedForAgainAtTheNextCall)
{
    EXPECT_EQ(RunProbeChangingTo(L"Late"), Answer(L"", L"WM_ZV_SHUTDOWN_MESSAGE_") +
                                               Answer(L"Late", L"WM_ZV_SHUTDOWN_MESSAGE_Late"));
}

TEST_F(SxSConfigTest, AFoundNameIsKeptWhenTheFileChanges)
{
    WriteModelName(m_iniPath, L"First");
    const std::wstring first = Answer(L"First", L"WM_ZV_SHUTDOWN_MESSAGE_First");
    EXPECT_EQ(RunProbeChangingTo(L"Second"), first + first);
}

// Copies of the probe in the root of drive C: and one folder below it, with C:\config.ini,
// all removed again at the end.
class SxSConfigDriveRoot : public ::testing::Test
{
protected:
    SxSConfigDriveRoot()
    {
        CreateDirectoryW(m_folder.c_str(), nullptr);
        EXPECT_TRUE(ZvTest::CopyFileTo(ZvTest::BesideProgram(kProbeName), m_inRoot));
        EXPECT_TRUE(ZvTest::CopyFileTo(ZvTest::BesideProgram(kProbeName), m_inFolder));
    }
    ~SxSConfigDriveRoot() override
    {
        DeleteFileW(m_iniPath.c_str());
        DeleteFileW(m_inRoot.c_str());
        ZvTest::DeleteFolderTree(m_folder);
    }

    const std::wstring m_suffix = std::to_wstring(GetCurrentProcessId());
    const std::wstring m_iniPath = L"C:\\config.ini";
    const std::wstring m_inRoot = L"C:\\zvsxs-" + m_suffix + L".exe";
    const std::wstring m_folder = L"C:\\zvsxs-" + m_suffix;
    const std::wstring m_inFolder = m_folder + L"\\" + kProbeName;
};

TEST_F(SxSConfigDriveRoot, TheRootIsTheConfigurationFolderOfTheRootAndTheFolderBelow)
{
    WriteModelName(m_iniPath, L"Root Model");
    const std::wstring expected = Answer(L"Root Model", L"WM_ZV_SHUTDOWN_MESSAGE_Root_Model");
    EXPECT_EQ(RunConfigProbe(m_inRoot), expected);
    EXPECT_EQ(RunConfigProbe(m_inFolder), expected);
}

} // namespace
