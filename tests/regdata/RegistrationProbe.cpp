// Builds a registration-data record from its own command line, as the main dialog does, and
// prints every field as "<name>=[<value>]", one a line. Its file name, "regprobe.exe", is as
// long as the host program's, so the library beside it is the one the record reads.
#include "RecordFields.h"
#include "TestSupport.h"

int wmain()
{
    CRegistrationData record{OVUtils::CCommandLine()};
    std::wstring text;
    for (const auto& [name, value] : ZvTest::RecordFields(record))
        text += name + L"=[" + value + L"]\n";
    ZvTest::WriteOutput(text);
    return 0;
}
