#include "StructuredExceptionGuard.h"
#include "Win32Exception.h"

#include <gtest/gtest.h>

#include <float.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

// A function whose first instruction is illegal, so the fault's address is known exactly.
extern "C" void ZvTestIllegalInstruction(void*);
asm(".text\n"
    ".globl ZvTestIllegalInstruction\n"
    "ZvTestIllegalInstruction:\n"
    "    ud2\n");

namespace
{

using OVUtils::CAccessViolation;
using OVUtils::CallTranslatingStructuredExceptions;
using OVUtils::CWin32Exception;

std::int32_t LiveCount()
{
    return CWin32Exception::s_nLiveObjects.load();
}

// The first 64 KB of the address space are never mapped.
volatile int* LowAddress(ULONG_PTR address)
{
    volatile ULONG_PTR hidden = address;
    return reinterpret_cast<volatile int*>(hidden);
}

void WriteToLowAddress(void*)
{
    *LowAddress(0x10) = 1;
}

void ReadFromLowAddress(void*)
{
    (void)*LowAddress(0x20);
}

void ExecuteLowAddress(void*)
{
    void (*volatile function)() = reinterpret_cast<void (*)()>(0x1000);
    function();
}

void DivideByZero(void*)
{
    // Both volatile: the compiler turns a division of a constant into comparisons.
    volatile int numerator = 7;
    volatile int zero = 0;
    numerator = numerator / zero;
}

void RaiseCustomCode(void*)
{
    RaiseException(0xE0001234, 0, 0, nullptr);
}

// Runs one operation through the guard and hands its translated exception to check.
void ExpectTranslated(OVUtils::GuardedOperation operation,
                      const std::function<void(const CWin32Exception&)>& check)
{
    try
    {
        CallTranslatingStructuredExceptions(operation, nullptr);
    }
    catch (const CWin32Exception& exception)
    {
        check(exception);
        return;
    }
    ADD_FAILURE() << "no exception came out of the guard";
}

TEST(StructuredExceptionGuard, AccessViolationsBecomeAccessViolationObjects)
{
    struct Case
    {
        const char* name;
        OVUtils::GuardedOperation operation;
        bool write;
        ULONG_PTR address;
    };
    for (const Case& c : {Case{"write", WriteToLowAddress, true, 0x10},
                          Case{"read", ReadFromLowAddress, false, 0x20},
                          Case{"execute", ExecuteLowAddress, false, 0x1000}})
    {
        SCOPED_TRACE(c.name);
        ExpectTranslated(c.operation,
                         [&](const CWin32Exception& exception)
                         {
                             auto violation = dynamic_cast<const CAccessViolation*>(&exception);
                             ASSERT_NE(violation, nullptr);
                             EXPECT_STREQ(exception.GetDescription(), L"Access violation");
                             EXPECT_EQ(exception.GetCode(), EXCEPTION_ACCESS_VIOLATION);
                             EXPECT_EQ(violation->IsWrite(), c.write);
                             EXPECT_EQ(violation->GetInaccessibleAddress(), c.address);
                         });
    }
}

TEST(StructuredExceptionGuard, OtherFaultsBecomePlainObjectsWithTheirCode)
{
    struct Case
    {
        OVUtils::GuardedOperation operation;
        DWORD code;
        const wchar_t* description;
    };
    for (const Case& c :
         {Case{DivideByZero, EXCEPTION_INT_DIVIDE_BY_ZERO, L"Division by zero"},
          Case{ZvTestIllegalInstruction, EXCEPTION_ILLEGAL_INSTRUCTION, L"Win32 exception"},
          Case{RaiseCustomCode, 0xE0001234, L"Win32 exception"}})
    {
        SCOPED_TRACE(::testing::Message() << std::hex << c.code);
        ExpectTranslated(c.operation,
                         [&](const CWin32Exception& exception)
                         {
                             EXPECT_EQ(dynamic_cast<const CAccessViolation*>(&exception), nullptr);
                             EXPECT_STREQ(exception.GetDescription(), c.description);
                             EXPECT_EQ(exception.GetCode(), c.code);
                         });
    }
}

TEST(StructuredExceptionGuard, ExceptionAddressIsThatOfTheFaultingInstruction)
{
    ExpectTranslated(
        ZvTestIllegalInstruction, [](const CWin32Exception& exception)
        { EXPECT_EQ(exception.GetAddress(), reinterpret_cast<void*>(&ZvTestIllegalInstruction)); });
}

TEST(StructuredExceptionGuard, FloatingPointDivisionByZeroIsAPlainWin32Exception)
{
    unsigned int saved = 0;
    _controlfp_s(&saved, 0, 0);
    unsigned int ignored = 0;
    _controlfp_s(&ignored, saved & ~_EM_ZERODIVIDE, _MCW_EM);
    DWORD code = 0;
    const wchar_t* description = nullptr;
    try
    {
        CallTranslatingStructuredExceptions(
            [](void*)
            {
                volatile double zero = 0.0;
                volatile double result = 1.0 / zero;
                (void)result;
            },
            nullptr);
    }
    catch (const CWin32Exception& exception)
    {
        code = exception.GetCode();
        description = exception.GetDescription();
    }
    _clearfp();
    _controlfp_s(&ignored, saved, _MCW_EM);
    EXPECT_TRUE(code == EXCEPTION_FLT_DIVIDE_BY_ZERO || code == STATUS_FLOAT_MULTIPLE_TRAPS)
        << std::hex << code;
    EXPECT_STREQ(description, L"Win32 exception");
}

TEST(StructuredExceptionGuard, StackOverflowIsAPlainWin32Exception)
{
    ExpectTranslated(
        [](void*)
        {
            struct Recursion
            {
                static int Deeper(int depth)
                {
                    // Always true; hides the endless recursion from the compiler.
                    static volatile bool deeper = true;
                    volatile char frame[4096];
                    frame[0] = static_cast<char>(depth);
                    return deeper ? Deeper(depth + 1) + frame[0] : 0;
                }
            };
            Recursion::Deeper(0);
        },
        [](const CWin32Exception& exception)
        {
            EXPECT_EQ(exception.GetCode(), EXCEPTION_STACK_OVERFLOW);
            EXPECT_STREQ(exception.GetDescription(), L"Win32 exception");
        });
}

TEST(StructuredExceptionGuard, CppExceptionsPassThroughUntouched)
{
    const std::int32_t before = LiveCount();
    try
    {
        CallTranslatingStructuredExceptions([](void*) { throw std::runtime_error("kept"); },
                                            nullptr);
        ADD_FAILURE() << "nothing thrown";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "kept");
    }
    EXPECT_EQ(LiveCount(), before);
}

