#ifndef TECHNIC_REF_COUNT_H
#define TECHNIC_REF_COUNT_H

#include "technic/PthreadMutex.h"

// The count record shared by all SafePointer handles of one object. Records
// belong to RefCountManager; only the pool calls init, setIndex, getIndex and
// setPointer. The handles lock the record around every check-and-update.
class ref_count {
public:
    ref_count();

    ref_count(const ref_count&) = delete;
    ref_count& operator=(const ref_count&) = delete;

    // 0, or -2 when the record's mutex is not initialised.
    int lock();
    int unLock();
    void* getPointer();
    // count 0 stays 0 and gives 0; otherwise count + 1, the new count.
    int inc_reference() const;
    // count - 1, the new count.
    int dec_reference();

    void init();
    void setIndex(unsigned int p_nIndex);
    unsigned int getIndex();
    void setPointer(void* p_pPointer);

private:
    PthreadMutex m_mutex;
    mutable int m_nCount;
    unsigned int m_nIndex;
    void* m_pPointer;
};

#endif
