#pragma once

// Where registrations go: the maker's jump station, in production and for tests.
namespace RegistrationSite
{

inline constexpr wchar_t kProductionJumpStationHost[] = L"register.zevrane.com";
inline constexpr wchar_t kTestJumpStationHost[] = L"register-test.zevrane.com";

inline constexpr wchar_t kJumpStationScheme[] = L"https://";
inline constexpr wchar_t kJumpStationPathAndQuery[] =
    L"/cgi-bin/jumpstation.py?action=pexa2&client_vp=default&ex1=&ex2=&ex3=&lf=blue";

} // namespace RegistrationSite

// Pages of the maker that the local pages open in the user's default browser.
namespace RegistrationSite
{

inline constexpr wchar_t kRegistrationSiteRoot[] = L"https://register.zevrane.com/";
inline constexpr wchar_t kPrivacyPage[] = L"https://www.zevrane.com/go/privacy";

} // namespace RegistrationSite
