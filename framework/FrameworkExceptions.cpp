#include "FrameworkExceptions.h"

void AfxThrowMemoryException()
{
    throw std::bad_alloc();
}

void AfxThrowResourceException()
{
    throw CResourceException("resource not found");
}

void AfxThrowNotSupportedException()
{
    throw CNotSupportedException("operation not supported");
}
