#include "LogRecords.h"

namespace OVLogging
{

const wchar_t* CLogSettings::GetLogFileName() const
{
    return LogFile != nullptr ? LogFile->Path.c_str() : L"";
}

} // namespace OVLogging
