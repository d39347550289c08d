#include "LogSourceFile.h"

#include "LogUtils.h"

#include <exception>

namespace OVLogging
{

CLogSourceFile::CLogSourceFile(const wchar_t* sourcePath)
{
    try
    {
        Name = sourcePath != nullptr ? sourcePath : L"";
        const std::size_t backslash = Name.rfind(L'\\');
        if (backslash != std::wstring::npos)
            Name.erase(0, backslash + 1);
        MakeLower(Name);
    }
    catch (const std::exception&)
    {
    }
}

CLogSourceFile::~CLogSourceFile() = default;

} // namespace OVLogging
