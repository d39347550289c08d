#include "WinApiObjects.h"

namespace OVWinApi
{

// Constant-initialised: complete at load; only their (empty) destruction is registered, in this
// order, so they are destroyed in the reverse one at unload.
__constinit CKernelApi g_KernelApi;
__constinit CRegistryApi g_RegistryApi;
__constinit CShellApi g_ShellApi;
__constinit CAdvApi g_AdvApi;
__constinit CUserApi g_UserApi;

} // namespace OVWinApi
