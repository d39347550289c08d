#include "DialogTemplateReader.h"

#include <cstring>
#include <cwctype>
#include <iterator>

namespace ZvResourceTest
{

namespace
{

// Reads little-endian fields in order and remembers whether it ever ran past the end.
class CTemplateReader
{
public:
    explicit CTemplateReader(const std::vector<BYTE>& bytes) : m_bytes(bytes) {}

    bool Ok() const { return m_ok; }

    template <class T> T Read()
    {
        T value{};
        if (m_position + sizeof(T) > m_bytes.size())
        {
            m_ok = false;
            m_position = m_bytes.size();
            return value;
        }
        memcpy(&value, m_bytes.data() + m_position, sizeof(T));
        m_position += sizeof(T);
        return value;
    }

    std::wstring ReadText()
    {
        std::wstring text;
        for (WCHAR unit = Read<WCHAR>(); m_ok && unit != 0; unit = Read<WCHAR>())
            text += unit;
        return text;
    }

    NameOrOrdinal ReadNameOrOrdinal()
    {
        NameOrOrdinal field;
        WORD first = Read<WORD>();
        if (first == 0)
            return field;
        field.present = true;
        if (first == 0xFFFF)
        {
            field.isOrdinal = true;
            field.ordinal = Read<WORD>();
            return field;
        }
        field.name.assign(1, static_cast<WCHAR>(first));
        field.name += ReadText();
        return field;
    }

    void AlignToDword() { m_position = (m_position + 3) & ~size_t{3}; }

    void Skip(size_t count) { m_position += count; }

private:
    const std::vector<BYTE>& m_bytes;
    size_t m_position = 0;
    bool m_ok = true;
};

std::wstring ClassName(const NameOrOrdinal& field)
{
    static const wchar_t* const kPredefined[] = {L"button",  L"edit",      L"static",
                                                 L"listbox", L"scrollbar", L"combobox"};
    constexpr WORD kFirstPredefined = 0x0080;
    if (field.isOrdinal)
    {
        WORD index = field.ordinal - kFirstPredefined;
        return index < std::size(kPredefined) ? kPredefined[index]
                                              : L"#" + std::to_wstring(field.ordinal);
    }
    std::wstring lower = field.name;
    for (wchar_t& character : lower)
        character = static_cast<wchar_t>(std::towlower(character));
    return lower;
}

void ReadItem(CTemplateReader& reader, DialogItem& item)
{
    reader.AlignToDword();
    item.helpId = reader.Read<DWORD>();
    item.exStyle = reader.Read<DWORD>();
    item.style = reader.Read<DWORD>();
    item.x = reader.Read<short>();
    item.y = reader.Read<short>();
    item.cx = reader.Read<short>();
    item.cy = reader.Read<short>();
    item.id = reader.Read<DWORD>();
    item.className = ClassName(reader.ReadNameOrOrdinal());
    item.title = reader.ReadNameOrOrdinal();
    item.extraBytes = reader.Read<WORD>();
    reader.Skip(item.extraBytes);
}

} // namespace

const DialogItem* DialogTemplate::Item(DWORD id) const
{
    for (const DialogItem& item : items)
    {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

bool ReadDialogTemplate(const std::vector<BYTE>& bytes, DialogTemplate& dialog)
{
    CTemplateReader reader(bytes);
    dialog.version = reader.Read<WORD>();
    dialog.signature = reader.Read<WORD>();
    if (dialog.version != 1 || dialog.signature != 0xFFFF)
        return false;
    dialog.helpId = reader.Read<DWORD>();
    dialog.exStyle = reader.Read<DWORD>();
    dialog.style = reader.Read<DWORD>();
    WORD itemCount = reader.Read<WORD>();
    dialog.x = reader.Read<short>();
    dialog.y = reader.Read<short>();
    dialog.cx = reader.Read<short>();
    dialog.cy = reader.Read<short>();
    dialog.menu = reader.ReadNameOrOrdinal();
    dialog.windowClass = reader.ReadNameOrOrdinal();
    dialog.title = reader.ReadText();
    if (dialog.style & (DS_SETFONT | DS_SHELLFONT))
    {
        dialog.pointSize = reader.Read<WORD>();
        dialog.weight = reader.Read<WORD>();
        dialog.italic = reader.Read<BYTE>();
        dialog.charset = reader.Read<BYTE>();
        dialog.typeface = reader.ReadText();
    }
    dialog.items.resize(itemCount);
    for (DialogItem& item : dialog.items)
        ReadItem(reader, item);
    return reader.Ok();
}

} // namespace ZvResourceTest
