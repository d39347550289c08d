#include "PathUtils.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using OVUtils::CPathUtils;

TEST(PathUtils, CombineJoinsWithExactlyOneBackslash)
{
    struct Case
    {
        const wchar_t* first;
        const wchar_t* second;
        const wchar_t* result;
    };
    for (const Case& c : {Case{L"C:\\dir\\", L"\\name", L"C:\\dir\\name"},
                          Case{L"C:\\dir", L"name", L"C:\\dir\\name"},
                          Case{L"C:\\dir\\\\", L"name", L"C:\\dir\\\\name"},
                          Case{L"C:\\dir", L"\\\\name", L"C:\\dir\\\\name"},
                          Case{L"", L"config.ini", L"config.ini"},
                          Case{L"C:\\dir", L"", L"C:\\dir"}, Case{L"", L"", L""},
                          Case{L"C:/dir/", L"name", L"C:/dir/\\name"}, Case{L"\\", L"\\", L"\\"}})
    {
        SCOPED_TRACE(::testing::Message() << c.first << " + " << c.second);
        EXPECT_EQ(CPathUtils::Combine(c.first, c.second), c.result);
    }
}

TEST(PathUtils, StripFilenameCutsTheLastPart)
{
    struct Case
    {
        std::wstring path;
        std::wstring result;
    };
    const std::wstring longest(255, L'n');
    const std::wstring tooLong(256, L'n');
    for (const Case& c :
         {Case{L"C:\\dir\\file.exe", L"C:\\dir"}, Case{L"C:\\file.exe", L"C:\\"},
          Case{L"C:\\", L"C:\\"}, Case{L"C:\\dir\\", L"C:\\dir"},
          Case{L"\\\\server\\share\\file", L"\\\\server\\share"}, Case{L"\\file", L"\\"},
          Case{L"file", L""}, Case{L"C:file", L"C:"}, Case{L"C:/dir/file", L"C:"},
          Case{L"x\\", L"x"}, Case{L"", L""}, Case{L"C", L""},
          // A part too long for the runtime's splitter takes the drive away.
          Case{L"C:" + longest, L"C:"}, Case{L"C:" + tooLong, L""},
          // The extension counts its dot.
          Case{L"C:" + longest + L"." + std::wstring(254, L'e'), L"C:"},
          Case{L"C:n." + longest, L""}, Case{L"C:\\" + longest, L"C:\\"},
          Case{L"C:\\" + tooLong, L"C:"}, Case{L"C:" + longest + L"/name", L""}})
    {
        SCOPED_TRACE(::testing::Message() << c.path.substr(0, 40) << " (" << c.path.size() << ")");
        EXPECT_EQ(CPathUtils::StripFilename(c.path), c.result);
    }
}

TEST(PathUtils, StripFilenameTwiceGivesTheFolderAboveTheExecutables)
{
    EXPECT_EQ(
        CPathUtils::StripFilename(CPathUtils::StripFilename(L"C:\\Apps\\Suite\\bin\\host.exe")),
        L"C:\\Apps\\Suite");
}

std::wstring WithoutTrailingBackslash(std::wstring folder)
{
    if (folder.size() > 3 && folder.back() == L'\\')
        folder.pop_back();
    return folder;
}

TEST(PathUtils, GetPathOfExecutableGivesTheFolderOfTheRunningProgram)
{
    EXPECT_EQ(CPathUtils::GetPathOfExecutable(), WithoutTrailingBackslash(ZvTest::ProgramFolder()));

    ZvTest::TempFolder temp;
    const std::wstring folder = temp.Path() + L"with blank.and dot";
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    // A drive root keeps its backslash.
    const std::wstring rootProbe =
        L"C:\\zv_path_probe_" + std::to_wstring(GetCurrentProcessId()) + L".exe";
    struct Case
    {
        std::wstring program;
        std::wstring folder;
    };
    for (const Case& c : {Case{folder + L"\\probe.exe", folder}, Case{rootProbe, L"C:\\"}})
    {
        SCOPED_TRACE(::testing::Message() << c.program);
        ASSERT_TRUE(ZvTest::CopyFileTo(ZvTest::BesideProgram(L"utils_path_probe.exe"), c.program));
        ZvTest::ProcessResult probe = ZvTest::RunProcess(c.program, L"probe");
        DeleteFileW(c.program.c_str());
        ASSERT_TRUE(probe.started);
        EXPECT_EQ(probe.output, c.folder);
    }
}

} // namespace
