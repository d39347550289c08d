// The registration takes: with it CoCreateInstance(CLSID_WebBrowser) gives the scripted control,
// without it Wine's own.
#include "ScriptedBrowser.h"

#include "Owners.h"

#include <gtest/gtest.h>

#include <exdisp.h>

using ZvTest::ScriptedBrowser;

namespace
{

HRESULT CreateBrowser(OVUtils::CUniqueComPtr<IWebBrowser2>& browser)
{
    return CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IWebBrowser2,
                            browser.PutVoid());
}

TEST(ScriptedBrowserRegistrationTest, ReplacesTheSystemControlOnlyWhileRegistered)
{
    // Declared first so that it is destroyed last, after the COM pointers below.
    OVUtils::CComApartment apartment;
    OVUtils::CUniqueComPtr<IWebBrowser2> system;
    ASSERT_EQ(S_OK, CreateBrowser(system));
    // The scripted library counts its own controls, so zero shows that this one came from
    // elsewhere.
    EXPECT_EQ(0, ScriptedBrowser::LiveObjects().controls);
    {
        // The registration lasts as long as this object, to the end of the block.
        auto registration = ScriptedBrowser::Register();
        ASSERT_EQ(S_OK, registration.Result());
        OVUtils::CUniqueComPtr<IWebBrowser2> scripted;
        ASSERT_EQ(S_OK, CreateBrowser(scripted));
        EXPECT_NE(system.Get(), scripted.Get());
        EXPECT_EQ(1, ScriptedBrowser::LiveObjects().controls);
        ASSERT_EQ(1u, registration.InstanceCount());
        // The single reference is the one held by scripted, so releasing it must end the control,
        // as checked below.
        EXPECT_EQ(1u, registration.Latest().ReferenceCount());
        scripted.Reset();
        EXPECT_FALSE(registration.Latest().IsAlive());
    }
    OVUtils::CUniqueComPtr<IWebBrowser2> again;
    ASSERT_EQ(S_OK, CreateBrowser(again));
    EXPECT_EQ(0, ScriptedBrowser::LiveObjects().controls);
}

} // namespace
