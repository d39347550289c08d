#pragma once
// OLE on the calling thread for the owner's lifetime. A thread already in the single-threaded
// apartment answers S_FALSE, which still counts and is balanced; a failed initialisation (the
// thread is in the multithreaded apartment) is never undone.
#include <ole2.h>

class COleApartment
{
public:
    COleApartment() : m_result(OleInitialize(nullptr)) {}
    ~COleApartment()
    {
        if (SUCCEEDED(m_result))
            OleUninitialize();
    }
    COleApartment(const COleApartment&) = delete;
    COleApartment& operator=(const COleApartment&) = delete;

    HRESULT Result() const { return m_result; }
    bool Succeeded() const { return SUCCEEDED(m_result); }

private:
    HRESULT m_result;
};