TEST(StructuredExceptionGuard, NestedGuardsEachTakeTheirOwnFaults)
{
    // The inner guard takes the inner fault; its exception passes the outer guard as an
    // ordinary C++ exception, and the outer guard still takes a fault of its own afterwards.
    auto outer = []
    {
        try
        {
            CallTranslatingStructuredExceptions(ReadFromLowAddress, nullptr);
        }
        catch (const CAccessViolation& violation)
        {
            EXPECT_EQ(violation.GetInaccessibleAddress(), 0x20u);
        }
        CallTranslatingStructuredExceptions(WriteToLowAddress, nullptr);
    };
    try
    {
        CallTranslatingStructuredExceptions(outer);
        ADD_FAILURE() << "the outer fault was lost";
    }
    catch (const CAccessViolation& violation)
    {
        EXPECT_EQ(violation.GetInaccessibleAddress(), 0x10u);
    }

    try
    {
        CallTranslatingStructuredExceptions(
            [](void*) { CallTranslatingStructuredExceptions(DivideByZero, nullptr); }, nullptr);
    }
    catch (const CWin32Exception& exception)
    {
        EXPECT_EQ(exception.GetCode(), EXCEPTION_INT_DIVIDE_BY_ZERO);
    }
}

TEST(StructuredExceptionGuard, OperationWithoutFaultRunsToItsEnd)
{
    int calls = 0;
    auto count = [&calls] { ++calls; };
    CallTranslatingStructuredExceptions(count);
    CallTranslatingStructuredExceptions(count);
    EXPECT_EQ(calls, 2);
}

TEST(StructuredExceptionGuard, FaultsThatSystemCodeHandlesItselfStayThere)
{
    int length = -1;
    auto measureBadString = [&length]
    {
        length = lstrlenW(reinterpret_cast<const wchar_t*>(0x10));
        OutputDebugStringW(L"inside the guard\n");
    };
    CallTranslatingStructuredExceptions(measureBadString);
    EXPECT_EQ(length, 0);
}

TEST(StructuredExceptionGuard, RepeatedFaultsOnOneThreadAreAllTranslated)
{
    const std::int32_t before = LiveCount();
    for (int i = 0; i < 5; ++i)
    {
        ExpectTranslated(i % 2 ? DivideByZero : WriteToLowAddress,
                         [&](const CWin32Exception& exception)
                         {
                             EXPECT_EQ(exception.GetCode(), i % 2 ? EXCEPTION_INT_DIVIDE_BY_ZERO
                                                                  : EXCEPTION_ACCESS_VIOLATION);
                             EXPECT_GT(LiveCount(), before);
                         });
        EXPECT_EQ(LiveCount(), before);
    }
}

TEST(StructuredExceptionGuard, FaultsOnSeveralThreadsKeepTheirOwnRecords)
{
    const int threadCount = 8;
    const int faultsPerThread = 200;
    std::atomic<int> mismatches{0};
    std::atomic<int> translated{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t)
    {
        threads.emplace_back(
            [&, t]
            {
                // Each thread faults on addresses of its own.
                for (int i = 0; i < faultsPerThread; ++i)
                {
                    ULONG_PTR address = 0x100 + 0x10 * (t * faultsPerThread + i);
                    auto fault = [address] { *LowAddress(address) = 1; };
                    try
                    {
                        CallTranslatingStructuredExceptions(fault);
                    }
                    catch (const CAccessViolation& violation)
                    {
                        ++translated;
                        if (violation.GetInaccessibleAddress() != address)
                            ++mismatches;
                    }
                }
            });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(translated.load(), threadCount * faultsPerThread);
    EXPECT_EQ(mismatches.load(), 0);
    EXPECT_EQ(LiveCount(), 0);
}

TEST(StructuredExceptionGuard, LiveExceptionOnOneThreadShowsOnAnother)
{
    HANDLE inHandler = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_EQ(LiveCount(), 0);
    std::thread faulting(
        [&]
        {
            try
            {
                CallTranslatingStructuredExceptions(WriteToLowAddress, nullptr);
            }
            catch (const CWin32Exception&)
            {
                SetEvent(inHandler);
                WaitForSingleObject(release, INFINITE);
            }
        });
    EXPECT_EQ(WaitForSingleObject(inHandler, 10000), WAIT_OBJECT_0);
    EXPECT_GT(LiveCount(), 0);
    SetEvent(release);
    faulting.join();
    EXPECT_EQ(LiveCount(), 0);
    CloseHandle(inHandler);
    CloseHandle(release);
}

} // namespace
