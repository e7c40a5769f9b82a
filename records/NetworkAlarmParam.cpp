#include "records/NetworkAlarmParam.h"

#include "records/CopyList.h"

int NetworkAlarmParam::getInterval() const
{
    return m_nInterval;
}

void NetworkAlarmParam::setInterval(int p_nInterval)
{
    m_nInterval = p_nInterval;
}

std::vector<NetworkAlarmEvent>& NetworkAlarmParam::getNetworkAlarmEventList()
{
    return m_vecNetworkAlarmEventList;
}

const std::vector<NetworkAlarmEvent>& NetworkAlarmParam::getNetworkAlarmEventList() const
{
    return m_vecNetworkAlarmEventList;
}

void NetworkAlarmParam::setNetworkAlarmEventList(const std::vector<NetworkAlarmEvent>& p_vecNetworkAlarmEventList)
{
    copyList(p_vecNetworkAlarmEventList, m_vecNetworkAlarmEventList);
}
