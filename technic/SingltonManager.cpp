#include "technic/SingltonManager.h"

#include "technic/ISinglton.h"

SingltonManager::SingltonManager()
{
}

SingltonManager::~SingltonManager()
{
    m_lock.lock();
    for (std::size_t i = m_entries.size(); i > 0; --i) {
        ISinglton* instance = m_entries[i - 1];
        if (instance != nullptr) {
            delete instance;
        }
    }
    m_entries.clear();
    m_lock.unlock();
}

void SingltonManager::registerSinglton(ISinglton* p_pInstance)
{
    getInstance()->add(p_pInstance);
}

SingltonManager* SingltonManager::getInstance()
{
    // Constructed on the first registration; its destructor then runs at
    // exit before every static that existed before the first singleton.
    static SingltonManager manager;
    return &manager;
}

void SingltonManager::add(ISinglton* p_pInstance)
{
    m_lock.lock();
    try {
        m_entries.push_back(p_pInstance);
    } catch (...) {
        m_lock.unlock();
        throw;
    }
    m_lock.unlock();
}
