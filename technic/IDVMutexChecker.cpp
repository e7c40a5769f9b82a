#include "technic/IDVMutexChecker.h"

IDVMutexChecker::IDVMutexChecker(int p_nTag) : m_nTag(p_nTag)
{
}

IDVMutexChecker::~IDVMutexChecker()
{
}

int IDVMutexChecker::getTag() const
{
    return m_nTag;
}
