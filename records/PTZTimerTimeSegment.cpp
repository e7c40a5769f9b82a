#include "records/PTZTimerTimeSegment.h"

#include <cstring>

unsigned int PTZTimerTimeSegment::getBeginTime() const
{
    return m_uBeginTime;
}

void PTZTimerTimeSegment::setBeginTime(unsigned int p_uBeginTime)
{
    m_uBeginTime = p_uBeginTime;
}

unsigned int PTZTimerTimeSegment::getEndTime() const
{
    return m_uEndTime;
}

void PTZTimerTimeSegment::setEndTime(unsigned int p_uEndTime)
{
    m_uEndTime = p_uEndTime;
}

const char* PTZTimerTimeSegment::getPTZOperation() const
{
    return m_szPTZOperation.c_str();
}

bool PTZTimerTimeSegment::setPTZOperation(const char* p_szPTZOperation)
{
    return m_szPTZOperation.assign(p_szPTZOperation);
}

bool PTZTimerTimeSegment::operator==(const PTZTimerTimeSegment& p_objOther) const
{
    return m_uBeginTime == p_objOther.m_uBeginTime && m_uEndTime == p_objOther.m_uEndTime
        && std::strcmp(m_szPTZOperation.c_str(), p_objOther.m_szPTZOperation.c_str()) == 0;
}
