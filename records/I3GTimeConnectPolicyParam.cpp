#include "records/I3GTimeConnectPolicyParam.h"

bool I3GTimeConnectPolicyParam::getEnableFlag() const
{
    return m_bEnableFlag;
}

void I3GTimeConnectPolicyParam::setEnableFlag(bool p_bEnableFlag)
{
    m_bEnableFlag = p_bEnableFlag;
}

int I3GTimeConnectPolicyParam::getOnlineMode() const
{
    return m_nOnlineMode;
}

void I3GTimeConnectPolicyParam::setOnlineMode(int p_nOnlineMode)
{
    m_nOnlineMode = p_nOnlineMode;
}

ScheduleTimeParam& I3GTimeConnectPolicyParam::getScheduleTimeParam()
{
    return m_objScheduleTimeParam;
}

const ScheduleTimeParam& I3GTimeConnectPolicyParam::getScheduleTimeParam() const
{
    return m_objScheduleTimeParam;
}

void I3GTimeConnectPolicyParam::setScheduleTimeParam(const ScheduleTimeParam& p_objScheduleTimeParam)
{
    m_objScheduleTimeParam = p_objScheduleTimeParam;
}
