#include "MarqueeCtrl.h"

#include "ImageList.h"
#include "resource.h"

namespace OVMfcUi
{

const CRuntimeClass CMarqueeCtrl::s_runtimeClass = {"CMarqueeCtrl", &CStatic::s_runtimeClass};

namespace
{

constexpr int kFrameWidth = 22;
constexpr COLORREF kMaskColour = RGB(255, 255, 255);
constexpr int kImageListGrowth = 1;

} // namespace

CMarqueeCtrl::CMarqueeCtrl()
    : m_bitmapId(IDB_MARQUEE_FRAMES), m_frameWidth(kFrameWidth), m_maskColour(kMaskColour)
{
}

CMarqueeCtrl::~CMarqueeCtrl()
{
    DestroyFrames();
}

const MessageMap* CMarqueeCtrl::GetMessageMap() const
{
    static const MessageMap map = MakeMessageMap(CStatic::GetMessageMap());
    return &map;
}

void CMarqueeCtrl::PreSubclassWindow()
{
    CStatic::PreSubclassWindow();
    if (m_frames.empty())
        LoadFrames();
    if (!m_frames.empty())
        ShowCurrentFrame();
}

void CMarqueeCtrl::LoadFrames()
{
    CImageList strip;
    if (!strip.Create(m_bitmapId, m_frameWidth, kImageListGrowth, m_maskColour))
        return;
    const int count = strip.GetImageCount();
    for (int index = 0; index < count; ++index)
        m_frames.push_back(strip.GetIcon(index, ILD_NORMAL));
}

void CMarqueeCtrl::ShowCurrentFrame()
{
    // A frame index kept from an earlier window may lie past a strip that came out shorter.
    if (m_currentFrame >= m_frames.size())
        m_currentFrame = 0;
    SetIcon(m_frames[m_currentFrame]);
}

void CMarqueeCtrl::StepFrame()
{
    if (m_frames.empty())
        return;
    m_currentFrame = static_cast<UINT>((m_currentFrame + 1) % m_frames.size());
    ShowCurrentFrame();
}

void CMarqueeCtrl::PostNcDestroy()
{
    CStatic::PostNcDestroy();
    DestroyFrames();
}

void CMarqueeCtrl::DestroyFrames()
{
    for (HICON frame : m_frames)
    {
        if (frame != nullptr)
            ::DestroyIcon(frame);
    }
    m_frames.clear();
}

} // namespace OVMfcUi
