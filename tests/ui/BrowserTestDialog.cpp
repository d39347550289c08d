#include "BrowserTestDialog.h"

#include "DataExchange.h"
#include "PrivateMessages.h"
#include "resource.h"

namespace ZvTest
{

BrowserTestDialog::BrowserTestDialog(UINT templateId)
    : CDialog(templateId), m_templateId(templateId)
{
}

BrowserTestDialog::~BrowserTestDialog()
{
    // While every member still stands.
    if (m_hWnd != nullptr)
        DestroyWindow();
}

bool BrowserTestDialog::CreateWithBrowser()
{
    if (!Create(m_templateId) || !m_browser.CreateOverPlaceholder(IDC_BROWSER_PLACEHOLDER, this))
        return false;
    m_browser.m_rangeSet = false;
    m_browser.m_progressBar = &m_progress;
    m_browser.m_statusControl = &m_status;
    return true;
}

BOOL BrowserTestDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_progress.SubclassDlgItem(IDC_PROGRESS_BAR, this);
    m_status.SubclassDlgItem(IDC_STATUS_TEXT, this);
    return TRUE;
}

void BrowserTestDialog::DoDataExchange(CDataExchange* exchange)
{
    if (!exchange->m_bSaveAndValidate)
        ++m_transfersToControls;
}

const MessageMap* BrowserTestDialog::GetMessageMap() const
{
    static const MessageMapEntry entries[] = {
        MapMessage(WMU_COMPLETED, &Handle<&BrowserTestDialog::OnCompleted>),
        MapMessage(WMU_SHOW_BROWSER, &Handle<&BrowserTestDialog::OnShowBrowser>),
    };
    static const MessageMap map = MakeMessageMap(CDialog::GetMessageMap(), entries);
    return &map;
}

LRESULT BrowserTestDialog::OnCompleted(WPARAM, LPARAM)
{
    m_messages.push_back(WMU_COMPLETED);
    return 0;
}

LRESULT BrowserTestDialog::OnShowBrowser(WPARAM, LPARAM)
{
    m_messages.push_back(WMU_SHOW_BROWSER);
    return 0;
}

} // namespace ZvTest
