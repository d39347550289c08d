#pragma once
// Message maps: plain static tables that route a window message to a member function.
//
// A class with handlers of its own overrides GetMessageMap and keeps its table in it; the base's
// map is reached with a qualified (non-virtual) call, and lookups walk from the most derived map
// to the base's, first matching entry wins:
//
// clang-format off
//     class CMyDialog : public CDialog
//     {
//         const MessageMap* GetMessageMap() const override;
//         void OnSize(UINT type, int cx, int cy);
//         LRESULT OnPrivate(WPARAM wParam, LPARAM lParam);
//         void OnCancelButton();
//         void OnListClick(NMHDR* header, LRESULT* result);
//         LRESULT OnShutdown(WPARAM wParam, LPARAM lParam);
//     };
//
//     const MessageMap* CMyDialog::GetMessageMap() const
//     {
//         static const MessageMapEntry entries[] = {
//             MapMessage(WM_SIZE, &Handle<&CMyDialog::OnSize>),
//             MapMessage(WM_USER + 7, &Handle<&CMyDialog::OnPrivate>),
//             MapCommand(BN_CLICKED, IDC_CANCEL_BUTTON, &Handle<&CMyDialog::OnCancelButton>),
//             MapNotify(NM_CLICK, IDC_LIST, &Handle<&CMyDialog::OnListClick>),
//             MapRegisteredMessage(&ShutdownMessageId, &Handle<&CMyDialog::OnShutdown>),
//         };
//         static const MessageMap map = MakeMessageMap(CDialog::GetMessageMap(), entries);
//         return &map;
//     }
// clang-format on
//
// Handle<&T::Method> adapts these member-function forms: LRESULT (WPARAM, LPARAM); void ();
// void (UINT type, int cx, int cy) for WM_SIZE; void (NMHDR*, LRESULT* result) for WM_NOTIFY;
// BOOL (CWnd* sender, COPYDATASTRUCT*) for WM_COPYDATA.
// Handlers of void form answer 0. A handler may be private: the table lives in a member function.
#include <windows.h>

#include <cstddef>

class CCmdTarget;
class CWnd;

using MessageHandler = LRESULT (*)(CCmdTarget& target, WPARAM wParam, LPARAM lParam);

struct MessageMapEntry
{
    UINT message;           // WM_COMMAND and WM_NOTIFY entries also match code and id
    UINT code;              // notification code of WM_COMMAND or WM_NOTIFY
    UINT id;                // control id of WM_COMMAND or WM_NOTIFY
    UINT (*registeredId)(); // set for a registered message: its id is read at dispatch time
    MessageHandler handler;
};

struct MessageMap
{
    const MessageMap* base;
    const MessageMapEntry* first;
    const MessageMapEntry* last; // one past the final entry
};

constexpr MessageMapEntry MapMessage(UINT message, MessageHandler handler)
{
    return {message, 0, 0, nullptr, handler};
}

// WM_COMMAND from control (or command) id with the notification code (BN_CLICKED for IDOK ...).
constexpr MessageMapEntry MapCommand(UINT code, UINT id, MessageHandler handler)
{
    return {WM_COMMAND, code, id, nullptr, handler};
}

constexpr MessageMapEntry MapNotify(UINT code, UINT id, MessageHandler handler)
{
    return {WM_NOTIFY, code, id, nullptr, handler};
}

// The id function is called for every lookup; an id of 0 (not registered yet) matches nothing.
constexpr MessageMapEntry MapRegisteredMessage(UINT (*registeredId)(), MessageHandler handler)
{
    return {0, 0, 0, registeredId, handler};
}

template <std::size_t Count>
constexpr MessageMap MakeMessageMap(const MessageMap* base, const MessageMapEntry (&entries)[Count])
{
    return {base, entries, entries + Count};
}

constexpr MessageMap MakeMessageMap(const MessageMap* base)
{
    return {base, nullptr, nullptr};
}

// The entry of a map chain that handles the message, or null.
const MessageMapEntry* FindMessageMapEntry(const MessageMap* map, UINT message, WPARAM wParam,
                                           LPARAM lParam);

namespace MessageMapDetail
{

// CWnd::FromHandle, without this header needing the window class.
CWnd* WindowObjectOf(HWND window);

template <class Member> struct MemberClass;
template <class Class, class Function> struct MemberClass<Function Class::*>
{
    using type = Class;
};

template <class T>
LRESULT Invoke(T& target, LRESULT (T::*method)(WPARAM, LPARAM), WPARAM wParam, LPARAM lParam)
{
    return (target.*method)(wParam, lParam);
}

template <class T> LRESULT Invoke(T& target, void (T::*method)(), WPARAM, LPARAM)
{
    (target.*method)();
    return 0;
}

template <class T>
LRESULT Invoke(T& target, void (T::*method)(UINT, int, int), WPARAM wParam, LPARAM lParam)
{
    (target.*method)(static_cast<UINT>(wParam), static_cast<short>(LOWORD(lParam)),
                     static_cast<short>(HIWORD(lParam)));
    return 0;
}

template <class T>
LRESULT Invoke(T& target, void (T::*method)(NMHDR*, LRESULT*), WPARAM, LPARAM lParam)
{
    LRESULT result = 0;
    (target.*method)(reinterpret_cast<NMHDR*>(lParam), &result);
    return result;
}

// WM_COPYDATA: the sender's window (as a window object) and the data; the answer is the result.
template <class T>
LRESULT Invoke(T& target, BOOL (T::*method)(CWnd*, COPYDATASTRUCT*), WPARAM wParam, LPARAM lParam)
{
    return (target.*method)(WindowObjectOf(reinterpret_cast<HWND>(wParam)),
                            reinterpret_cast<COPYDATASTRUCT*>(lParam));
}

} // namespace MessageMapDetail

template <auto Method> LRESULT Handle(CCmdTarget& target, WPARAM wParam, LPARAM lParam)
{
    using Class = typename MessageMapDetail::MemberClass<decltype(Method)>::type;
    return MessageMapDetail::Invoke(static_cast<Class&>(target), Method, wParam, lParam);
}
