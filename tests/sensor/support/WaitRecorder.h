#ifndef TESTS_SENSOR_SUPPORT_WAITRECORDER_H
#define TESTS_SENSOR_SUPPORT_WAITRECORDER_H

#include <vector>

#include "technic/DrovelTime.h"

// Puts itself in the controller core's wait seam while it lives: every wait
// is noted (seconds and microseconds) and lasts one real millisecond, so a
// running controller thread neither sleeps for seconds nor spins.
class WaitRecorder {
public:
    struct Span {
        long seconds;
        long microseconds;
    };

    WaitRecorder();
    ~WaitRecorder();
    WaitRecorder(const WaitRecorder&) = delete;
    WaitRecorder& operator=(const WaitRecorder&) = delete;

    std::vector<Span> spans() const;
    void clear();
    // Number of noted waits of exactly this span.
    int count(long p_nSeconds, long p_nMicroseconds) const;
};

#endif
