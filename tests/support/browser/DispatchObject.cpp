/*
 * Compares interface ids by value, not by address; an empty list gives false.
 */
#include "DispatchObject.h"

namespace ZvScriptedBrowser
{

bool IsOneOf(REFIID iid, std::initializer_list<const IID*> iids)
{
    for (const IID* candidate : iids)
    {
        if (iid == *candidate)
            return true;
    }
    return false;
}

} // namespace ZvScriptedBrowser
