/*
 * Packs C++ values into dispatch arguments and fires them as browser events at the sinks of one
 * connection point. An event method keeps its values in locals and hands an argument array to
 * Fire, which logs the dispatch id and calls the sinks; where the event can be cancelled, the
 * method then reads the flag back. The calls are synchronous, so references into these locals hold
 * while the sinks run, but no longer. The point, the browser and the log are borrowed and must
 * outlive the object.
 */
#include "BrowserEvents.h"

#include "EventIds.h"

namespace ZvScriptedBrowser
{

namespace
{

// A variant that owns what it holds.
class CVariant
{
public:
    CVariant() { VariantInit(&m_value); }
    explicit CVariant(const std::wstring& text)
    {
        VariantInit(&m_value);
        m_value.vt = VT_BSTR;
        // The explicit length keeps embedded null characters; the destructor's VariantClear frees
        // the string.
        m_value.bstrVal = SysAllocStringLen(text.c_str(), static_cast<UINT>(text.size()));
    }
    explicit CVariant(LONG number)
    {
        VariantInit(&m_value);
        m_value.vt = VT_I4;
        m_value.lVal = number;
    }
    ~CVariant() { VariantClear(&m_value); }
    // A bitwise copy would make two destructors free the same string.
    CVariant(const CVariant&) = delete;
    CVariant& operator=(const CVariant&) = delete;

