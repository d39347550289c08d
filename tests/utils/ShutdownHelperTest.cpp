#include "ShutdownHelper.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using OVUtils::CShutdownHelper;

UINT Registered(const std::wstring& name)
{
    return RegisterWindowMessageW(name.c_str());
}

TEST(ShutdownMessage, IsNamedAfterTheModelWithBlanksAsUnderscores)
{
    struct Case
    {
        const wchar_t* model;
        const wchar_t* name;
    };
    const Case cases[] = {
        {L"Model K7 Deluxe", L"WM_ZV_SHUTDOWN_MESSAGE_Model_K7_Deluxe"},
        {L"two  blanks", L"WM_ZV_SHUTDOWN_MESSAGE_two__blanks"},
        {L"tab\tstays", L"WM_ZV_SHUTDOWN_MESSAGE_tab\tstays"},
        {L" edges ", L"WM_ZV_SHUTDOWN_MESSAGE__edges_"},
        {L"", L"WM_ZV_SHUTDOWN_MESSAGE_"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ZvTest::ToUtf8(c.model));
        const UINT message = CShutdownHelper::GetWmShutdownMessage(c.model);
        EXPECT_NE(message, 0u);
        EXPECT_EQ(message, Registered(c.name));
    }
    EXPECT_NE(CShutdownHelper::GetWmShutdownMessage(L"tab\tstays"),
              Registered(L"WM_ZV_SHUTDOWN_MESSAGE_tab_stays"));
}

TEST(ShutdownMessage, AModelNameTooLongForAMessageNameGivesZero)
{
    // The message name may have 255 characters, 23 of which are its prefix.
    const std::wstring longest(232, L'M');
    EXPECT_NE(CShutdownHelper::GetWmShutdownMessage(longest), 0u);
    EXPECT_EQ(CShutdownHelper::GetWmShutdownMessage(longest + L"M"), 0u);
    EXPECT_EQ(CShutdownHelper::GetWmShutdownMessage(std::wstring(1000, L' ')), 0u);
}

TEST(ShutdownMessage, HasTheSameNumberInEveryProcess)
{
    const std::wstring probe = ZvTest::BesideProgram(L"utils_sxsconfig_probe.exe");
    const std::wstring line = L"utils_sxsconfig_probe.exe message \"Model K7 Deluxe\"";
    ZvTest::ProcessResult first = ZvTest::RunProcess(probe, line);
    ZvTest::ProcessResult second = ZvTest::RunProcess(probe, line);
    ASSERT_TRUE(first.finished);
    ASSERT_TRUE(second.finished);
    EXPECT_EQ(first.exitCode, 0u);
    EXPECT_NE(first.output, L"0");
    EXPECT_EQ(first.output, second.output);
    EXPECT_EQ(first.output,
              std::to_wstring(CShutdownHelper::GetWmShutdownMessage(L"Model K7 Deluxe")));
}

} // namespace
