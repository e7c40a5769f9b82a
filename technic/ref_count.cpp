#include "technic/ref_count.h"

ref_count::ref_count() : m_nCount(0), m_nIndex(0), m_pPointer(nullptr)
{
}

int ref_count::lock()
{
    return m_mutex.lock();
}

int ref_count::unLock()
{
    return m_mutex.unlock();
}

void* ref_count::getPointer()
{
    return m_pPointer;
}

int ref_count::inc_reference() const
{
    if (m_nCount == 0) {
        return 0;
    }
    return ++m_nCount;
}

int ref_count::dec_reference()
{
    return --m_nCount;
}

void ref_count::init()
{
    m_nCount = 1;
}

void ref_count::setIndex(unsigned int p_nIndex)
{
    m_nIndex = p_nIndex;
}

unsigned int ref_count::getIndex()
{
    return m_nIndex;
}

void ref_count::setPointer(void* p_pPointer)
{
    m_pPointer = p_pPointer;
}
