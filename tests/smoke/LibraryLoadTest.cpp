#include "TestSupport.h"

#include <gtest/gtest.h>

// The shipped library must load on its own: statically linked, nothing beside it but Windows.
TEST(LibraryLoad, LoadsWithoutRuntimeLibrariesBesideIt)
{
    ZvTest::TempFolder folder;
    ASSERT_TRUE(ZvTest::CopyFileTo(ZvTest::BesideProgram(L"zvquorelUI.dll"),
                                   folder.Path() + L"zvquorelUI.dll"));
    HMODULE module = LoadLibraryW((folder.Path() + L"zvquorelUI.dll").c_str());
    ASSERT_NE(module, nullptr) << "error " << GetLastError();
    EXPECT_TRUE(FreeLibrary(module));
}
