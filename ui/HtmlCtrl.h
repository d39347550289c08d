#pragma once
// The HTML view as an ordinary child control of the registration dialog, created in place of a
// placeholder control.
#include "Controls.h"
#include "HtmlView.h"

#include <string>

class CHtmlCtrl : public CHtmlView
{
public:
    static const CRuntimeClass s_runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &s_runtimeClass; }

    // Takes the placeholder's rectangle and id; false when the parent has no such control.
    BOOL CreateOverPlaceholder(UINT id, CWnd* parent);

    bool m_rangeSet = false;
    bool m_locked = false;
    int m_baseProgress = 0;
    int m_progressRange = 0;
    int m_lastProgress = 0;
    CProgressCtrl* m_progressBar = nullptr;
    CWnd* m_statusControl = nullptr;
    bool m_maximised = false;
    std::wstring m_lastUrl;

protected:
    // A member of its dialog: not deleted with its window.
    void PostNcDestroy() override;
};