    VARIANT* Get() { return &m_value; }

private:
    VARIANT m_value;
};

// The result only borrows value, so value must outlive the call it is passed to, and clearing the
// result is not needed.
VARIANT ByReference(VARIANT* value)
{
    VARIANT reference;
    reference.vt = VT_BYREF | VT_VARIANT;
    reference.pvarVal = value;
    return reference;
}

// Sinks write through this pointer into the caller's local, which is how a cancellation gets back
// to the event method.
VARIANT CancelFlag(VARIANT_BOOL* cancel)
{
    VARIANT reference;
    reference.vt = VT_BYREF | VT_BOOL;
    reference.pboolVal = cancel;
    return reference;
}

// No reference is added, so the result must not be cleared: VariantClear would release a reference
// nobody took.
VARIANT Dispatch(IDispatch* dispatch)
{
    VARIANT value;
    value.vt = VT_DISPATCH;
    value.pdispVal = dispatch;
    return value;
}

} // namespace

CBrowserEvents::CBrowserEvents(CDispatchConnectionPoint& point, IDispatch& browser,
                               std::vector<DISPID>& log)
    : m_point(point), m_browser(browser), m_log(log)
{
}

void CBrowserEvents::Fire(DISPID dispid, VARIANT* arguments, UINT count)
{
    // Logged before the sinks run, so an event shows up even without sinks, and ahead of any event
    // a sink triggers while handling it.
    m_log.push_back(dispid);
    DISPPARAMS parameters = {arguments, nullptr, count, 0};
    m_point.Fire(dispid, parameters);
}

bool CBrowserEvents::BeforeNavigate2(const std::wstring& url, LONG flags,
                                     const std::wstring& target, const VARIANT* postData,
                                     const std::wstring& headers)
{
    CVariant urlValue(url);
    CVariant flagsValue(flags);
    CVariant targetValue(target);
    CVariant headersValue(headers);
    // The post data comes wrapped once more: a reference to a variant that refers to the data.
    CVariant postDataValue;
    // Without post data the inner variant stays VT_EMPTY, yet the argument keeps its doubly
    // wrapped shape.
    if (postData != nullptr)
        VariantCopy(postDataValue.Get(), const_cast<VARIANT*>(postData));
    VARIANT postDataReference = ByReference(postDataValue.Get());
    VARIANT_BOOL cancel = VARIANT_FALSE;
    // Last parameter first: index 0 is the cancel flag, index 5 the address and index 6 the
    // browser. The count given to Fire has to match the array.
    VARIANT arguments[] = {CancelFlag(&cancel),
                           ByReference(headersValue.Get()),
                           ByReference(&postDataReference),
                           ByReference(targetValue.Get()),
                           ByReference(flagsValue.Get()),
                           ByReference(urlValue.Get()),
                           Dispatch(&m_browser)};
    Fire(kBeforeNavigate2, arguments, 7);
    // Compared with VARIANT_FALSE because VARIANT_TRUE is -1, not 1; any nonzero value counts as a
    // cancellation.
    return cancel != VARIANT_FALSE;
}

void CBrowserEvents::NavigateComplete2(const std::wstring& url)
{
    CVariant urlValue(url);
    VARIANT arguments[] = {ByReference(urlValue.Get()), Dispatch(&m_browser)};
    Fire(kNavigateComplete2, arguments, 2);
}

void CBrowserEvents::DocumentComplete(const std::wstring& url)
{
    FrameDocumentComplete(m_browser, url);
}

void CBrowserEvents::FrameDocumentComplete(IDispatch& frame, const std::wstring& url)
{
    CVariant urlValue(url);
    VARIANT arguments[] = {ByReference(urlValue.Get()), Dispatch(&frame)};
    Fire(kDocumentComplete, arguments, 2);
}

void CBrowserEvents::ProgressChange(LONG progress, LONG progressMax)
{
    CVariant progressValue(progress);
    CVariant maximumValue(progressMax);
    // Plain copies of the variants are enough here, since VT_I4 owns nothing; the maximum comes
    // first because the order is reversed.
    VARIANT arguments[] = {*maximumValue.Get(), *progressValue.Get()};
    Fire(kProgressChange, arguments, 2);
}

bool CBrowserEvents::NewWindow2()
{
    // A sink may store a window here along with a reference to it, which this method then has to
    // release.
    IDispatch* window = nullptr;
    VARIANT_BOOL cancel = VARIANT_FALSE;
    VARIANT windowReference;
    windowReference.vt = VT_BYREF | VT_DISPATCH;
    windowReference.ppdispVal = &window;
    VARIANT arguments[] = {CancelFlag(&cancel), windowReference};
    Fire(kNewWindow2, arguments, 2);
    if (window != nullptr)
        window->Release();
    return cancel != VARIANT_FALSE;
}

void CBrowserEvents::DownloadBegin()
{
    Fire(kDownloadBegin, nullptr, 0);
}

void CBrowserEvents::DownloadComplete()
{
    Fire(kDownloadComplete, nullptr, 0);
}

void CBrowserEvents::StatusTextChange(const std::wstring& text)
{
    CVariant textValue(text);
    // Passed by value, not by reference: the sink sees the string variant itself, which textValue
    // still owns and frees.
    Fire(kStatusTextChange, textValue.Get(), 1);
}

void CBrowserEvents::TitleChange(const std::wstring& title)
{
    CVariant titleValue(title);
    Fire(kTitleChange, titleValue.Get(), 1);
}

void CBrowserEvents::CommandStateChange(LONG command, bool enabled)
{
    // Reversed as well: for command 1 and enabled true, index 0 holds VARIANT_TRUE and index 1
    // holds 1.
    VARIANT arguments[2];
    arguments[0].vt = VT_BOOL;
    arguments[0].boolVal = enabled ? VARIANT_TRUE : VARIANT_FALSE;
    arguments[1].vt = VT_I4;
    arguments[1].lVal = command;
    Fire(kCommandStateChange, arguments, 2);
}

bool CBrowserEvents::NavigateError(const std::wstring& url, const std::wstring& frame, LONG status)
{
    CVariant urlValue(url);
    CVariant frameValue(frame);
    CVariant statusValue(status);
    VARIANT_BOOL cancel = VARIANT_FALSE;
    VARIANT arguments[] = {CancelFlag(&cancel), ByReference(statusValue.Get()),
                           ByReference(frameValue.Get()), ByReference(urlValue.Get()),
                           Dispatch(&m_browser)};
    Fire(kNavigateError, arguments, 5);
    return cancel != VARIANT_FALSE;
}

} // namespace ZvScriptedBrowser
