#include "ShutdownHelper.h"

#include "StringUtils.h"
#include "WinApiObjects.h"

namespace OVUtils
{
namespace
{

const wchar_t kMessageNamePrefix[] = L"WM_ZV_SHUTDOWN_MESSAGE_";

} // namespace

UINT CShutdownHelper::GetWmShutdownMessage(std::wstring modelName)
{
    // Return-value log object (OVLogging::CLogFunctionT<int>, logger LogReturnValue):
    // g_UtilsLogModule, g_ShutdownHelperLogSourceFile,
    // "OVUtils::CShutdownHelper::GetWmShutdownMessage", line 42, initial result 0, parameters
    // "GetWmShutdownMessage(%s)" with modelName.

    // Only blanks become underscores; a tab stays a tab.
    const std::wstring name = kMessageNamePrefix + CStringUtils::ReplaceAll(modelName, L" ", L"_");
    OVWinApi::IUserApi& userApi = OVWinApi::g_UserApi;
    const UINT message = userApi.RegisterWindowMessageW(name.c_str());
    // Hand message to the log object here: it writes "Return: %d" before its exit line.
    return message;
}

} // namespace OVUtils
