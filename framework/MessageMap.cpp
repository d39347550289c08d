#include "MessageMap.h"

namespace
{

bool Matches(const MessageMapEntry& entry, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (entry.registeredId != nullptr)
    {
        const UINT registered = entry.registeredId();
        return registered != 0 && registered == message;
    }
    if (entry.message != message)
    {
        return false;
    }
    if (message == WM_COMMAND)
    {
        return HIWORD(wParam) == entry.code && LOWORD(wParam) == entry.id;
    }
    if (message == WM_NOTIFY)
    {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        return header != nullptr && header->code == entry.code && header->idFrom == entry.id;
    }
    return true;
}

} // namespace

const MessageMapEntry* FindMessageMapEntry(const MessageMap* map, UINT message, WPARAM wParam,
                                           LPARAM lParam)
{
    for (; map != nullptr; map = map->base)
    {
        for (const MessageMapEntry* entry = map->first; entry != map->last; ++entry)
        {
            if (Matches(*entry, message, wParam, lParam))
            {
                return entry;
            }
        }
    }
    return nullptr;
}
