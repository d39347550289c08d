#include "TaskFileAccess.h"

#include "Owners.h"
#include "TestSupport.h"

#include <aclapi.h>
#include <sddl.h>

#include <ostream>

namespace ZvTest
{
namespace
{

std::wstring SidText(PSID sid)
{
    OVUtils::CUniqueLocal<wchar_t> text;
    if (!ConvertSidToStringSidW(sid, text.Put()))
        return L"?";
    return text.Get();
}

std::vector<AccessEntry> EntriesOf(const ACL* list)
{
    std::vector<AccessEntry> entries;
    if (list == nullptr)
        return entries;
    for (DWORD index = 0; index < list->AceCount; ++index)
    {
        void* ace = nullptr;
        if (!GetAce(const_cast<ACL*>(list), index, &ace))
            break;
        // Allowing and denying entries share one layout: header, mask, sid.
        const auto* entry = static_cast<const ACCESS_ALLOWED_ACE*>(ace);
        entries.push_back({SidText(const_cast<DWORD*>(&entry->SidStart)), entry->Header.AceType,
                           entry->Header.AceFlags, entry->Mask});
    }
    return entries;
}

std::vector<AccessListRecorder::Call> g_calls;

using SetNamedSecurityInfoFunction = DWORD(WINAPI*)(LPWSTR, SE_OBJECT_TYPE, SECURITY_INFORMATION,
                                                    PSID, PSID, PACL, PACL);

DWORD WINAPI RecordingSetNamedSecurityInfo(LPWSTR name, SE_OBJECT_TYPE type,
                                           SECURITY_INFORMATION what, PSID owner, PSID group,
                                           PACL dacl, PACL sacl)
{
    g_calls.push_back({name != nullptr ? name : L"", what, EntriesOf(dacl)});
    auto system = reinterpret_cast<SetNamedSecurityInfoFunction>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"advapi32.dll"), "SetNamedSecurityInfoW")));
    return system(name, type, what, owner, group, dacl, sacl);
}

} // namespace

void PrintTo(const AccessEntry& entry, std::ostream* out)
{
    *out << "{" << ToUtf8(entry.sid) << " type " << int(entry.type) << " flags " << int(entry.flags)
         << " mask 0x" << std::hex << entry.mask << std::dec << "}";
}

std::wstring ProcessUserSid()
{
    HANDLE tokenHandle = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &tokenHandle))
        return L"";
    OVUtils::CUniqueHandle token(tokenHandle);
    DWORD size = 0;
    GetTokenInformation(token.Get(), TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    if (size == 0 || !GetTokenInformation(token.Get(), TokenUser, user.data(), size, &size))
        return L"";
    return SidText(reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid);
}

bool SetAccessList(const std::wstring& path, const wchar_t* sddl)
{
    OVUtils::CUniqueLocal<void> descriptor;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1,
                                                              descriptor.Put(), nullptr))
        return false;
    // The scheduler service reads a task file just after it was saved and holds it meanwhile.
    const int attempts = 100;
    const DWORD pauseMs = 20;
    for (int attempt = 0; attempt < attempts; ++attempt)
    {
        if (SetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, descriptor.Get()))
            return true;
        Sleep(pauseMs);
    }
    return false;
}

std::vector<AccessEntry> ReadAccessList(const std::wstring& path)
{
    PACL list = nullptr;
    OVUtils::CUniqueLocal<void> descriptor;
    if (GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, &list, nullptr, descriptor.Put()) != ERROR_SUCCESS)
        return {};
    return EntriesOf(list);
}

std::optional<ACCESS_MASK> AllowedTo(const std::vector<AccessEntry>& list, const std::wstring& sid)
{
    std::optional<ACCESS_MASK> rights;
    for (const AccessEntry& entry : list)
    {
        if (entry.type == ACCESS_ALLOWED_ACE_TYPE && entry.sid == sid)
            rights = rights.value_or(0) | entry.mask;
    }
    return rights;
}

AccessListRecorder::AccessListRecorder()
    : m_patch(GetModuleHandleW(nullptr), "advapi32.dll", "SetNamedSecurityInfoW",
              reinterpret_cast<void*>(&RecordingSetNamedSecurityInfo))
{
    g_calls.clear();
}

AccessListRecorder::~AccessListRecorder() = default;

const std::vector<AccessListRecorder::Call>& AccessListRecorder::Calls() const
{
    return g_calls;
}

} // namespace ZvTest
