#ifndef TECHNIC_DROVELTIME_H
#define TECHNIC_DROVELTIME_H

// A span of whole seconds and microseconds; the blocking wait behind every
// sleep. Both fields are read directly. Microseconds of 1000000 or more stay
// in their field (no carry).
class DrovelTime {
public:
    // A negative part is stored as 0 (each on its own).
    DrovelTime(long seconds, long microseconds);
    ~DrovelTime();

    // Blocks the calling thread for t (one select without descriptors):
    // 0 after the full wait, -1 when a signal ends it early.
    static int wait(const DrovelTime& t);

    long m_sec;
    long m_usec;
};

#endif
