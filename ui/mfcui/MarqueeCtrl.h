#pragma once
// A small animation in a static icon control: the frames of a bitmap strip as icons, shown one
// at a time. It has no timer; its owner steps it.
#include "Controls.h"

#include <vector>

namespace OVMfcUi
{

class CMarqueeCtrl : public CStatic
{
public:
    static const CRuntimeClass s_runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &s_runtimeClass; }

    CMarqueeCtrl();
    ~CMarqueeCtrl() override;

    size_t GetFrameCount() const { return m_frames.size(); }
    HICON GetFrame(size_t index) const { return m_frames.at(index); }
    UINT GetCurrentFrame() const { return m_currentFrame; }
    // Moves on to the next frame, after the last to the first, and shows it; nothing without
    // frames.
    void StepFrame();

protected:
    const MessageMap* GetMessageMap() const override;
    void PreSubclassWindow() override;
    void PostNcDestroy() override;

private:
    void LoadFrames();
    void ShowCurrentFrame();
    void DestroyFrames();

    UINT m_bitmapId;
    int m_frameWidth;
    COLORREF m_maskColour;
    std::vector<HICON> m_frames;
    UINT m_currentFrame = 0;
};

} // namespace OVMfcUi
