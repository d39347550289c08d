#pragma once
// Owner types for Win32 resources: each closes, frees or releases what it holds exactly once.
#include <windows.h>
#include <objbase.h>
#include <oleauto.h>

#include <utility>

namespace OVUtils
{

// A kernel handle; null and INVALID_HANDLE_VALUE both mean "none".
class CUniqueHandle
{
public:
    CUniqueHandle() = default;
    explicit CUniqueHandle(HANDLE handle) : m_handle(handle) {}
    ~CUniqueHandle() { Reset(); }
    CUniqueHandle(CUniqueHandle&& other) noexcept : m_handle(other.Release()) {}
    CUniqueHandle& operator=(CUniqueHandle&& other) noexcept
    {
        Reset(other.Release());
        return *this;
    }
    CUniqueHandle(const CUniqueHandle&) = delete;
    CUniqueHandle& operator=(const CUniqueHandle&) = delete;

    HANDLE Get() const { return m_handle; }
    bool IsValid() const { return m_handle != nullptr && m_handle != INVALID_HANDLE_VALUE; }
    HANDLE Release() { return std::exchange(m_handle, nullptr); }
    void Reset(HANDLE handle = nullptr)
    {
        if (IsValid())
            CloseHandle(m_handle);
        m_handle = handle;
    }

private:
    HANDLE m_handle = nullptr;
};

// An open registry key.
class CUniqueRegKey
{
public:
    CUniqueRegKey() = default;
    explicit CUniqueRegKey(HKEY key) : m_key(key) {}
    ~CUniqueRegKey() { Reset(); }
    CUniqueRegKey(CUniqueRegKey&& other) noexcept : m_key(std::exchange(other.m_key, nullptr)) {}
    CUniqueRegKey& operator=(CUniqueRegKey&& other) noexcept
    {
        Reset(std::exchange(other.m_key, nullptr));
        return *this;
    }
    CUniqueRegKey(const CUniqueRegKey&) = delete;
    CUniqueRegKey& operator=(const CUniqueRegKey&) = delete;

    HKEY Get() const { return m_key; }
    // For the out parameter of RegOpenKeyExW and friends; closes what was held.
    HKEY* Put()
    {
        Reset();
        return &m_key;
    }
    void Reset(HKEY key = nullptr)
    {
        if (m_key != nullptr)
            RegCloseKey(m_key);
        m_key = key;
    }

private:
    HKEY m_key = nullptr;
};

// A block that one free function gives back: LocalAlloc's or GlobalAlloc's (both handle kinds
// are plain pointers for fixed blocks), or the COM task allocator's.
template <class T, auto Free> class CUniqueMemory
{
public:
    CUniqueMemory() = default;
    explicit CUniqueMemory(T* memory) : m_memory(memory) {}
    ~CUniqueMemory() { Reset(); }
    CUniqueMemory(const CUniqueMemory&) = delete;
    CUniqueMemory& operator=(const CUniqueMemory&) = delete;

    T* Get() const { return m_memory; }
    T** Put()
    {
        Reset();
        return &m_memory;
    }
    void Reset(T* memory = nullptr)
    {
        if (m_memory != nullptr)
            Free(m_memory);
        m_memory = memory;
    }

private:
    T* m_memory = nullptr;
};

// Memory from LocalAlloc, for example a FormatMessageW text or a CommandLineToArgvW block.
template <class T> using CUniqueLocal = CUniqueMemory<T, LocalFree>;

// A fixed block from GlobalAlloc.
template <class T> using CUniqueGlobal = CUniqueMemory<T, GlobalFree>;

// Memory that a COM method hands to its caller, such as a text or an array of names.
template <class T> using CUniqueCoTaskMem = CUniqueMemory<T, CoTaskMemFree>;

// A COM interface pointer that holds one reference.
template <class T> class CUniqueComPtr
{
public:
    CUniqueComPtr() = default;
    // Takes over a reference the caller already owns.
    explicit CUniqueComPtr(T* pointer) : m_pointer(pointer) {}
    ~CUniqueComPtr() { Reset(); }
    CUniqueComPtr(CUniqueComPtr&& other) noexcept : m_pointer(other.Detach()) {}
    CUniqueComPtr& operator=(CUniqueComPtr&& other) noexcept
    {
        Reset(other.Detach());
        return *this;
    }
    CUniqueComPtr(const CUniqueComPtr&) = delete;
    CUniqueComPtr& operator=(const CUniqueComPtr&) = delete;

    T* Get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }
    // For out parameters that hand over a new reference; releases what was held.
    T** Put()
    {
        Reset();
        return &m_pointer;
    }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }
    T* Detach() { return std::exchange(m_pointer, nullptr); }
    void Reset(T* pointer = nullptr)
    {
        if (m_pointer != nullptr)
            m_pointer->Release();
        m_pointer = pointer;
    }

private:
    T* m_pointer = nullptr;
};

// A BSTR from SysAllocString.
class CUniqueBstr
{
public:
    explicit CUniqueBstr(BSTR text = nullptr) : m_text(text) {}
    ~CUniqueBstr() { SysFreeString(m_text); }
    CUniqueBstr(const CUniqueBstr&) = delete;
    CUniqueBstr& operator=(const CUniqueBstr&) = delete;

    BSTR Get() const { return m_text; }

private:
    BSTR m_text;
};

// COM on the current thread for the owner's lifetime; uninitialised only when the
// initialisation succeeded, so a failed or foreign apartment is never taken away.
class CComApartment
{
public:
    CComApartment() : m_result(CoInitialize(nullptr)) {}
    ~CComApartment()
    {
        if (SUCCEEDED(m_result))
            CoUninitialize();
    }
    CComApartment(const CComApartment&) = delete;
    CComApartment& operator=(const CComApartment&) = delete;

    HRESULT Result() const { return m_result; }
    bool Succeeded() const { return SUCCEEDED(m_result); }

private:
    HRESULT m_result;
};

} // namespace OVUtils
