#include "technic/PthreadMutex.h"

PthreadMutex::PthreadMutex() : m_nMagic(0)
{
    init();
}

PthreadMutex::~PthreadMutex()
{
    if (isValid()) {
        pthread_mutex_destroy(&m_mutex);
    }
    m_nMagic.store(0);
}

int PthreadMutex::init()
{
    if (isValid()) {
        return -1;
    }
    pthread_mutex_init(&m_mutex, nullptr);
    m_nMagic.store(kMagic);
    return 0;
}

int PthreadMutex::lock()
{
    if (!isValid()) {
        return -2;
    }
    pthread_mutex_lock(&m_mutex);
    return isValid() ? 0 : -2;
}

int PthreadMutex::unlock()
{
    if (!isValid()) {
        return -2;
    }
    pthread_mutex_unlock(&m_mutex);
    return 0;
}

bool PthreadMutex::isValid() const
{
    return m_nMagic.load() == kMagic;
}

std::uint32_t PthreadMutex::getKey() const
{
    return m_nMagic.load();
}
