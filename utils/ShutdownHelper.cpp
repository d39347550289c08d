#include "ShutdownHelper.h"

#include "LibraryLogObjects.h"
#include "LogFunction.h"
#include "StringUtils.h"
#include "WinApiObjects.h"

static OVLogging::CLogSourceFile& s_LogSourceFile = g_ShutdownHelperLogSourceFile;

namespace OVUtils
{
namespace
{

const wchar_t kMessageNamePrefix[] = L"WM_ZV_SHUTDOWN_MESSAGE_";

constexpr int kGetWmShutdownMessageScopeLine = 42;

} // namespace

UINT CShutdownHelper::GetWmShutdownMessage(std::wstring modelName)
{
    OVLogging::CLogFunctionT<int> log(
        OVLogging::CLogFunctionT<int>::LogReturnValue, &g_UtilsLogModule, &s_LogSourceFile,
        L"OVUtils::CShutdownHelper::GetWmShutdownMessage", kGetWmShutdownMessageScopeLine, 0, false,
        L"GetWmShutdownMessage(%s)", modelName.c_str());
    // Only blanks become underscores; a tab stays a tab.
    const std::wstring name = kMessageNamePrefix + CStringUtils::ReplaceAll(modelName, L" ", L"_");
    OVWinApi::IUserApi& userApi = OVWinApi::g_UserApi;
    const UINT message = userApi.RegisterWindowMessageW(name.c_str());
    // Logged as "Return: %d" before the exit line.
    log.ReturnValue = static_cast<int>(message);
    return message;
}

} // namespace OVUtils
