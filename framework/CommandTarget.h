#pragma once
// The root of everything that owns a message map: windows and the application object.
#include "MessageMap.h"
#include "RuntimeClass.h"

class CCmdTarget : public CObject
{
public:
    static const CRuntimeClass s_runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &s_runtimeClass; }

protected:
    // The map of this class; overrides chain to their base's (see MessageMap.h).
    virtual const MessageMap* GetMessageMap() const;
};
