#ifndef SENSOR_MODULES_STOPPABLEWAIT_H
#define SENSOR_MODULES_STOPPABLEWAIT_H

#include <atomic>

#include "technic/DrovelTime.h"

// The pause of a controller thread: a long wait is taken in slices of at
// most one second through the controller wait seam, so that a stop request
// ends it within a second and GThread::stop never has to cancel the thread.
class StoppableWait {
public:
    static const long kSliceSeconds = 1;

    StoppableWait();
    // False when a stop was asked before or during the wait.
    bool wait(const DrovelTime& p_span);
    void requestStop();
    void clearStop();
    bool stopRequested() const;

private:
    std::atomic<bool> m_bStop;
};

#endif
