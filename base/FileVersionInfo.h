#pragma once

#include <windows.h>

#include <memory>

namespace OVUtils
{

// The string values of one file's version resource.
class AFileVersionInfo
{
public:
    virtual ~AFileVersionInfo() {}

    // Null when the value is missing; otherwise valid as long as the object lives.
    virtual const wchar_t* GetStringValue(const wchar_t* valueName) = 0;
    virtual const wchar_t* GetCompanyName() = 0;
    virtual const wchar_t* GetFileDescription() = 0;
    virtual const wchar_t* GetFileVersion() = 0;
    virtual const wchar_t* GetProductName() = 0;
    virtual const wchar_t* GetProductVersion() = 0;
};

// Reads the version resource once, at construction. A file that cannot be read, or whose resource
// has no translation table, gives an object that answers every query with null.
class CFileVersionInfo : public AFileVersionInfo
{
public:
    explicit CFileVersionInfo(const wchar_t* fileName);
    ~CFileVersionInfo() override;
    CFileVersionInfo(const CFileVersionInfo&) = delete;
    CFileVersionInfo& operator=(const CFileVersionInfo&) = delete;

    // With several translations carrying the value, the last one in the table's order wins.
    const wchar_t* GetStringValue(const wchar_t* valueName) override;
    const wchar_t* GetCompanyName() override;
    const wchar_t* GetFileDescription() override;
    const wchar_t* GetFileVersion() override;
    const wchar_t* GetProductName() override;
    const wchar_t* GetProductVersion() override;

private:
    struct Translation
    {
        WORD languageId;
        WORD codePage;
    };

    DWORD m_translationCount = 0;
    std::unique_ptr<BYTE[]> m_versionBlock;
    const Translation* m_translationTable = nullptr;
};

} // namespace OVUtils
