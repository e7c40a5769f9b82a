#ifndef TECHNIC_PROCESSFLAGS_H
#define TECHNIC_PROCESSFLAGS_H

// The system-running flag: true from process start; once cleared, every
// managed thread loop winds down. It is cleared only through
// setSystemRunningFlag (technic/SystemCommand.h).
bool getSystemRunningFlag();

// Stores the system-running flag. For the system-stop code only
// (setSystemRunningFlag); everyone else reads it with getSystemRunningFlag.
void storeSystemRunningFlag(bool p_bFlag);

// Kernel thread id of the calling thread.
int getThreadId();

#endif
