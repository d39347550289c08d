#pragma once
// DWebBrowserEvents2 as the WebBrowser control sends them: real dispatch ids, arguments in
// reverse order in rgvarg, the by-reference variants where the control passes them.
#include "ConnectionPoint.h"

#include <string>
#include <vector>

namespace ZvScriptedBrowser
{

class CBrowserEvents
{
public:
    // browser: the control's own dispatch interface, the pDisp of every event; log: every event
    // fired, in order.
    CBrowserEvents(CDispatchConnectionPoint& point, IDispatch& browser, std::vector<DISPID>& log);

    // True when a sink cancelled.
    bool BeforeNavigate2(const std::wstring& url, LONG flags, const std::wstring& target,
                         const VARIANT* postData, const std::wstring& headers);
    void NavigateComplete2(const std::wstring& url);
    void DocumentComplete(const std::wstring& url);
    // DocumentComplete of a frame: its own browser object is the event's pDisp.
    void FrameDocumentComplete(IDispatch& frame, const std::wstring& url);
    void ProgressChange(LONG progress, LONG progressMax);
    // True when a sink cancelled; a window a sink offered is released unused.
    bool NewWindow2();
    void DownloadBegin();
    void DownloadComplete();
    void StatusTextChange(const std::wstring& text);
    void TitleChange(const std::wstring& title);
    void CommandStateChange(LONG command, bool enabled);
    // True when a sink cancelled.
    bool NavigateError(const std::wstring& url, const std::wstring& frame, LONG status);

private:
    void Fire(DISPID dispid, VARIANT* arguments, UINT count);

    CDispatchConnectionPoint& m_point;
    IDispatch& m_browser;
    std::vector<DISPID>& m_log;
};

} // namespace ZvScriptedBrowser
