#pragma once
// An extended dialog template (DLGTEMPLATEEX) read field by field, as the dialog manager reads it.
#include <windows.h>

#include <string>
#include <vector>

namespace ZvResourceTest
{

// A name-or-ordinal field: none, a 16-bit ordinal, or a text.
struct NameOrOrdinal
{
    bool present = false;
    bool isOrdinal = false;
    WORD ordinal = 0;
    std::wstring name;
};

struct DialogItem
{
    DWORD helpId = 0;
    DWORD exStyle = 0;
    DWORD style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    DWORD id = 0;
    // Lower case; the predefined classes' ordinals become their names ("static", "button").
    std::wstring className;
    NameOrOrdinal title;
    WORD extraBytes = 0;
};

struct DialogTemplate
{
    WORD version = 0;
    WORD signature = 0;
    DWORD helpId = 0;
    DWORD exStyle = 0;
    DWORD style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    NameOrOrdinal menu;
    NameOrOrdinal windowClass;
    std::wstring title;
    WORD pointSize = 0;
    WORD weight = 0;
    BYTE italic = 0;
    BYTE charset = 0;
    std::wstring typeface;
    std::vector<DialogItem> items;

    const DialogItem* Item(DWORD id) const;
};

// False when the bytes are not a whole extended template.
bool ReadDialogTemplate(const std::vector<BYTE>& bytes, DialogTemplate& dialog);

} // namespace ZvResourceTest
