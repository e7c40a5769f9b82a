#ifndef RECORDS_ALARMINDEVICE_H
#define RECORDS_ALARMINDEVICE_H

#include "records/BoundedText.h"

// One alarm input of the device. Written as an "AlarmInDevice" element.
class AlarmInDevice
{
public:
    int getAlarmInId() const;
    void setAlarmInId(int p_nAlarmInId);

    const char* getAlarmInName() const;
    bool setAlarmInName(const char* p_szAlarmInName);

    int getAlarmInValidLevel() const;
    void setAlarmInValidLevel(int p_nAlarmInValidLevel);

private:
    int m_nAlarmInId = 0;
    BoundedText<33> m_szAlarmInName;
    int m_nAlarmInValidLevel = 0;
};

#endif
