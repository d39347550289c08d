// The error text of a failed function or of a log file that could not be opened.
#include "LogModule.h"
#include "LogText.h"
#include "Owners.h"

namespace OVLogging
{
namespace
{

constexpr DWORD NeutralDefaultLanguage = 0x400;

// The system's text for a code without its closing line break; false when there is none.
bool GetSystemErrorText(DWORD code, std::wstring& text)
{
    OVUtils::CUniqueLocal<wchar_t> buffer;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER,
                                        nullptr, code, NeutralDefaultLanguage,
                                        reinterpret_cast<wchar_t*>(buffer.Put()), 0, nullptr);
    if (length == 0 || buffer.Get() == nullptr)
        return false;
    text.assign(buffer.Get(), length);
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, L"\r\n") == 0)
        text.resize(text.size() - 2);
    return true;
}

} // namespace

// The logged function's own last error, saved when the line began: the logging's file calls
// have changed the thread's since.
void CLogModule::FormatErrorText(std::uint32_t code, ErrorTextFunction callback, std::wstring& text)
{
    FormatErrorText(code, callback, CallerLastError, text);
}

void CLogModule::FormatErrorText(std::uint32_t code, ErrorTextFunction callback, DWORD lastError,
                                 std::wstring& text)
{
    const std::size_t codeLength = FormatInto(Scratch, ScratchLength, L"[Err: 0x%08X] ", code);
    INT_PTR written = 0;
    if (callback != nullptr)
    {
        written = callback(code, Scratch + codeLength,
                           static_cast<std::uint32_t>(ScratchLength - codeLength));
        Scratch[ScratchLength - 1] = L'\0';
    }
    text = Scratch;
    if (written != 0)
        return;

    std::wstring systemText;
    if (GetSystemErrorText(code, systemText))
        text += systemText;
    if (lastError == 0 || lastError == code || !GetSystemErrorText(lastError, systemText))
        return;
    FormatInto(Scratch, ScratchLength, L", [GLE: 0x%08X] ", static_cast<unsigned>(lastError));
    text += Scratch;
    text += systemText;
    text += L' ';
}

} // namespace OVLogging
