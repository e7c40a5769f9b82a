#ifndef SENSOR_CORE_PAIRTURNS_H
#define SENSOR_CORE_PAIRTURNS_H

#include <condition_variable>
#include <functional>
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
    // As lock(), for a controller thread's pass that a stop may end while it
    // waits: false, the turn given up and the lock not taken, once
    // p_giveUp answers true when the waiter looks (at its start and each
    // time it is woken; wakeWaiters() wakes it). Called with the lock's own
    // mutex held: it only reads a flag.
    bool lockUnless(const std::function<bool()>& p_giveUp);
    // Wakes every waiter, so that one whose give-up now holds gives up.
    void wakeWaiters();

private:
    // Gives a turn up (mutex held): passed on at once when it has just
    // come, else skipped when it comes.
    void giveUp(unsigned long long p_nTurn);
    // Hands the lock to the next turn that is still asked for (mutex held).
    void serveNext();

    std::mutex m_mutex;
    std::condition_variable m_turn;
    // The next turn handed out, and the turn that holds the lock.
    unsigned long long m_nNext;
    unsigned long long m_nServing;
    // Turns given up by threads that ended or gave up while they waited.
    std::set<unsigned long long> m_givenUp;
};

#endif
