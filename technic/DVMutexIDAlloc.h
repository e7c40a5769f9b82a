#ifndef TECHNIC_DVMUTEXIDALLOC_H
#define TECHNIC_DVMUTEXIDALLOC_H

#include "technic/PthreadMutex.h"
#include "technic/Singlton.h"

#include <cstdint>

// Hands out the process-unique numbers of the live DVMutex objects: the
// lowest free number first. The bitmap grows by 10 words (320 ids) whenever
// every id is in use. Reached through Singlton<DVMutexIDAlloc>::getInstance.
class DVMutexIDAlloc : public Singlton<DVMutexIDAlloc> {
public:
    DVMutexIDAlloc();
    ~DVMutexIDAlloc() override;

    DVMutexIDAlloc(const DVMutexIDAlloc&) = delete;
    DVMutexIDAlloc& operator=(const DVMutexIDAlloc&) = delete;

    unsigned int allocID();
    // An id outside the bitmap is ignored.
    void freeID(unsigned int p_nId);

private:
    PthreadMutex m_lock;
    std::uint32_t m_nWordCount;
    std::uint32_t* m_pWords;
};

#endif
