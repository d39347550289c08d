// Run-time class information and the dynamic type checks built on it.
#include "Application.h"
#include "Controls.h"
#include "Dialog.h"

#include <gtest/gtest.h>

namespace
{

class CNamedDialog : public CDialog
{
public:
    static const CRuntimeClass s_runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &s_runtimeClass; }
    CNamedDialog() : CDialog(1) {}
};

const CRuntimeClass CNamedDialog::s_runtimeClass = {"CNamedDialog", &CDialog::s_runtimeClass};

// Declares none of its own: it reports its base's.
class CUnnamedDialog : public CNamedDialog
{
};

} // namespace

TEST(RuntimeClass, ChecksKindsAlongTheChainOfBases)
{
    CNamedDialog named;
    CUnnamedDialog unnamed;
    CStatic control;
    EXPECT_STREQ(named.GetRuntimeClass()->m_lpszClassName, "CNamedDialog");
    EXPECT_STREQ(unnamed.GetRuntimeClass()->m_lpszClassName, "CNamedDialog");
    EXPECT_TRUE(named.IsKindOf(&CDialog::s_runtimeClass));
    EXPECT_TRUE(named.IsKindOf(&CWnd::s_runtimeClass));
    EXPECT_TRUE(named.IsKindOf(&CObject::s_runtimeClass));
    EXPECT_FALSE(named.IsKindOf(&CStatic::s_runtimeClass));
    EXPECT_FALSE(control.IsKindOf(&CDialog::s_runtimeClass));

    CObject* asObject = &named;
    EXPECT_EQ(DynamicDowncast<CDialog>(asObject), &named);
    EXPECT_EQ(DynamicDowncast<CNamedDialog>(static_cast<CObject*>(&unnamed)), &unnamed);
    EXPECT_EQ(DynamicDowncast<CStatic>(asObject), nullptr);
    EXPECT_EQ(DynamicDowncast<CWnd>(static_cast<CObject*>(nullptr)), nullptr);
    EXPECT_STREQ(CWinApp::s_runtimeClass.m_pBaseClass->m_lpszClassName, "CCmdTarget");
}
