#pragma once

// Where registrations go: the maker's jump station, in production and for tests.
namespace RegistrationSite
{

inline constexpr wchar_t kProductionJumpStationHost[] = L"register.zevrane.com";
inline constexpr wchar_t kTestJumpStationHost[] = L"register-test.zevrane.com";

inline constexpr wchar_t kJumpStationScheme[] = L"https://";
inline constexpr wchar_t kJumpStationPathAndQuery[] =
    L"/cgi-bin/jumpstation.py?action=pexa2&client_vp=default&ex1=&ex2=&ex3=&lf=blue";

// The maker's home page, which the forced connection check asks for.
inline constexpr wchar_t kHomePageUrl[] = L"http://www.zevrane.example";

} // namespace RegistrationSite
