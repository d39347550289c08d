#include "Win32Exception.h"

#include <gtest/gtest.h>

#include <cstring>
#include <exception>
#include <string>

namespace
{

using OVUtils::CAccessViolation;
using OVUtils::CWin32Exception;

EXCEPTION_RECORD MakeRecord(DWORD code, DWORD parameterCount = 0, ULONG_PTR first = 0,
                            ULONG_PTR second = 0)
{
    EXCEPTION_RECORD record{};
    record.ExceptionCode = code;
    record.ExceptionAddress = reinterpret_cast<void*>(0x7654321);
    record.NumberParameters = parameterCount;
    record.ExceptionInformation[0] = first;
    record.ExceptionInformation[1] = second;
    return record;
}

// Translates with the code of the record and hands back what a handler of the base catches.
template <typename Check> void Translate(unsigned int code, EXCEPTION_RECORD record, Check check)
{
    EXCEPTION_POINTERS pointers{&record, nullptr};
    try
    {
        CWin32Exception::TranslateSE(code, &pointers);
    }
    catch (const CWin32Exception& exception)
    {
        check(exception);
        return;
    }
    ADD_FAILURE() << "nothing thrown";
}

TEST(Win32Exception, AccessViolationCarriesKindAndAddressOfTheAccess)
{
    struct Case
    {
        ULONG_PTR kind;
        bool write;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{8, false}})
    {
        SCOPED_TRACE(::testing::Message() << "access kind " << c.kind);
        Translate(EXCEPTION_ACCESS_VIOLATION,
                  MakeRecord(EXCEPTION_ACCESS_VIOLATION, 2, c.kind, 0xBAD0),
                  [&](const CWin32Exception& exception)
                  {
                      auto violation = dynamic_cast<const CAccessViolation*>(&exception);
                      ASSERT_NE(violation, nullptr);
                      EXPECT_STREQ(exception.GetDescription(), L"Access violation");
                      EXPECT_EQ(exception.GetCode(), EXCEPTION_ACCESS_VIOLATION);
                      EXPECT_EQ(exception.GetAddress(), reinterpret_cast<void*>(0x7654321));
                      EXPECT_EQ(violation->IsWrite(), c.write);
                      EXPECT_EQ(violation->GetInaccessibleAddress(), 0xBAD0u);
                  });
    }
}

TEST(Win32Exception, AccessViolationRaisedWithoutParametersReadsAsReadOfAddressZero)
{
    Translate(EXCEPTION_ACCESS_VIOLATION, MakeRecord(EXCEPTION_ACCESS_VIOLATION, 0, 1, 0xBAD0),
              [](const CWin32Exception& exception)
              {
                  auto& violation = dynamic_cast<const CAccessViolation&>(exception);
                  EXPECT_FALSE(violation.IsWrite());
                  EXPECT_EQ(violation.GetInaccessibleAddress(), 0u);
              });
}

TEST(Win32Exception, OtherCodesGiveThePlainKindWithTheirDescription)
{
    struct Case
    {
        DWORD code;
        const wchar_t* description;
    };
    for (const Case& c :
         {Case{EXCEPTION_INT_DIVIDE_BY_ZERO, L"Division by zero"},
          Case{EXCEPTION_FLT_DIVIDE_BY_ZERO, L"Win32 exception"},
          Case{EXCEPTION_ILLEGAL_INSTRUCTION, L"Win32 exception"},
          Case{EXCEPTION_STACK_OVERFLOW, L"Win32 exception"}, Case{0xE0001234, L"Win32 exception"}})
    {
        SCOPED_TRACE(::testing::Message() << std::hex << c.code);
        Translate(c.code, MakeRecord(c.code),
                  [&](const CWin32Exception& exception)
                  {
                      EXPECT_EQ(dynamic_cast<const CAccessViolation*>(&exception), nullptr);
                      EXPECT_STREQ(exception.GetDescription(), c.description);
                      EXPECT_EQ(exception.GetCode(), c.code);
                  });
    }
}

TEST(Win32Exception, ClassFollowsTheCodeArgumentAndDescriptionTheRecord)
{
    Translate(EXCEPTION_ACCESS_VIOLATION, MakeRecord(EXCEPTION_INT_DIVIDE_BY_ZERO, 2, 1, 0x10),
              [](const CWin32Exception& exception)
              {
                  EXPECT_NE(dynamic_cast<const CAccessViolation*>(&exception), nullptr);
                  EXPECT_STREQ(exception.GetDescription(), L"Division by zero");
              });
    Translate(EXCEPTION_INT_DIVIDE_BY_ZERO, MakeRecord(EXCEPTION_ACCESS_VIOLATION, 2, 1, 0x10),
              [](const CWin32Exception& exception)
              {
                  EXPECT_EQ(dynamic_cast<const CAccessViolation*>(&exception), nullptr);
                  EXPECT_STREQ(exception.GetDescription(), L"Access violation");
              });
}

TEST(Win32Exception, WhatKeepsTheStandardTextAndStandardHandlersCatchIt)
{
    EXCEPTION_RECORD record = MakeRecord(EXCEPTION_ACCESS_VIOLATION, 2, 1, 0x10);
    EXCEPTION_POINTERS pointers{&record, nullptr};
    try
    {
        CWin32Exception::TranslateSE(record.ExceptionCode, &pointers);
    }
    catch (const std::exception& exception)
    {
        EXPECT_STREQ(exception.what(), std::exception().what());
        return;
    }
    ADD_FAILURE() << "not caught as std::exception";
}

TEST(Win32Exception, LiveCountFollowsEveryObjectAndCopy)
{
    const std::int32_t before = CWin32Exception::s_nLiveObjects.load();
    {
        CAccessViolation violation(MakeRecord(EXCEPTION_ACCESS_VIOLATION, 2, 1, 0x10));
        EXPECT_EQ(CWin32Exception::s_nLiveObjects.load(), before + 1);
        CAccessViolation copy(violation);
        CWin32Exception slice(violation);
        EXPECT_EQ(CWin32Exception::s_nLiveObjects.load(), before + 3);
        EXPECT_TRUE(copy.IsWrite());
        EXPECT_EQ(copy.GetInaccessibleAddress(), 0x10u);
        EXPECT_STREQ(slice.GetDescription(), L"Access violation");
    }
    EXPECT_EQ(CWin32Exception::s_nLiveObjects.load(), before);

    EXCEPTION_RECORD record = MakeRecord(0xE0001234);
    EXCEPTION_POINTERS pointers{&record, nullptr};
    try
    {
        CWin32Exception::TranslateSE(record.ExceptionCode, &pointers);
    }
    catch (const CWin32Exception&)
    {
        EXPECT_GT(CWin32Exception::s_nLiveObjects.load(), before);
    }
    EXPECT_EQ(CWin32Exception::s_nLiveObjects.load(), before);
}

} // namespace
