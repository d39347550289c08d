// Prints the folder of its own executable as the path utilities find it.
#include "PathUtils.h"
#include "TestSupport.h"

int wmain()
{
    ZvTest::WriteOutput(OVUtils::CPathUtils::GetPathOfExecutable());
    return 0;
}
