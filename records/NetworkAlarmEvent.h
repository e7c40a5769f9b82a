#ifndef RECORDS_NETWORKALARMEVENT_H
#define RECORDS_NETWORKALARMEVENT_H

#include <vector>

#include "records/AlarmOutAction.h"
#include "records/AlarmPTZAction.h"

// The alarm of one network card with its actions. Written as a
// "NetworkAlarmEvent" element inside "NetworkAlarmEventList".
class NetworkAlarmEvent
{
public:
    int getNetworkCardId() const;
    void setNetworkCardId(int p_nNetworkCardId);

    bool getAlarmEnableFlag() const;
    void setAlarmEnableFlag(bool p_bAlarmEnableFlag);

    std::vector<AlarmOutAction>& getAlarmOutActionList();
    const std::vector<AlarmOutAction>& getAlarmOutActionList() const;
    void setAlarmOutActionList(const std::vector<AlarmOutAction>& p_vecAlarmOutActionList);

    std::vector<AlarmPTZAction>& getAlarmPTZActionList();
    const std::vector<AlarmPTZAction>& getAlarmPTZActionList() const;
    void setAlarmPTZActionList(const std::vector<AlarmPTZAction>& p_vecAlarmPTZActionList);

private:
    int m_nNetworkCardId = 0;
    bool m_bAlarmEnableFlag = false;
    std::vector<AlarmOutAction> m_vecAlarmOutActionList;
    std::vector<AlarmPTZAction> m_vecAlarmPTZActionList;
};

#endif
