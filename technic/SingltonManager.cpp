#include "technic/SingltonManager.h"

#include "technic/ISinglton.h"
#include "technic/PthreadMutexGuard.h"

SingltonManager::SingltonManager()
{
}

SingltonManager::~SingltonManager()
{
    PthreadMutexGuard guard(m_lock);
    for (std::size_t i = m_entries.size(); i > 0; --i) {
        ISinglton* instance = m_entries[i - 1];
        if (instance != nullptr) {
            delete instance;
        }
    }
    m_entries.clear();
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
    PthreadMutexGuard guard(m_lock);
    m_entries.push_back(p_pInstance);
}
