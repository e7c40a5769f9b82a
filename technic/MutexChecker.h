#ifndef TECHNIC_MUTEXCHECKER_H
#define TECHNIC_MUTEXCHECKER_H

class IDVMutexChecker;

// The checker that DVMutex reports to: the installed one when set, otherwise
// the NullDVMutexChecker singleton (created on the first call).
IDVMutexChecker* getMutexChecker();

// Installs a process-wide checker (diagnostics and tests); null goes back to
// the NullDVMutexChecker. The checker must outlive its installation, and it
// should be changed only while no DVMutex is held, so that every lock hook is
// followed by the unlock hook of the same checker.
void setMutexChecker(IDVMutexChecker* p_pChecker);

#endif
