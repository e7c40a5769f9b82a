#include "records/TimeRebootParam.h"

#include "records/CopyList.h"

bool TimeRebootParam::getEnableTimeReboot() const
{
    return m_bEnableTimeReboot;
}

int TimeRebootParam::setEnableTimeReboot(bool p_bEnableTimeReboot)
{
    m_bEnableTimeReboot = p_bEnableTimeReboot;
    return 0;
}

std::vector<RebootTime>& TimeRebootParam::getRebootTimeList()
{
    return m_vecRebootTimeList;
}

const std::vector<RebootTime>& TimeRebootParam::getRebootTimeList() const
{
    return m_vecRebootTimeList;
}

void TimeRebootParam::setRebootTimeList(const std::vector<RebootTime>& p_vecRebootTimeList)
{
    copyList(p_vecRebootTimeList, m_vecRebootTimeList);
}
