#ifndef SENSOR_CORE_PAIRTURNS_H
#define SENSOR_CORE_PAIRTURNS_H

#include <condition_variable>
#include <mutex>

// A lock that is handed on in the order it was asked for: a thread that
// lets go of it and asks again at once (a switch between two of its pairs)
// comes after every thread already waiting. Not recursive. Fits
// std::lock_guard.
class PairTurns {
public:
    PairTurns();
    ~PairTurns();
    PairTurns(const PairTurns&) = delete;
    PairTurns& operator=(const PairTurns&) = delete;

    void lock();
    void unlock();

private:
    std::mutex m_mutex;
    std::condition_variable m_turn;
    // The next turn handed out, and the turn that holds the lock.
    unsigned long long m_nNext;
    unsigned long long m_nServing;
};

#endif
