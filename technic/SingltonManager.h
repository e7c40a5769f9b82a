#ifndef TECHNIC_SINGLTONMANAGER_H
#define TECHNIC_SINGLTONMANAGER_H

#include "technic/PthreadMutex.h"

#include <vector>

class ISinglton;

// Registry of the Singlton instances. It comes into being with the first
// registration (a function-local static) and, at process exit, deletes the
// registered instances, the last registered first. It holds its lock while it
// deletes them: a singleton's destructor must not create a singleton.
class SingltonManager {
public:
    static void registerSinglton(ISinglton* p_pInstance);
    static SingltonManager* getInstance();

    void add(ISinglton* p_pInstance);

    SingltonManager(const SingltonManager&) = delete;
    SingltonManager& operator=(const SingltonManager&) = delete;

    ~SingltonManager();

private:
    SingltonManager();

    PthreadMutex m_lock;
    std::vector<ISinglton*> m_entries;
};

#endif
