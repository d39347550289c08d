// The six header lines that a log file gets when it is prepared.
#include "FileVersionInfo.h"
#include "LogBits.h"
#include "LogModule.h"
#include "LogText.h"

#include <memory>
#include <new>

namespace OVLogging
{

void CLogModule::WriteFileHeader(CLogSettings* settings)
{
    wchar_t exePath[ScratchLength] = {};
    GetModuleFileNameW(nullptr, exePath, ScratchLength);

    std::wstring moduleLine = std::wstring(L"Module File Name: ") + exePath;
    std::wstring versionLine = L"    File Version: ";
    {
        std::unique_ptr<OVUtils::AFileVersionInfo> versionInfo(
            new (std::nothrow) OVUtils::CFileVersionInfo(exePath));
        if (versionInfo)
        {
            const wchar_t* version = versionInfo->GetFileVersion();
            versionLine += version != nullptr ? version : L"<no version info>";
        }
    }
    WIN32_FILE_ATTRIBUTE_DATA attributes;
    if (GetFileAttributesExW(exePath, GetFileExInfoStandard, &attributes))
    {
        FormatInto(Scratch, ScratchLength, L" (%ld bytes)",
                   static_cast<long>(attributes.nFileSizeLow));
        moduleLine += Scratch;
    }

    const std::wstring lines[] = {
        moduleLine,
        std::wstring(L"    Command Line: ") + GetCommandLineW(),
        versionLine,
        L"      Process ID: " + ProcessIdPrefix,
        L"        Built on: " + BuildStamp,
        std::wstring(L"   Log File Name: <") +
            (settings != nullptr ? settings->GetLogFileName() : L"") + L">",
    };
    for (const std::wstring& line : lines)
        EmitLine(settings, Category::Header, 0, line.c_str());
}

} // namespace OVLogging
