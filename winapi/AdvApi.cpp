#include "AdvApi.h"

#include <aclapi.h>

namespace OVWinApi
{

SC_HANDLE CAdvApi::OpenSCManagerW(LPCWSTR machineName, LPCWSTR databaseName, DWORD desiredAccess)
{
    return ::OpenSCManagerW(machineName, databaseName, desiredAccess);
}

SC_HANDLE CAdvApi::OpenServiceW(SC_HANDLE manager, LPCWSTR serviceName, DWORD desiredAccess)
{
    return ::OpenServiceW(manager, serviceName, desiredAccess);
}

BOOL CAdvApi::CloseServiceHandle(SC_HANDLE serviceObject)
{
    return ::CloseServiceHandle(serviceObject);
}

BOOL CAdvApi::QueryServiceStatus(SC_HANDLE service, LPSERVICE_STATUS serviceStatus)
{
    return ::QueryServiceStatus(service, serviceStatus);
}

BOOL CAdvApi::StartServiceW(SC_HANDLE service, DWORD argumentCount, LPCWSTR* arguments)
{
    return ::StartServiceW(service, argumentCount, arguments);
}

BOOL CAdvApi::ControlService(SC_HANDLE service, DWORD control, LPSERVICE_STATUS serviceStatus)
{
    return ::ControlService(service, control, serviceStatus);
}

BOOL CAdvApi::QueryServiceConfigW(SC_HANDLE service, LPQUERY_SERVICE_CONFIGW serviceConfig,
                                  DWORD bufferSize, LPDWORD bytesNeeded)
{
    return ::QueryServiceConfigW(service, serviceConfig, bufferSize, bytesNeeded);
}

BOOL CAdvApi::ChangeServiceConfigW(SC_HANDLE service, DWORD serviceType, DWORD startType,
                                   DWORD errorControl, LPCWSTR binaryPathName,
                                   LPCWSTR loadOrderGroup, LPDWORD tagId, LPCWSTR dependencies,
                                   LPCWSTR serviceStartName, LPCWSTR password, LPCWSTR displayName)
{
    return ::ChangeServiceConfigW(service, serviceType, startType, errorControl, binaryPathName,
                                  loadOrderGroup, tagId, dependencies, serviceStartName, password,
                                  displayName);
}

BOOL CAdvApi::CreateProcessAsUserW(HANDLE token, LPCWSTR applicationName, LPWSTR commandLine,
                                   LPSECURITY_ATTRIBUTES processAttributes,
                                   LPSECURITY_ATTRIBUTES threadAttributes, BOOL inheritHandles,
                                   DWORD creationFlags, LPVOID environment,
                                   LPCWSTR currentDirectory, LPSTARTUPINFOW startupInfo,
                                   LPPROCESS_INFORMATION processInformation)
{
    return ::CreateProcessAsUserW(token, applicationName, commandLine, processAttributes,
                                  threadAttributes, inheritHandles, creationFlags, environment,
                                  currentDirectory, startupInfo, processInformation);
}

BOOL CAdvApi::AllocateAndInitializeSid(PSID_IDENTIFIER_AUTHORITY identifierAuthority,
                                       BYTE subAuthorityCount, DWORD subAuthority0,
                                       DWORD subAuthority1, DWORD subAuthority2,
                                       DWORD subAuthority3, DWORD subAuthority4,
                                       DWORD subAuthority5, DWORD subAuthority6,
                                       DWORD subAuthority7, PSID* sid)
{
    return ::AllocateAndInitializeSid(identifierAuthority, subAuthorityCount, subAuthority0,
                                      subAuthority1, subAuthority2, subAuthority3, subAuthority4,
                                      subAuthority5, subAuthority6, subAuthority7, sid);
}

PVOID CAdvApi::FreeSid(PSID sid)
{
    return ::FreeSid(sid);
}

HANDLE CAdvApi::OpenEventLogW(LPCWSTR uncServerName, LPCWSTR sourceName)
{
    return ::OpenEventLogW(uncServerName, sourceName);
}

BOOL CAdvApi::CloseEventLog(HANDLE eventLog)
{
    return ::CloseEventLog(eventLog);
}

BOOL CAdvApi::BackupEventLogW(HANDLE eventLog, LPCWSTR backupFileName)
{
    return ::BackupEventLogW(eventLog, backupFileName);
}

BOOL CAdvApi::SetSecurityDescriptorDacl(PSECURITY_DESCRIPTOR securityDescriptor, BOOL daclPresent,
                                        PACL dacl, BOOL daclDefaulted)
{
    return ::SetSecurityDescriptorDacl(securityDescriptor, daclPresent, dacl, daclDefaulted);
}

BOOL CAdvApi::InitializeSecurityDescriptor(PSECURITY_DESCRIPTOR securityDescriptor, DWORD revision)
{
    return ::InitializeSecurityDescriptor(securityDescriptor, revision);
}

DWORD CAdvApi::SetEntriesInAclW(ULONG entryCount, PEXPLICIT_ACCESS_W entries, PACL oldAcl,
                                PACL* newAcl)
{
    return ::SetEntriesInAclW(entryCount, entries, oldAcl, newAcl);
}

} // namespace OVWinApi
