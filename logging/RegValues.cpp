#include "RegValues.h"

#include <new>

namespace OVLogging
{
namespace
{

CSharedMemBlockBase* CreateRegValues()
{
    return new (std::nothrow) CRegValues;
}

void DestroyRegValues(CSharedMemBlockBase* contents)
{
    delete static_cast<CRegValues*>(contents);
}

} // namespace

const CSharedContentsKind CRegValues::Kind = {CreateRegValues, DestroyRegValues};

CRegValues::~CRegValues()
{
    // Settings records first: they point at the log-file records.
    SourceFileSettings.clear();
    LogFiles.clear();
}

} // namespace OVLogging
