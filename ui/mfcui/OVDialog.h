#pragma once
// The base of the in-house dialogs: a user-interface language of the dialog's own for its
// strings and system texts, pseudo-translated strings for user-interface testing, right-to-left
// layout for Arabic and Hebrew, texts for the library's error codes, a start that brings the
// window to the top and flashes it, and an answer to the suite's shutdown message.
#include "Dialog.h"
#include "Font.h"
#include "FrameworkString.h"
#include "Owners.h"

#include <cstdarg>
#include <map>
#include <string>

namespace OVMfcUi
{

class COVDialog : public CDialog
{
public:
    static const CRuntimeClass s_runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &s_runtimeClass; }

    COVDialog(UINT templateId, CWnd* parent);
    ~COVDialog() override;

    // A right-to-left dialog runs from a laid-out copy of its template, never from the template
    // itself: a caller's template stays as it is, and a locked resource, which this linker
    // leaves writable, is never written.
    BOOL CreateIndirect(LPCDLGTEMPLATE dialogTemplate, CWnd* parent,
                        void* dialogInit = nullptr) override;
    // -1 when a right-to-left dialog has no template to lay out.
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

    // The text of an error code in the dialog's language; arguments, when not null, fill the
    // text of a code of the library's own. True when a text was found.
    virtual bool GetErrorText(int code, std::wstring& text, va_list arguments);
    // Nothing to show here; true: not cancelled.
    virtual bool SetProgress(double percentage, int flag, va_list arguments);
    virtual int ShowMessageBox(LPCWSTR text, LPCWSTR caption, UINT type);
    virtual void InitControls();
    // 0, or the process id when the dialog accepts the shutdown and ends.
    virtual LRESULT OnShutdownMessage(WPARAM wParam, LPARAM lParam);
    // Null when the icon is missing.
    virtual HICON LoadDialogIcon(WORD iconId);

    // The string in the dialog's language; "Unknown String ID: <id>" when it is missing or
    // empty.
    void LoadDialogString(UINT stringId, CString& text) const;
    void SetDlgItemString(UINT stringId, int controlId, CString& text);
    // Frames the text with underscores in proportion to its length, for spotting untranslated
    // and cut-off texts.
    static void MakePseudoString(CString& text);
    // The system's text of the code cut at its first line break; language 0 is the user's.
    // Leaves text as it was when the system has none.
    static void GetSystemErrorText(DWORD code, std::wstring& text, LANGID language);
    // A zero-filled copy of the dialog template resource, which the caller frees with
    // GlobalFree; null when there is none.
    static HGLOBAL CopyDialogTemplate(LPCWSTR templateName);

    bool IsRightToLeft() const;
    LANGID GetLanguage() const { return m_language; }

protected:
    const MessageMap* GetMessageMap() const override;
    void PostNcDestroy() override;

    static constexpr int kFontCount = 3;

    std::map<int, UINT> m_errorTable;
    bool m_usePseudoStrings = false;
    LANGID m_language = 0;
    bool m_testing = false;
    // For derived dialogs; those that hold a font lose it with the window.
    CFont m_fonts[kFontCount];
    bool m_acceptShutdown = false;

private:
    class CTemplateSwap;

    LRESULT HandleShutdownMessage(WPARAM wParam, LPARAM lParam);
    INT_PTR DoModalRightToLeft();
    // The template the framework's modal run would use: the caller's in memory, else a copy of
    // the named resource (held by namedCopy), else the one behind the handle; null when there
    // is none.
    LPCDLGTEMPLATE TemplateToRun(OVUtils::CUniqueGlobal<void>& namedCopy) const;
};

} // namespace OVMfcUi
