#ifndef RECORDS_NETWORKALARMPARAM_H
#define RECORDS_NETWORKALARMPARAM_H

#include <vector>

#include "records/NetworkAlarmEvent.h"

// The network alarm settings: the interval and one event per card.
class NetworkAlarmParam
{
public:
    int getInterval() const;
    void setInterval(int p_nInterval);

    std::vector<NetworkAlarmEvent>& getNetworkAlarmEventList();
    const std::vector<NetworkAlarmEvent>& getNetworkAlarmEventList() const;
    void setNetworkAlarmEventList(const std::vector<NetworkAlarmEvent>& p_vecNetworkAlarmEventList);

private:
    int m_nInterval = 0;
    std::vector<NetworkAlarmEvent> m_vecNetworkAlarmEventList;
};

#endif
