#include "DialogTemplate.h"

#include <cstring>

namespace
{

const WORD extendedSignature = 0xFFFF;

// Layout of the fixed parts, in bytes.
const size_t extendedHeaderSize =
    26; // version, signature, help id, ex style, style, count, x, y, cx, cy
const size_t extendedStyleOffset = 12;
const size_t extendedCountOffset = 16;
const size_t extendedItemSize = 24;  // help id, ex style, style, x, y, cx, cy, 32-bit id
const size_t classicHeaderSize = 18; // style, ex style, count, x, y, cx, cy
const size_t classicCountOffset = 8;
const size_t classicItemSize = 18; // style, ex style, x, y, cx, cy, 16-bit id
// Point size, weight, italic and character set ahead of the face name.
const size_t extendedFontFixedSize = 6;
const size_t classicFontFixedSize = 2;

WORD WordAt(const BYTE* base, size_t offset)
{
    WORD value = 0;
    std::memcpy(&value, base + offset, sizeof(value));
    return value;
}

DWORD DwordAt(const BYTE* base, size_t offset)
{
    DWORD value = 0;
    std::memcpy(&value, base + offset, sizeof(value));
    return value;
}

size_t AlignTo(size_t offset, size_t alignment)
{
    return (offset + alignment - 1) / alignment * alignment;
}

size_t SkipString(const BYTE* base, size_t offset)
{
    while (WordAt(base, offset) != 0)
    {
        offset += sizeof(WORD);
    }
    return offset + sizeof(WORD);
}

// A name or ordinal: 0x0000 (none), 0xFFFF and an ordinal, or a terminated string.
size_t SkipNameOrOrdinal(const BYTE* base, size_t offset)
{
    const WORD first = WordAt(base, offset);
    if (first == 0x0000)
    {
        return offset + sizeof(WORD);
    }
    if (first == 0xFFFF)
    {
        return offset + 2 * sizeof(WORD);
    }
    return SkipString(base, offset);
}

// Past an item's class, title and creation data (a byte count, then the data).
size_t SkipItemTail(const BYTE* base, size_t offset)
{
    offset = SkipNameOrOrdinal(base, offset);
    offset = SkipNameOrOrdinal(base, offset);
    const WORD dataSize = WordAt(base, offset);
    return offset + sizeof(WORD) + dataSize;
}

} // namespace

bool IsExtendedDialogTemplate(LPCDLGTEMPLATE dialogTemplate)
{
    return WordAt(reinterpret_cast<const BYTE*>(dialogTemplate), sizeof(WORD)) == extendedSignature;
}

DWORD DialogTemplateStyle(LPCDLGTEMPLATE dialogTemplate)
{
    const auto* base = reinterpret_cast<const BYTE*>(dialogTemplate);
    return IsExtendedDialogTemplate(dialogTemplate) ? DwordAt(base, extendedStyleOffset)
                                                    : DwordAt(base, 0);
}

size_t DialogTemplateSize(LPCDLGTEMPLATE dialogTemplate)
{
    const auto* base = reinterpret_cast<const BYTE*>(dialogTemplate);
    const bool extended = IsExtendedDialogTemplate(dialogTemplate);
    const DWORD style = DialogTemplateStyle(dialogTemplate);
    const WORD count = WordAt(base, extended ? extendedCountOffset : classicCountOffset);
    size_t offset = extended ? extendedHeaderSize : classicHeaderSize;
    offset = SkipNameOrOrdinal(base, offset); // menu
    offset = SkipNameOrOrdinal(base, offset); // class
    offset = SkipString(base, offset);        // title
    if ((style & DS_SETFONT) != 0)
    {
        offset += extended ? extendedFontFixedSize : classicFontFixedSize;
        offset = SkipString(base, offset);
    }
    for (WORD item = 0; item < count; ++item)
    {
        offset = AlignTo(offset, sizeof(DWORD));
        offset += extended ? extendedItemSize : classicItemSize;
        offset = SkipItemTail(base, offset);
    }
    return offset;
}

std::vector<DWORD> CopyDialogTemplateWithStyle(LPCDLGTEMPLATE dialogTemplate, DWORD style)
{
    const size_t size = DialogTemplateSize(dialogTemplate);
    std::vector<DWORD> copy(AlignTo(size, sizeof(DWORD)) / sizeof(DWORD), 0);
    auto* bytes = reinterpret_cast<BYTE*>(copy.data());
    std::memcpy(bytes, dialogTemplate, size);
    const size_t styleOffset = IsExtendedDialogTemplate(dialogTemplate) ? extendedStyleOffset : 0;
    std::memcpy(bytes + styleOffset, &style, sizeof(style));
    return copy;
}
