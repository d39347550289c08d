#pragma once
// Dispatch ids of the events the scripted control and its documents fire, as the WebBrowser
// control and MSHTML number them.
#include <windows.h>

namespace ZvScriptedBrowser
{

// DWebBrowserEvents2
constexpr DISPID kStatusTextChange = 102;
constexpr DISPID kDownloadComplete = 104;
constexpr DISPID kCommandStateChange = 105;
constexpr DISPID kDownloadBegin = 106;
constexpr DISPID kProgressChange = 108;
constexpr DISPID kTitleChange = 113;
constexpr DISPID kBeforeNavigate2 = 250;
constexpr DISPID kNewWindow2 = 251;
constexpr DISPID kNavigateComplete2 = 252;
constexpr DISPID kDocumentComplete = 259;
constexpr DISPID kNavigateError = 271;

// HTMLDocumentEvents2
constexpr DISPID kDocumentClick = -600;

// CommandStateChange's command argument: the Back and Forward buttons.
constexpr LONG kCommandNavigateForward = 1;
constexpr LONG kCommandNavigateBack = 2;

} // namespace ZvScriptedBrowser
