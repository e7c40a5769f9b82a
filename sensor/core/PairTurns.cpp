#include "sensor/core/PairTurns.h"

PairTurns::PairTurns() : m_nNext(0), m_nServing(0)
{
}

PairTurns::~PairTurns() {}

void PairTurns::lock()
{
    lockUnless([] { return false; });
}

bool PairTurns::lockUnless(const std::function<bool()>& p_giveUp)
{
    std::unique_lock<std::mutex> guard(m_mutex);
    const unsigned long long turn = m_nNext++;
    bool givenUp = false;
    try {
        m_turn.wait(guard, [&] {
            givenUp = p_giveUp();
            return givenUp || m_nServing == turn;
        });
    } catch (...) {
        // Ended while waiting (the wait is a cancellation point; the mutex
        // is held again here).
        giveUp(turn);
        guard.unlock();
        m_turn.notify_all();
        throw;
    }
    if (!givenUp) {
        return true;
    }
    giveUp(turn);
    guard.unlock();
    m_turn.notify_all();
    return false;
}

void PairTurns::unlock()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        serveNext();
    }
    m_turn.notify_all();
}

void PairTurns::wakeWaiters()
{
    // Taken and let go: a waiter that has just looked at its give-up is
    // asleep before the wake-up comes.
    { std::lock_guard<std::mutex> guard(m_mutex); }
    m_turn.notify_all();
}

void PairTurns::giveUp(unsigned long long p_nTurn)
{
    if (m_nServing == p_nTurn) {
        serveNext();
    } else {
        m_givenUp.insert(p_nTurn);
    }
}

void PairTurns::serveNext()
{
    ++m_nServing;
    while (m_givenUp.erase(m_nServing) != 0) {
        ++m_nServing;
    }
}
