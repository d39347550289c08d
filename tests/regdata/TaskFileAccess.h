#pragma once
// A task file's access list: set and read by the test, and as the access step writes it.
#include "ImportPatch.h"

#include <windows.h>

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace ZvTest
{

struct AccessEntry
{
    std::wstring sid; // in its text form
    BYTE type;        // ACCESS_ALLOWED_ACE_TYPE, ACCESS_DENIED_ACE_TYPE, ...
    BYTE flags;       // inheritance
    ACCESS_MASK mask;
    bool operator==(const AccessEntry& other) const
    {
        return sid == other.sid && type == other.type && flags == other.flags && mask == other.mask;
    }
};
void PrintTo(const AccessEntry& entry, std::ostream* out);

// The user of the test process, in its text form.
std::wstring ProcessUserSid();

// Replaces the file's access list with the one of an SDDL text such as "D:(A;;FA;;;SY)".
bool SetAccessList(const std::wstring& path, const wchar_t* sddl);

// The file's access list as the system gives it back.
std::vector<AccessEntry> ReadAccessList(const std::wstring& path);

// The rights that the allowing entries of the list give to the sid; none without such an entry.
std::optional<ACCESS_MASK> AllowedTo(const std::vector<AccessEntry>& list, const std::wstring& sid);

// Records every access list the program's code writes through SetNamedSecurityInfoW, and passes
// each call on to the system.
class AccessListRecorder
{
public:
    AccessListRecorder();
    ~AccessListRecorder();
    AccessListRecorder(const AccessListRecorder&) = delete;
    AccessListRecorder& operator=(const AccessListRecorder&) = delete;

    bool Applied() const { return m_patch.Applied(); }
    struct Call
    {
        std::wstring path;
        SECURITY_INFORMATION what;
        std::vector<AccessEntry> list;
    };
    const std::vector<Call>& Calls() const;

private:
    ImportPatch m_patch;
};

} // namespace ZvTest
