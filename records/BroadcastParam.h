#ifndef RECORDS_BROADCASTPARAM_H
#define RECORDS_BROADCASTPARAM_H

#include <cstdint>

// The device's announcement by broadcast on the local network (old table
// broadcast_param). Written as a "BroadcastParam" element.
class BroadcastParam
{
public:
    bool getBroadcastEnableFlag() const;
    void setBroadcastEnableFlag(bool p_bBroadcastEnableFlag);

    uint16_t getBroadcastPort() const;
    void setBroadcastPort(uint16_t p_usBroadcastPort);

    int getBroadcastInterval() const;
    void setBroadcastInterval(int p_nBroadcastInterval);

    int getReserveValue1() const;
    void setReserveValue1(int p_nReserveValue1);

    int getReserveValue2() const;
    void setReserveValue2(int p_nReserveValue2);

    int getReserveValue3() const;
    void setReserveValue3(int p_nReserveValue3);

private:
    bool m_bBroadcastEnableFlag = true;
    uint16_t m_usBroadcastPort = 30003;
    int m_nBroadcastInterval = 10;
    int m_nReserveValue1 = 0;
    int m_nReserveValue2 = 0;
    int m_nReserveValue3 = 0;
};

#endif
