#ifndef TECHNIC_ALLOCATIONRECORD_H
#define TECHNIC_ALLOCATIONRECORD_H

#include <cstddef>

// One tracked allocation: who asked for how much, and what it got.
struct AllocationRecord {
    const char* file = "NULL File";  // the caller's text, not copied
    int line = 0;
    std::size_t size = 0;            // bytes allocated (1 for a request of 0)
    void* address = nullptr;
    int threadId = 0;                // kernel thread id of the allocating thread
};

#endif
