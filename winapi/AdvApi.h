#pragma once

#include <windows.h>
#include <accctrl.h>

namespace OVWinApi
{

// The service control manager, processes started as another user, security identifiers,
// security descriptors and access lists, event logs.
class IAdvApi
{
public:
    virtual ~IAdvApi() {}
    virtual SC_HANDLE OpenSCManagerW(LPCWSTR machineName, LPCWSTR databaseName,
                                     DWORD desiredAccess) = 0;
    virtual SC_HANDLE OpenServiceW(SC_HANDLE manager, LPCWSTR serviceName, DWORD desiredAccess) = 0;
    virtual BOOL CloseServiceHandle(SC_HANDLE serviceObject) = 0;
    virtual BOOL QueryServiceStatus(SC_HANDLE service, LPSERVICE_STATUS serviceStatus) = 0;
    virtual BOOL StartServiceW(SC_HANDLE service, DWORD argumentCount, LPCWSTR* arguments) = 0;
    virtual BOOL ControlService(SC_HANDLE service, DWORD control,
                                LPSERVICE_STATUS serviceStatus) = 0;
    virtual BOOL QueryServiceConfigW(SC_HANDLE service, LPQUERY_SERVICE_CONFIGW serviceConfig,
                                     DWORD bufferSize, LPDWORD bytesNeeded) = 0;
    virtual BOOL ChangeServiceConfigW(SC_HANDLE service, DWORD serviceType, DWORD startType,
                                      DWORD errorControl, LPCWSTR binaryPathName,
                                      LPCWSTR loadOrderGroup, LPDWORD tagId, LPCWSTR dependencies,
                                      LPCWSTR serviceStartName, LPCWSTR password,
                                      LPCWSTR displayName) = 0;
    virtual BOOL CreateProcessAsUserW(HANDLE token, LPCWSTR applicationName, LPWSTR commandLine,
                                      LPSECURITY_ATTRIBUTES processAttributes,
                                      LPSECURITY_ATTRIBUTES threadAttributes, BOOL inheritHandles,
                                      DWORD creationFlags, LPVOID environment,
                                      LPCWSTR currentDirectory, LPSTARTUPINFOW startupInfo,
                                      LPPROCESS_INFORMATION processInformation) = 0;
    virtual BOOL AllocateAndInitializeSid(PSID_IDENTIFIER_AUTHORITY identifierAuthority,
                                          BYTE subAuthorityCount, DWORD subAuthority0,
                                          DWORD subAuthority1, DWORD subAuthority2,
                                          DWORD subAuthority3, DWORD subAuthority4,
                                          DWORD subAuthority5, DWORD subAuthority6,
                                          DWORD subAuthority7, PSID* sid) = 0;
    virtual PVOID FreeSid(PSID sid) = 0;
    virtual HANDLE OpenEventLogW(LPCWSTR uncServerName, LPCWSTR sourceName) = 0;
    virtual BOOL CloseEventLog(HANDLE eventLog) = 0;
    virtual BOOL BackupEventLogW(HANDLE eventLog, LPCWSTR backupFileName) = 0;
    virtual BOOL SetSecurityDescriptorDacl(PSECURITY_DESCRIPTOR securityDescriptor,
                                           BOOL daclPresent, PACL dacl, BOOL daclDefaulted) = 0;
    virtual BOOL InitializeSecurityDescriptor(PSECURITY_DESCRIPTOR securityDescriptor,
                                              DWORD revision) = 0;
    virtual DWORD SetEntriesInAclW(ULONG entryCount, PEXPLICIT_ACCESS_W entries, PACL oldAcl,
                                   PACL* newAcl) = 0;
};

class CAdvApi : public IAdvApi
{
public:
    ~CAdvApi() override {}
    SC_HANDLE OpenSCManagerW(LPCWSTR machineName, LPCWSTR databaseName,
                             DWORD desiredAccess) override;
    SC_HANDLE OpenServiceW(SC_HANDLE manager, LPCWSTR serviceName, DWORD desiredAccess) override;
    BOOL CloseServiceHandle(SC_HANDLE serviceObject) override;
    BOOL QueryServiceStatus(SC_HANDLE service, LPSERVICE_STATUS serviceStatus) override;
    BOOL StartServiceW(SC_HANDLE service, DWORD argumentCount, LPCWSTR* arguments) override;
    BOOL ControlService(SC_HANDLE service, DWORD control, LPSERVICE_STATUS serviceStatus) override;
    BOOL QueryServiceConfigW(SC_HANDLE service, LPQUERY_SERVICE_CONFIGW serviceConfig,
                             DWORD bufferSize, LPDWORD bytesNeeded) override;
    BOOL ChangeServiceConfigW(SC_HANDLE service, DWORD serviceType, DWORD startType,
                              DWORD errorControl, LPCWSTR binaryPathName, LPCWSTR loadOrderGroup,
                              LPDWORD tagId, LPCWSTR dependencies, LPCWSTR serviceStartName,
                              LPCWSTR password, LPCWSTR displayName) override;
    BOOL CreateProcessAsUserW(HANDLE token, LPCWSTR applicationName, LPWSTR commandLine,
                              LPSECURITY_ATTRIBUTES processAttributes,
                              LPSECURITY_ATTRIBUTES threadAttributes, BOOL inheritHandles,
                              DWORD creationFlags, LPVOID environment, LPCWSTR currentDirectory,
                              LPSTARTUPINFOW startupInfo,
                              LPPROCESS_INFORMATION processInformation) override;
    BOOL AllocateAndInitializeSid(PSID_IDENTIFIER_AUTHORITY identifierAuthority,
                                  BYTE subAuthorityCount, DWORD subAuthority0, DWORD subAuthority1,
                                  DWORD subAuthority2, DWORD subAuthority3, DWORD subAuthority4,
                                  DWORD subAuthority5, DWORD subAuthority6, DWORD subAuthority7,
                                  PSID* sid) override;
    PVOID FreeSid(PSID sid) override;
    HANDLE OpenEventLogW(LPCWSTR uncServerName, LPCWSTR sourceName) override;
    BOOL CloseEventLog(HANDLE eventLog) override;
    BOOL BackupEventLogW(HANDLE eventLog, LPCWSTR backupFileName) override;
    BOOL SetSecurityDescriptorDacl(PSECURITY_DESCRIPTOR securityDescriptor, BOOL daclPresent,
                                   PACL dacl, BOOL daclDefaulted) override;
    BOOL InitializeSecurityDescriptor(PSECURITY_DESCRIPTOR securityDescriptor,
                                      DWORD revision) override;
    DWORD SetEntriesInAclW(ULONG entryCount, PEXPLICIT_ACCESS_W entries, PACL oldAcl,
                           PACL* newAcl) override;
};

} // namespace OVWinApi
