#ifndef SENSOR_CORE_PAIRTURNS_H
#define SENSOR_CORE_PAIRTURNS_H

#include <condition_variable>
#include <mutex>
#include <set>

// A lock that is handed on in the order it was asked for: a thread that
// lets go of it and asks again at once (a switch between two of its pairs)
// comes after every thread already waiting. Not recursive. Fits
// std::lock_guard. A thread that ends while it waits (cancelled after its
// stop time-out) gives its turn up, so the turns after it still come.
class PairTurns {
public:
    PairTurns();
    ~PairTurns();
    PairTurns(const PairTurns&) = delete;
    PairTurns& operator=(const PairTurns&) = delete;

    void lock();
    void unlock();

private:
    // Hands the lock to the next turn that is still asked for (mutex held).
    void serveNext();

    std::mutex m_mutex;
    std::condition_variable m_turn;
    // The next turn handed out, and the turn that holds the lock.
    unsigned long long m_nNext;
    unsigned long long m_nServing;
    // Turns given up by threads that ended while they waited.
    std::set<unsigned long long> m_givenUp;
};

#endif
