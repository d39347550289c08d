#pragma once
// What the test sees of one scripted control: its script, and what the host did with it. It
// outlives the control, so a test can still read it after the host let go.
#include <windows.h>
#include <mshtmhst.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ZvScriptedBrowser
{

class CScriptedControl;

enum class Completion
{
    Posted, // completed from the control's own window, inside the host's message loop
    Held    // completed only when the test asks for it
};

struct BrowserScript
{
    std::map<std::wstring, std::wstring> pages; // HTML by URL, before the res:// resources
    std::set<std::wstring> missingPages;        // URLs whose loads end in NavigateError
    HRESULT creationResult = S_OK;              // a failure refuses every new control
    Completion completion = Completion::Posted;
    std::vector<std::pair<LONG, LONG>> loadProgress; // ProgressChange pairs during each load
    std::map<std::wstring, std::function<void()>> clickScripts; // by element id
};

struct NavigationRecord
{
    std::wstring requestedUrl; // as the host or the page asked for it
    std::wstring url;          // after the host's TranslateUrl, as BeforeNavigate2 saw it
    LONG flags = 0;
    std::wstring target;
    std::wstring headers;
    bool hasPostData = false;
    bool cancelled = false;
    bool completed = false;
};

struct TranslationRecord
{
    std::wstring urlIn;
    std::wstring urlOut; // empty when the host gave nothing back
    HRESULT result = S_OK;
};

struct InstanceState
{
    CScriptedControl* control = nullptr; // null once the control is gone
    BrowserScript script;
    std::vector<NavigationRecord> navigations;
    std::vector<TranslationRecord> translations;
    std::vector<DISPID> firedEvents;
    int hostInfoCalls = 0;
    HRESULT hostInfoResult = E_NOTIMPL;
    DOCHOSTUIINFO hostInfo = {};
    int freezeEventsCalls = 0;
    int ambientPropertyChanges = 0;
};

} // namespace ZvScriptedBrowser
