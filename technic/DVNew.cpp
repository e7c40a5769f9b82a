#include "technic/DVNew.h"

#include "technic/AllocationRing.h"

#include <exception>

namespace {

// Allocation failure ends the program: the tracked forms never hand an
// allocation exception to their callers.
void* allocateBlock(std::size_t p_nSize, bool p_bArray)
{
    try {
        return p_bArray ? ::operator new[](p_nSize) : ::operator new(p_nSize);
    } catch (...) {
        std::terminate();
    }
}

}  // namespace

void* operator new(std::size_t p_nSize, const char* p_szFile, int p_nLine)
{
    std::size_t size = (p_nSize == 0) ? 1 : p_nSize;
    void* block = allocateBlock(size, false);
    AllocationRing::getInstance()->record(block, size, p_szFile, p_nLine);
    return block;
}

void* operator new[](std::size_t p_nSize, const char* p_szFile, int p_nLine)
{
    std::size_t size = (p_nSize == 0) ? 1 : p_nSize;
    void* block = allocateBlock(size, true);
    AllocationRing::getInstance()->record(block, size, p_szFile, p_nLine);
    return block;
}

void operator delete(void* p_pBlock, const char*, int) noexcept
{
    ::operator delete(p_pBlock);
}

void operator delete[](void* p_pBlock, const char*, int) noexcept
{
    ::operator delete[](p_pBlock);
}
