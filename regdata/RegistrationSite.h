#pragma once

// Every web address of the maker, in one place. The maker is fictional: all of them lie under
// the reserved top-level domain ".example", so nothing the system sends reaches a real host.
namespace RegistrationSite
{

// The registration jump station, in production and for tests.
inline constexpr wchar_t kProductionJumpStationHost[] = L"register.zevrane.example";
inline constexpr wchar_t kTestJumpStationHost[] = L"register-test.zevrane.example";

inline constexpr wchar_t kJumpStationScheme[] = L"https://";
inline constexpr wchar_t kJumpStationPathAndQuery[] =
    L"/cgi-bin/jumpstation.py?action=pexa2&client_vp=default&ex1=&ex2=&ex3=&lf=blue";

// The registration site's root page and the privacy page on the maker's web host, opened in the
// user's default browser from the local pages.
inline constexpr wchar_t kRegistrationSiteRootUrl[] = L"https://register.zevrane.example/";
inline constexpr wchar_t kPrivacyPageUrl[] = L"https://www.zevrane.example/go/privacy";

// The maker's home page without a path, the target of the forced connection check: only its
// host is contacted, so it stays unencrypted.
inline constexpr wchar_t kHomePageUrl[] = L"http://www.zevrane.example";

} // namespace RegistrationSite
