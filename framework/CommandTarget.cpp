#include "CommandTarget.h"

const CRuntimeClass CCmdTarget::s_runtimeClass = {"CCmdTarget", &CObject::s_runtimeClass};

const MessageMap* CCmdTarget::GetMessageMap() const
{
    static const MessageMap map = MakeMessageMap(nullptr);
    return &map;
}
