#include "FileVersionInfo.h"

#include <new>

#include <stdio.h>

namespace OVUtils
{
namespace
{

const wchar_t TranslationQuery[] = L"\\VarFileInfo\\Translation";
const wchar_t StringQueryFormat[] = L"\\StringFileInfo\\%04x%04x\\%s";
const size_t QueryBufferLength = 260;

} // namespace

CFileVersionInfo::CFileVersionInfo(const wchar_t* fileName)
{
    if (fileName == nullptr)
        return;
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(fileName, &handle);
    if (size == 0)
        return;
    try
    {
        m_versionBlock.reset(new BYTE[size]);
    }
    catch (const std::bad_alloc&)
    {
        return;
    }
    if (!GetFileVersionInfoW(fileName, handle, size, m_versionBlock.get()))
        return;
    void* table = nullptr;
    UINT tableBytes = 0;
    if (!VerQueryValueW(m_versionBlock.get(), TranslationQuery, &table, &tableBytes))
        return;
    m_translationTable = static_cast<const Translation*>(table);
    m_translationCount = tableBytes / sizeof(Translation);
}

CFileVersionInfo::~CFileVersionInfo() = default;

const wchar_t* CFileVersionInfo::GetStringValue(const wchar_t* valueName)
{
    if (valueName == nullptr || !m_versionBlock || m_translationTable == nullptr ||
        m_translationCount == 0)
        return nullptr;
    const wchar_t* result = nullptr;
    for (DWORD i = 0; i < m_translationCount; ++i)
    {
        wchar_t query[QueryBufferLength] = {};
        const int length =
            _snwprintf(query, QueryBufferLength, StringQueryFormat,
                       m_translationTable[i].languageId, m_translationTable[i].codePage, valueName);
        // A cut query text could name a different, shorter value.
        if (length < 0 || static_cast<size_t>(length) >= QueryBufferLength)
            continue;
        void* value = nullptr;
        UINT valueLength = 0;
        if (VerQueryValueW(m_versionBlock.get(), query, &value, &valueLength))
            result = static_cast<const wchar_t*>(value);
    }
    return result;
}

const wchar_t* CFileVersionInfo::GetCompanyName()
{
    return GetStringValue(L"CompanyName");
}

const wchar_t* CFileVersionInfo::GetFileDescription()
{
    return GetStringValue(L"FileDescription");
}

const wchar_t* CFileVersionInfo::GetFileVersion()
{
    return GetStringValue(L"FileVersion");
}

const wchar_t* CFileVersionInfo::GetProductName()
{
    return GetStringValue(L"ProductName");
}

const wchar_t* CFileVersionInfo::GetProductVersion()
{
    return GetStringValue(L"ProductVersion");
}

} // namespace OVUtils
