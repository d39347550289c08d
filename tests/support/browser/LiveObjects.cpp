/*
 * Live keeps one function-local static tally that its callers share by reference.
 */
#include "LiveObjects.h"

namespace ZvScriptedBrowser
{

LiveObjects& Live()
{
    static LiveObjects live;
    return live;
}

} // namespace ZvScriptedBrowser
