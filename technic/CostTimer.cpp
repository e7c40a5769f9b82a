#include "technic/CostTimer.h"

CostTimer::CostTimer() : m_start(), m_stop()
{
}

void CostTimer::start()
{
    ::gettimeofday(&m_start, nullptr);
}

void CostTimer::stop()
{
    ::gettimeofday(&m_stop, nullptr);
}

std::int64_t CostTimer::getCostTime() const
{
    // 64-bit arithmetic: exact for every span, not only for the first 2147 s.
    return (static_cast<std::int64_t>(m_stop.tv_sec) - m_start.tv_sec) * 1000000 +
           (static_cast<std::int64_t>(m_stop.tv_usec) - m_start.tv_usec);
}
