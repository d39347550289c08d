#pragma once
// The service control manager calls of the code under test, seen in the test program's own
// import table: Wine's task code may start the "Schedule" service by itself, so only the call
// shows whether the code under test started it.
#include "ImportPatch.h"

#include <windows.h>

#include <string>
#include <vector>

namespace ZvTest
{

struct ServiceCalls
{
    std::vector<DWORD> managerAccess;
    std::vector<DWORD> serviceAccess;
    std::vector<std::wstring> serviceNames;
    int starts = 0;
    int closes = 0;
};

// Records the calls for its own lifetime; the record stays readable afterwards.
class ServiceCallRecorder
{
public:
    ServiceCallRecorder();
    ServiceCallRecorder(const ServiceCallRecorder&) = delete;
    ServiceCallRecorder& operator=(const ServiceCallRecorder&) = delete;

    bool Applied() const;
    // The calls of the latest recorder.
    static const ServiceCalls& Calls();

private:
    HMODULE m_program = GetModuleHandleW(nullptr);
    ImportPatch m_patches[4];
};

} // namespace ZvTest
