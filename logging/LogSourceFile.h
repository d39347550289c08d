#pragma once
// One source-file object per source file that logs: its lower-case file name keys the
// per-source-file settings.
#include <string>

namespace OVLogging
{

class CLogSourceFile
{
public:
    // The relative path under which the source file is compiled.
    explicit CLogSourceFile(const wchar_t* sourcePath);
    virtual ~CLogSourceFile();
    CLogSourceFile(const CLogSourceFile&) = delete;
    CLogSourceFile& operator=(const CLogSourceFile&) = delete;

    // The text after the path's last backslash, lower-cased.
    std::wstring Name;
};

} // namespace OVLogging
