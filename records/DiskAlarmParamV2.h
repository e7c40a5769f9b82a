#ifndef RECORDS_DISKALARMPARAMV2_H
#define RECORDS_DISKALARMPARAMV2_H

#include <vector>

#include "records/AlarmOutAction.h"
#include "records/AlarmPTZAction.h"

// The disk alarm settings with their actions.
class DiskAlarmParamV2
{
public:
    int getInterval() const;
    void setInterval(int p_nInterval);

    int getAlarmThreshold() const;
    void setAlarmThreshold(int p_nAlarmThreshold);

    bool getAlarmEnableFlag() const;
    void setAlarmEnableFlag(bool p_bAlarmEnableFlag);

    std::vector<AlarmOutAction>& getAlarmOutActionList();
    const std::vector<AlarmOutAction>& getAlarmOutActionList() const;
    void setAlarmOutActionList(const std::vector<AlarmOutAction>& p_vecAlarmOutActionList);

    std::vector<AlarmPTZAction>& getAlarmPTZActionList();
    const std::vector<AlarmPTZAction>& getAlarmPTZActionList() const;
    void setAlarmPTZActionList(const std::vector<AlarmPTZAction>& p_vecAlarmPTZActionList);

private:
    int m_nInterval = 0;
    int m_nAlarmThreshold = 0;
    bool m_bAlarmEnableFlag = false;
    std::vector<AlarmOutAction> m_vecAlarmOutActionList;
    std::vector<AlarmPTZAction> m_vecAlarmPTZActionList;
};

#endif
