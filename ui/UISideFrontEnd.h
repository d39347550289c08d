#pragma once
// The progress slots of the UI-side interface, implemented with two progress windows that the
// front end owns. The second window takes the updates while it exists, else the first.
#include "Application.h"
#include "ModuleState.h"
#include "UISide.h"

#include <cstdarg>

namespace OVMfcUi
{

template <class UISide, class ProgressWindow> class CUISideFrontEnd : public UISide
{
public:
    explicit CUISideFrontEnd(OVBusinessLogic::IEXESide* exeSide)
        : m_pExeSide(exeSide), m_FirstProgress(nullptr), m_SecondProgress(nullptr)
    {
    }
    virtual ~CUISideFrontEnd() {}
    CUISideFrontEnd(const CUISideFrontEnd&) = delete;
    CUISideFrontEnd& operator=(const CUISideFrontEnd&) = delete;

    void StartProgressV(int mode) override
    {
        CModuleStateGuard guard(AfxGetStaticModuleState());
        PrepareControlHosting();
        m_FirstProgress.Start(m_pParentWindow, mode);
    }

    void StopProgressV() override
    {
        CModuleStateGuard guard(AfxGetStaticModuleState());
        m_FirstProgress.Stop();
    }

    int StartSecondProgressV() override
    {
        CModuleStateGuard guard(AfxGetStaticModuleState());
        PrepareControlHosting();
        m_FirstProgress.Stop();
        m_SecondProgress.Start(m_pParentWindow, kSecondWindowMode);
        return 0;
    }

    int StopSecondProgressV() override
    {
        CModuleStateGuard guard(AfxGetStaticModuleState());
        m_SecondProgress.Stop();
        return 0;
    }

    bool SetProgressV(double percentage, int flag, va_list arguments) override
    {
        if (::IsWindow(m_SecondProgress.GetProgressWindow()))
            return m_SecondProgress.SetProgress(percentage, flag, arguments);
        if (::IsWindow(m_FirstProgress.GetProgressWindow()))
            return m_FirstProgress.SetProgress(percentage, flag, arguments);
        return true;
    }

    CWnd* GetParentWindowV() override { return m_pParentWindow; }

private:
    static constexpr int kSecondWindowMode = 1;

    static void PrepareControlHosting()
    {
        AfxEnableControlContainer();
        AfxInitRichEdit();
    }

    OVBusinessLogic::IEXESide* m_pExeSide;
    // Nothing sets it: the windows start without a parent.
    CWnd* m_pParentWindow = nullptr;
    ProgressWindow m_FirstProgress;
    ProgressWindow m_SecondProgress;
};

} // namespace OVMfcUi
