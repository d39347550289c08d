#pragma once
// What both programs of the browser control's tests use: the thread made ready for the control,
// the beeps of "app:Beep" and the text a window shows.
#include "ImportPatch.h"

#include "Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ZvTest
{

// COM on the test's thread, the progress bar's class and control containment: what the browser
// dialog needs before it is created.
class BrowserControlTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
};

// While it lives, MessageBeep in this program records the type of each beep instead of sounding.
class BeepRecorder
{
public:
    BeepRecorder();
    BeepRecorder(const BeepRecorder&) = delete;
    BeepRecorder& operator=(const BeepRecorder&) = delete;

    bool Applied() const { return m_patch.Applied(); }
    const std::vector<UINT>& Beeps() const;

private:
    ImportPatch m_patch;
};

std::wstring TextOf(const CWnd& window);

} // namespace ZvTest
