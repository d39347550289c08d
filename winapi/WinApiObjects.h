#pragma once

#include "AdvApi.h"
#include "KernelApi.h"
#include "RegistryApi.h"
#include "ShellApi.h"
#include "UserApi.h"

namespace OVWinApi
{

// The library's wrapper objects. They need no construction code, so any code that runs after
// load may use them, file-scope initialisers of other sources included.
extern CKernelApi g_KernelApi;
extern CRegistryApi g_RegistryApi;
extern CShellApi g_ShellApi;
extern CAdvApi g_AdvApi;
extern CUserApi g_UserApi;

} // namespace OVWinApi
