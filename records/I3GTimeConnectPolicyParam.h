#ifndef RECORDS_I3GTIMECONNECTPOLICYPARAM_H
#define RECORDS_I3GTIMECONNECTPOLICYPARAM_H

#include "records/ScheduleTimeParam.h"

// Connecting the mobile-network link by schedule. Written as an
// "I3GTimeConnectPolicyParam" element with the child "ScheduleTimeParam".
class I3GTimeConnectPolicyParam
{
public:
    bool getEnableFlag() const;
    void setEnableFlag(bool p_bEnableFlag);

    int getOnlineMode() const;
    void setOnlineMode(int p_nOnlineMode);

    ScheduleTimeParam& getScheduleTimeParam();
    const ScheduleTimeParam& getScheduleTimeParam() const;
    void setScheduleTimeParam(const ScheduleTimeParam& p_objScheduleTimeParam);

private:
    bool m_bEnableFlag = false;
    int m_nOnlineMode = 1;
    ScheduleTimeParam m_objScheduleTimeParam;
};

#endif
