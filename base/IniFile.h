#pragma once

#include "CommandLine.h"

#include <string>

namespace OVUtils
{

// One ini file, read and written as text, integers and booleans.
class IIniFile
{
public:
    virtual bool SetPath(const std::wstring& path) = 0;
    virtual std::wstring GetPath() const = 0;
    virtual bool GetString(const std::wstring& section, const std::wstring& key,
                           std::wstring& value) const = 0;
    virtual bool WriteString(const std::wstring& section, const std::wstring& key,
                             const std::wstring& value) = 0;
    virtual bool GetStringNoCase(const std::wstring& section, const std::wstring& key,
                                 wstring_nocase& value) const = 0;
    virtual bool WriteStringNoCase(const std::wstring& section, const std::wstring& key,
                                   const wstring_nocase& value) = 0;
    virtual bool GetInt(const std::wstring& section, const std::wstring& key, int& value) const = 0;
    virtual bool WriteInt(const std::wstring& section, const std::wstring& key, int value) = 0;
    virtual bool GetBool(const std::wstring& section, const std::wstring& key,
                         bool& value) const = 0;
    virtual bool WriteBool(const std::wstring& section, const std::wstring& key, bool value) = 0;

protected:
    // Not virtual: owners delete the implementation, never the interface.
    ~IIniFile() = default;
};

// An ini file over the platform's profile functions; no file is kept open between calls. The
// typed operations go through GetString and WriteString, so overriding those changes them too.
class CIniFile : public IIniFile
{
public:
    // Refuses an empty path and keeps the previous one.
    bool SetPath(const std::wstring& path) override;
    std::wstring GetPath() const override;
    // A missing file, section or key and an empty value all give "" and false.
    bool GetString(const std::wstring& section, const std::wstring& key,
                   std::wstring& value) const override;
    bool WriteString(const std::wstring& section, const std::wstring& key,
                     const std::wstring& value) override;
    bool GetStringNoCase(const std::wstring& section, const std::wstring& key,
                         wstring_nocase& value) const override;
    bool WriteStringNoCase(const std::wstring& section, const std::wstring& key,
                           const wstring_nocase& value) override;
    // Decimal as wcstol reads it; a 0 from anything but the text "0" is reported as false.
    bool GetInt(const std::wstring& section, const std::wstring& key, int& value) const override;
    bool WriteInt(const std::wstring& section, const std::wstring& key, int value) override;
    // True only for "true" in any letter case; other texts are false.
    bool GetBool(const std::wstring& section, const std::wstring& key, bool& value) const override;
    bool WriteBool(const std::wstring& section, const std::wstring& key, bool value) override;
    virtual ~CIniFile();

private:
    friend class CSxSConfig;

    std::wstring m_path;
};

} // namespace OVUtils
