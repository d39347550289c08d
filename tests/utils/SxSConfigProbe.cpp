// Prints the model name of the side-by-side configuration and its shutdown message, as the
// base dialog asks for them:
//   config [iniPath newModelName]   the name and its message; with arguments, the ini file's
//                                   name is then changed and both are asked for once more
//   message modelName               the message for the given name only
#include "ShutdownHelper.h"
#include "SxSConfig.h"
#include "TestSupport.h"

#include <string>

namespace
{

void PrintConfiguredModel()
{
    const std::wstring& model = OVUtils::CSxSConfig::GetModelName();
    ZvTest::WriteOutput(L"[" + model + L"] " +
                        std::to_wstring(OVUtils::CShutdownHelper::GetWmShutdownMessage(model)) +
                        L"\n");
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"message" && argc == 3)
    {
        ZvTest::WriteOutput(
            std::to_wstring(OVUtils::CShutdownHelper::GetWmShutdownMessage(argv[2])));
        return 0;
    }
    if (command != L"config")
        return 2;
    PrintConfiguredModel();
    if (argc == 4)
    {
        if (!WritePrivateProfileStringW(L"DeviceInfo", L"ModelName", argv[3], argv[2]))
            return 3;
        PrintConfiguredModel();
    }
    return 0;
}
