#include "records/ScheduleTimeParam.h"

#include "records/CopyList.h"

const char* ScheduleTimeParam::getDeviceId() const
{
    return m_szDeviceId.c_str();
}

bool ScheduleTimeParam::setDeviceId(const char* p_szDeviceId)
{
    return m_szDeviceId.assign(p_szDeviceId);
}

int ScheduleTimeParam::getCameraId() const
{
    return m_nCameraId;
}

void ScheduleTimeParam::setCameraId(int p_nCameraId)
{
    m_nCameraId = p_nCameraId;
}

std::vector<ScheduleWeek>& ScheduleTimeParam::getScheduleWeekList()
{
    return m_vecScheduleWeekList;
}

const std::vector<ScheduleWeek>& ScheduleTimeParam::getScheduleWeekList() const
{
    return m_vecScheduleWeekList;
}

void ScheduleTimeParam::setScheduleWeekList(const std::vector<ScheduleWeek>& p_vecScheduleWeekList)
{
    copyList(p_vecScheduleWeekList, m_vecScheduleWeekList);
}

std::vector<ScheduleTimeSegment>& ScheduleTimeParam::getScheduleTimeSegmentList()
{
    return m_vecScheduleTimeSegmentList;
}

const std::vector<ScheduleTimeSegment>& ScheduleTimeParam::getScheduleTimeSegmentList() const
{
    return m_vecScheduleTimeSegmentList;
}

void ScheduleTimeParam::setScheduleTimeSegmentList(const std::vector<ScheduleTimeSegment>& p_vecScheduleTimeSegmentList)
{
    copyList(p_vecScheduleTimeSegmentList, m_vecScheduleTimeSegmentList);
}
