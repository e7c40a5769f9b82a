#include "sensor/core/PairTurns.h"

PairTurns::PairTurns() : m_nNext(0), m_nServing(0)
{
}

PairTurns::~PairTurns() {}

void PairTurns::lock()
{
    std::unique_lock<std::mutex> guard(m_mutex);
    const unsigned long long turn = m_nNext++;
    m_turn.wait(guard, [this, turn] { return m_nServing == turn; });
}

void PairTurns::unlock()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        ++m_nServing;
    }
    m_turn.notify_all();
}
