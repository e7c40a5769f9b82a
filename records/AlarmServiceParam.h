#ifndef RECORDS_ALARMSERVICEPARAM_H
#define RECORDS_ALARMSERVICEPARAM_H

#include <cstdint>

#include "records/BoundedText.h"

// The alarm-centre server and the alarm e-mail address. Written as an
// "AlarmServiceParam" element.
class AlarmServiceParam
{
public:
    bool getAlarmCenterEnableFlag() const;
    void setAlarmCenterEnableFlag(bool p_bAlarmCenterEnableFlag);

    const char* getAlarmCenterServerIP() const;
    bool setAlarmCenterServerIP(const char* p_szAlarmCenterServerIP);

    uint16_t getAlarmCenterServerPort() const;
    void setAlarmCenterServerPort(uint16_t p_usAlarmCenterServerPort);

    bool getAlarmEmailEnableFlag() const;
    void setAlarmEmailEnableFlag(bool p_bAlarmEmailEnableFlag);

    const char* getAlarmEmailAddress() const;
    bool setAlarmEmailAddress(const char* p_szAlarmEmailAddress);

    int getIPProtoVer() const;
    void setIPProtoVer(int p_nIPProtoVer);

private:
    bool m_bAlarmCenterEnableFlag = false;
    BoundedText<49> m_szAlarmCenterServerIP;
    uint16_t m_usAlarmCenterServerPort = 0;
    bool m_bAlarmEmailEnableFlag = false;
    BoundedText<33> m_szAlarmEmailAddress;
    int m_nIPProtoVer = 1;
};

#endif
