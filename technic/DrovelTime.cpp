#include "technic/DrovelTime.h"

#include <sys/select.h>

DrovelTime::DrovelTime(long seconds, long microseconds)
    : m_sec(seconds < 0 ? 0 : seconds), m_usec(microseconds < 0 ? 0 : microseconds)
{
}

DrovelTime::~DrovelTime()
{
}

int DrovelTime::wait(const DrovelTime& t)
{
    struct timeval timeout;
    timeout.tv_sec = t.m_sec;
    timeout.tv_usec = t.m_usec;
    return ::select(0, nullptr, nullptr, nullptr, &timeout);
}
