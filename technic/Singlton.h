#ifndef TECHNIC_SINGLTON_H
#define TECHNIC_SINGLTON_H

#include "technic/ISinglton.h"
#include "technic/PthreadMutex.h"
#include "technic/PthreadMutexGuard.h"
#include "technic/SingltonManager.h"

#include <atomic>

// Process-wide instance of T, created on first use with T's default
// constructor and registered with SingltonManager once the constructor has
// returned; deleted at process exit in reverse order of registration.
// Usage: class Foo : public Singlton<Foo> { ... };  Foo::getInstance()->...
template <class T>
class Singlton : public ISinglton {
public:
    static T* getInstance();

protected:
    Singlton() {}
    ~Singlton() override {}

private:
    static std::atomic<T*> s_pInstance;
    static PthreadMutex s_creationLock;
};

template <class T>
std::atomic<T*> Singlton<T>::s_pInstance{nullptr};

template <class T>
PthreadMutex Singlton<T>::s_creationLock;

template <class T>
T* Singlton<T>::getInstance()
{
    T* instance = s_pInstance.load(std::memory_order_acquire);
    if (instance != nullptr) {
        return instance;
    }
    // Before static initialisation has reached the creation lock (a use from
    // another unit's static initialiser) the lock refuses with -2 and the
    // creation runs unlocked; only one thread exists at that point.
    PthreadMutexGuard guard(s_creationLock);
    instance = s_pInstance.load(std::memory_order_relaxed);
    if (instance == nullptr) {
        instance = new T();
        s_pInstance.store(instance, std::memory_order_release);
        SingltonManager::registerSinglton(static_cast<ISinglton*>(instance));
    }
    return instance;
}

#endif
