#ifndef TECHNIC_DVBADALLOC_H
#define TECHNIC_DVBADALLOC_H

#include <new>

// The allocation failure of the tracking allocation. Nothing raises it: a
// failed tracked allocation ends the program.
class DVBadAlloc : public std::bad_alloc {
};

#endif
