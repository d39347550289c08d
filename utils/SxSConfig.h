#pragma once

#include "IniFile.h"

#include <string>

namespace OVUtils
{

// The suite's side-by-side configuration: "config.ini" one folder above the host executable's
// folder, read only.
class CSxSConfig
{
public:
    // "" while the file, its section or its value is missing or the value is empty; the file is
    // read again at the next call then. Once a name is found it is kept for the library's life.
    static const std::wstring& GetModelName();

private:
    static IIniFile& _GetIniFile();
    static const std::wstring& _GetRootPath();

    // Each cache is computed again at every use while it is empty.
    static std::wstring s_wstrRootPath;
    static CIniFile s_IniFile;
    static std::wstring s_wstrModelName;
    static std::wstring s_wstrIniFilePath;
};

} // namespace OVUtils
