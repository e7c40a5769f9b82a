#ifndef TECHNIC_DVNEW_H
#define TECHNIC_DVNEW_H

#include <cstddef>
#include <new>

// Allocation with the caller's source position. Each call allocates like the
// ordinary new (1 byte for a request of 0) and notes file, line, size,
// address and thread in the ring of the 100 most recent tracked allocations
// (technic/AllocationRing.h). The file name is stored as a pointer: pass a
// text that lives for the whole run (DVNEW passes a literal). Blocks are
// released with the ordinary delete / delete[]. A failed allocation ends the
// program.
void* operator new(std::size_t p_nSize, const char* p_szFile, int p_nLine);
void* operator new[](std::size_t p_nSize, const char* p_szFile, int p_nLine);

// Called only when a constructor run by DVNEW throws: frees the block.
void operator delete(void* p_pBlock, const char* p_szFile, int p_nLine) noexcept;
void operator delete[](void* p_pBlock, const char* p_szFile, int p_nLine) noexcept;

// DVNEW Foo(args)  /  DVNEW char[n]
#define DVNEW new (__FILE_NAME__, __LINE__)

#endif
