#pragma once
// Window objects. A CWnd is either permanent (the code created, attached or subclassed the
// window: it is in the calling thread's window map and its messages are routed through the
// message map) or temporary (FromHandle made it for a window the code only looks at; the
// thread's message loop deletes it when it goes idle). Code may call Win32 directly with
// m_hWnd; the members here are the framework operations the dialogs use.
//
// Routing: the framework's window procedure -> WindowProc -> OnWndMsg (the message map chain,
// most derived first) -> DefWindowProc (the original window procedure, else DefWindowProcW)
// only for messages no entry handled. After WM_NCDESTROY the object is detached and
// PostNcDestroy runs (it may delete the object).
#include "CommandTarget.h"

class CDataExchange;
class CFont;
class CString;

class CWnd : public CCmdTarget
{
public:
    static const CRuntimeClass s_runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &s_runtimeClass; }

    CWnd() = default;
    // A window still attached is destroyed (permanent objects only). The window maps are per
    // thread: destroy an object on its window's thread, or once its window is gone.
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // The permanent object of the window, else a temporary one; null for a null handle.
    static CWnd* FromHandle(HWND window);
    // The permanent object of the window in the calling thread's map, else null.
    static CWnd* FromHandlePermanent(HWND window);

    // Makes this the window's permanent object without routing its messages.
    BOOL Attach(HWND window);
    HWND Detach();
    // Attaches and routes the window's messages through this object (PreSubclassWindow first).
    // Only windows of the calling thread.
    BOOL SubclassWindow(HWND window);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    // Gives the window its original procedure back and detaches it.
    HWND UnsubclassWindow();

    // Creates a window whose every message, from the first, is routed through this object.
    // A null class name uses the framework's plain window class of the module.
    virtual BOOL CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style,
                          const RECT& rect, CWnd* parent, UINT id, LPVOID param = nullptr);
    virtual BOOL DestroyWindow();

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Default processing of the message being handled on this thread.
    LRESULT Default();
    // True when the message was handled and must not be translated or dispatched.
    virtual BOOL PreTranslateMessage(MSG* message);
    // The pre-translation walk: from the message's window up through its parents, asking each
    // permanent object; ends after the stop window. True when one of them handled it.
    static BOOL WalkPreTranslateTree(HWND stop, MSG* message);
    virtual void PreSubclassWindow();
    virtual void PostNcDestroy();
    // The plain window's WM_DESTROY handling (default processing), for a map entry of a
    // derived class whose base handles WM_DESTROY itself. Public, so such an entry can name it
    // as &CWnd::OnDestroy.
    void OnDestroy();

    virtual void DoDataExchange(CDataExchange* exchange);
    // Runs DoDataExchange: TRUE reads the controls into members, FALSE writes members to them.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    CWnd* GetParent() const;
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const;
    CWnd* GetTopLevelParent() const;
    static CWnd* GetFocus();
    CWnd* SetFocus();
    static CWnd* GetActiveWindow();
    // Centres on the alternate owner, else the parent or owner, else the monitor's work area;
    // a child window centres in its parent's client area.
    void CenterWindow(CWnd* alternateOwner = nullptr);
    // A null caption shows the application's name.
    int MessageBox(LPCWSTR text, LPCWSTR caption = nullptr, UINT type = MB_OK);

    BOOL ShowWindow(int command);
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(const RECT& rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags);
    void SetWindowText(LPCWSTR text);
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int id, LPCWSTR text);
    void GetWindowRect(RECT* rect) const;
    void GetClientRect(RECT* rect) const;
    void ScreenToClient(POINT* point) const;
    // For a right-to-left window left and right are swapped, so the rectangle stays normal.
    void ScreenToClient(RECT* rect) const;
    void ClientToScreen(POINT* point) const;
    void ClientToScreen(RECT* rect) const;
    BOOL IsWindowVisible() const;
    BOOL IsWindowEnabled() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    void Invalidate(BOOL erase = TRUE);
    void UpdateWindow();
    void DrawMenuBar();
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    void SetFont(CFont* font, BOOL redraw = TRUE);
    HICON SetIcon(HICON icon, BOOL bigIcon);

protected:
    // Looks the message up in the map chain; true with the handler's result when one handled it.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    const MessageMap* GetMessageMap() const override;

    // The window's procedure before the framework's; DefWindowProc calls it.
    WNDPROC m_pfnSuper = nullptr;

    // Makes this the object of the next window the calling thread creates (from its first
    // message); the guard ends the wait on every way out.
    class CCreationHook
    {
    public:
        explicit CCreationHook(CWnd* window);
        ~CCreationHook();
        CCreationHook(const CCreationHook&) = delete;
        CCreationHook& operator=(const CCreationHook&) = delete;

    private:
        HHOOK m_previousHook;
        CWnd* m_previous;
    };

private:
    friend class CWindowMap;
    friend LRESULT CALLBACK FrameworkWindowProcedure(HWND, UINT, WPARAM, LPARAM);
    friend LRESULT CALLBACK FrameworkCreationHook(int, WPARAM, LPARAM);
    void AttachSubclassed(HWND window);
    void OnFinalMessage();
};

// The framework's own window procedure, set on every window it routes.
LRESULT CALLBACK FrameworkWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
