#pragma once
// Switches the library's logging on for this process through the logging registry key, with a
// log file of the test's own, and reads that file back.
#include "TestSupport.h"

#include <string>
#include <vector>

namespace ZvEntryTest
{

class LibraryLogging
{
public:
    LibraryLogging();
    ~LibraryLogging();
    LibraryLogging(const LibraryLogging&) = delete;
    LibraryLogging& operator=(const LibraryLogging&) = delete;

    // The lines written so far, without their line breaks.
    std::vector<std::wstring> Lines() const;

private:
    ZvTest::TempFolder m_folder;
    std::wstring m_path;
};

// The index of the first line at or after `from` that holds both texts, or -1.
int FindLine(const std::vector<std::wstring>& lines, const std::wstring& first,
             const std::wstring& second, int from = 0);

// The tags that begin a scope's entry and exit lines.
inline const std::wstring kEntryTag = L"(->) ";
inline const std::wstring kExitTag = L"(<-) ";

} // namespace ZvEntryTest
