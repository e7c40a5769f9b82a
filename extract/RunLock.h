#ifndef EXTRACT_RUNLOCK_H
#define EXTRACT_RUNLOCK_H

#include <string>

// The lock of one configuration tree for a confextract run: an exclusive
// flock on a lock file (a device path) beside the commit record. A second
// run started on the same tree waits in take() until the first one has
// ended; the lock is held until the process ends (exit or kill), after the
// last save of the configuration files.
//
// A lock file that can be neither made nor opened (a read-only flash
// without one), or a lock that the system refuses, never stops the boot:
// a line names the file, and the run goes on without the lock.
class RunLock {
public:
    // Takes the lock of the tree of lockPath, waiting as long as another
    // process holds it. Taking it again in the same process, for the same
    // path, does nothing more; for another path, the earlier lock goes.
    // False (with its line) when the run goes on without it.
    static bool take(const std::string& lockPath);
};

#endif
