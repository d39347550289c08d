#pragma once
// The library's face towards the host: the UI-side object that CreateUIInstance makes.
#include "ProgressDlg.h"
#include "UISide.h"
#include "UISideFrontEnd.h"

namespace QuorelUI
{

class CQuorelUI : public OVMfcUi::CUISideFrontEnd<Quorel::IQuorelUISide, OVMfcUi::CProgressDlg>
{
public:
    explicit CQuorelUI(Quorel::IQuorelEXESide* exeSide);
    ~CQuorelUI() override;

    // Runs the registration dialog modally on the calling thread; 0 on every path.
    int DisplayV() override;

private:
    Quorel::IQuorelEXESide* m_pQuorelExeSide;
};

} // namespace QuorelUI
