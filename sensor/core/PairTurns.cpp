#include "sensor/core/PairTurns.h"

PairTurns::PairTurns() : m_nNext(0), m_nServing(0)
{
}

PairTurns::~PairTurns() {}

void PairTurns::lock()
{
    std::unique_lock<std::mutex> guard(m_mutex);
    const unsigned long long turn = m_nNext++;
    try {
        m_turn.wait(guard, [this, turn] { return m_nServing == turn; });
    } catch (...) {
        // Ended while waiting (the wait is a cancellation point; the mutex
        // is held again here): the turn is given up, passed on at once when
        // it has just come.
        if (m_nServing == turn) {
            serveNext();
        } else {
            m_givenUp.insert(turn);
        }
        guard.unlock();
        m_turn.notify_all();
        throw;
    }
}

void PairTurns::unlock()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        serveNext();
    }
    m_turn.notify_all();
}

void PairTurns::serveNext()
{
    ++m_nServing;
    while (m_givenUp.erase(m_nServing) != 0) {
        ++m_nServing;
    }
}
