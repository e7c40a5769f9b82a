#include "records/PTZTimerParam.h"

#include "records/CopyList.h"

bool PTZTimerParam::getEnableFlag() const
{
    return m_bEnableFlag;
}

void PTZTimerParam::setEnableFlag(bool p_bEnableFlag)
{
    m_bEnableFlag = p_bEnableFlag;
}

int PTZTimerParam::getCameraId() const
{
    return m_nCameraId;
}

void PTZTimerParam::setCameraId(int p_nCameraId)
{
    m_nCameraId = p_nCameraId;
}

int PTZTimerParam::getTimerMode() const
{
    return m_nTimerMode;
}

void PTZTimerParam::setTimerMode(int p_nTimerMode)
{
    m_nTimerMode = p_nTimerMode;
}

TimeStruct& PTZTimerParam::getTimeStruct()
{
    return m_objTimeStruct;
}

const TimeStruct& PTZTimerParam::getTimeStruct() const
{
    return m_objTimeStruct;
}

void PTZTimerParam::setTimeStruct(const TimeStruct& p_objTimeStruct)
{
    m_objTimeStruct = p_objTimeStruct;
}

std::vector<PTZTimerTimeSegment>& PTZTimerParam::getPTZTimerTimeSegmentList()
{
    return m_vecPTZTimerTimeSegmentList;
}

const std::vector<PTZTimerTimeSegment>& PTZTimerParam::getPTZTimerTimeSegmentList() const
{
    return m_vecPTZTimerTimeSegmentList;
}

void PTZTimerParam::setPTZTimerTimeSegmentList(const std::vector<PTZTimerTimeSegment>& p_vecPTZTimerTimeSegmentList)
{
    copyList(p_vecPTZTimerTimeSegmentList, m_vecPTZTimerTimeSegmentList);
}
