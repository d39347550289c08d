#include "WinApiObjects.h"
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace
{

// The wrappers hold nothing but their virtual table, and every interface can be deleted through.
template <typename Interface, typename Implementation> constexpr bool IsPlainWrapper()
{
    return std::is_abstract_v<Interface> && std::has_virtual_destructor_v<Interface> &&
           std::is_base_of_v<Interface, Implementation> && !std::is_abstract_v<Implementation> &&
           sizeof(Implementation) == sizeof(void*);
}

static_assert(IsPlainWrapper<OVWinApi::IKernelApi, OVWinApi::CKernelApi>());
static_assert(IsPlainWrapper<OVWinApi::IRegistryApi, OVWinApi::CRegistryApi>());
static_assert(IsPlainWrapper<OVWinApi::IShellApi, OVWinApi::CShellApi>());
static_assert(IsPlainWrapper<OVWinApi::IAdvApi, OVWinApi::CAdvApi>());
static_assert(IsPlainWrapper<OVWinApi::IUserApi, OVWinApi::CUserApi>());

} // namespace

TEST(WinApiObjects, ServeTheirUsersThroughTheInterfaces)
{
    OVWinApi::IUserApi& user = OVWinApi::g_UserApi;
    UINT message = user.RegisterWindowMessageW(L"ZV_WINAPI_TEST_MESSAGE");
    EXPECT_NE(message, 0u);
    EXPECT_EQ(message, ::RegisterWindowMessageW(L"zv_winapi_test_message"));

    OVWinApi::IShellApi& shell = OVWinApi::g_ShellApi;
    wchar_t folder[MAX_PATH] = {};
    EXPECT_EQ(shell.SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, 0, folder), S_OK);
    EXPECT_EQ(std::wstring(folder), L"C:\\ProgramData");

    OVWinApi::IAdvApi& adv = OVWinApi::g_AdvApi;
    SECURITY_DESCRIPTOR descriptor = {};
    EXPECT_TRUE(adv.InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION));
    EXPECT_TRUE(adv.SetSecurityDescriptorDacl(&descriptor, TRUE, nullptr, FALSE));
}
