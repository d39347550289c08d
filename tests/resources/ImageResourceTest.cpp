#include "ResourceModule.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>
#include <vector>

namespace
{

using ZvResourceTest::Library;

#pragma pack(push, 2)
struct GroupIconEntry
{
    BYTE width;
    BYTE height;
    BYTE colourCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytesInResource;
    WORD id;
};
#pragma pack(pop)

struct GroupIconHeader
{
    WORD reserved;
    WORD type;
    WORD count;
};

constexpr BYTE kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::vector<GroupIconEntry> IconGroup(WORD id)
{
    std::vector<BYTE> bytes = Library().Find(RT_GROUP_ICON, MAKEINTRESOURCEW(id));
    if (bytes.size() < sizeof(GroupIconHeader))
        return {};
    GroupIconHeader header;
    memcpy(&header, bytes.data(), sizeof header);
    if (header.type != 1 || bytes.size() < sizeof header + header.count * sizeof(GroupIconEntry))
        return {};
    std::vector<GroupIconEntry> entries(header.count);
    memcpy(entries.data(), bytes.data() + sizeof header, header.count * sizeof(GroupIconEntry));
    return entries;
}

int Dimension(BYTE stored)
{
    return stored == 0 ? 256 : stored;
}

DWORD BigEndian(const BYTE* bytes)
{
    return (DWORD{bytes[0]} << 24) | (DWORD{bytes[1]} << 16) | (DWORD{bytes[2]} << 8) | bytes[3];
}

// The image's own header must say what the group entry says: a bitmap of twice the height
// (colour and mask), or a PNG of that width and height.
void ExpectImageMatchesEntry(const GroupIconEntry& entry)
{
    std::vector<BYTE> image = Library().Find(RT_ICON, MAKEINTRESOURCEW(entry.id));
    ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER));
    EXPECT_EQ(image.size(), entry.bytesInResource);
    int size = Dimension(entry.width);
    if (memcmp(image.data(), kPngSignature, sizeof kPngSignature) == 0)
    {
        constexpr size_t kWidthOffset = 16;
        EXPECT_EQ(BigEndian(image.data() + kWidthOffset), static_cast<DWORD>(size));
        EXPECT_EQ(BigEndian(image.data() + kWidthOffset + 4), static_cast<DWORD>(size));
    }
    else
    {
        BITMAPINFOHEADER header;
        memcpy(&header, image.data(), sizeof header);
        EXPECT_EQ(header.biWidth, size);
        EXPECT_EQ(header.biHeight, 2 * size);
        EXPECT_EQ(header.biBitCount, entry.bitCount);
    }
    // The system must make an icon of it.
    HICON icon = CreateIconFromResourceEx(image.data(), static_cast<DWORD>(image.size()), TRUE,
                                          0x00030000, size, size, LR_DEFAULTCOLOR);
    EXPECT_NE(icon, nullptr);
    if (icon != nullptr)
        DestroyIcon(icon);
}

TEST(RegistrationIcon, HoldsFourSizesInThreeDepthsAndOneLargeImage)
{
    std::vector<GroupIconEntry> entries = IconGroup(IDI_QUOREL);
    std::set<std::pair<int, int>> found;
    for (const GroupIconEntry& entry : entries)
    {
        SCOPED_TRACE("entry " + std::to_string(entry.id));
        EXPECT_EQ(entry.width, entry.height);
        EXPECT_EQ(entry.colourCount, entry.bitCount == 4 ? 16 : 0);
        found.insert({Dimension(entry.width), entry.bitCount});
        ExpectImageMatchesEntry(entry);
    }
    std::set<std::pair<int, int>> expected = {{256, 32}};
    for (int size : {16, 24, 32, 48})
    {
        for (int bitCount : {4, 8, 32})
            expected.insert({size, bitCount});
    }
    EXPECT_EQ(entries.size(), expected.size());
    EXPECT_EQ(found, expected);
}

// A bitmap resource: its header, then for 24 bits the bottom-up rows of blue, green, red.
struct Bitmap
{
    BITMAPINFOHEADER header{};
    std::vector<BYTE> bytes;

    int Width() const { return header.biWidth; }
    int Height() const { return header.biHeight < 0 ? -header.biHeight : header.biHeight; }

    COLORREF Pixel(int x, int y) const
    {
        size_t stride = (static_cast<size_t>(Width()) * 3 + 3) & ~size_t{3};
        int row = header.biHeight > 0 ? Height() - 1 - y : y;
        const BYTE* pixel = bytes.data() + header.biSize + row * stride + x * 3;
        return RGB(pixel[2], pixel[1], pixel[0]);
    }
};

Bitmap ReadBitmap(WORD id)
{
    Bitmap bitmap;
    bitmap.bytes = Library().Find(RT_BITMAP, MAKEINTRESOURCEW(id));
    EXPECT_GE(bitmap.bytes.size(), sizeof bitmap.header) << "bitmap " << id;
    if (bitmap.bytes.size() >= sizeof bitmap.header)
        memcpy(&bitmap.header, bitmap.bytes.data(), sizeof bitmap.header);
    return bitmap;
}

void ExpectTrueColour(const Bitmap& bitmap)
{
    EXPECT_EQ(bitmap.header.biBitCount, 24);
    EXPECT_EQ(bitmap.header.biCompression, static_cast<DWORD>(BI_RGB));
    size_t stride = (static_cast<size_t>(bitmap.Width()) * 3 + 3) & ~size_t{3};
    EXPECT_GE(bitmap.bytes.size(), bitmap.header.biSize + stride * bitmap.Height());
}

TEST(BottomBandBitmap, Is780By22In24Bits)
{
    Bitmap bitmap = ReadBitmap(IDB_BOTTOM_BAND);
    EXPECT_EQ(bitmap.Width(), 780);
    EXPECT_EQ(bitmap.Height(), 22);
    ExpectTrueColour(bitmap);
}

TEST(MarqueeBitmap, IsAStripOfDistinctFramesOnWhite)
{
    constexpr int kFrameSize = 22;
    const COLORREF kMask = RGB(255, 255, 255);
    Bitmap bitmap = ReadBitmap(IDB_MARQUEE_FRAMES);
    ExpectTrueColour(bitmap);
    ASSERT_EQ(bitmap.Height(), kFrameSize);
    ASSERT_EQ(bitmap.Width() % kFrameSize, 0);
    int frameCount = bitmap.Width() / kFrameSize;
    EXPECT_GE(frameCount, 2);

    std::set<std::vector<COLORREF>> frames;
    for (int frame = 0; frame < frameCount; ++frame)
    {
        SCOPED_TRACE("frame " + std::to_string(frame));
        std::vector<COLORREF> pixels;
        int drawn = 0;
        for (int y = 0; y < kFrameSize; ++y)
        {
            for (int x = 0; x < kFrameSize; ++x)
            {
                pixels.push_back(bitmap.Pixel(frame * kFrameSize + x, y));
                drawn += pixels.back() != kMask;
            }
        }
        // The corners are background, so the mask makes them transparent.
        EXPECT_EQ(bitmap.Pixel(frame * kFrameSize, 0), kMask);
        EXPECT_EQ(bitmap.Pixel(frame * kFrameSize + kFrameSize - 1, kFrameSize - 1), kMask);
        EXPECT_GT(drawn, 0);
        frames.insert(pixels);
    }
    EXPECT_EQ(frames.size(), static_cast<size_t>(frameCount)) << "every frame differs";
}

} // namespace
