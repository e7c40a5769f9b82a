#ifndef RECORDS_ALARMOUTDEVICE_H
#define RECORDS_ALARMOUTDEVICE_H

#include "records/BoundedText.h"

// One alarm output of the device. Written as an "AlarmOutDevice" element.
class AlarmOutDevice
{
public:
    int getAlarmOutId() const;
    void setAlarmOutId(int p_nAlarmOutId);

    const char* getAlarmOutName() const;
    bool setAlarmOutName(const char* p_szAlarmOutName);

    int getAlarmValidSignal() const;
    void setAlarmValidSignal(int p_nAlarmValidSignal);

    int getAlarmMode() const;
    void setAlarmMode(int p_nAlarmMode);

    float getAlarmOutFrequency() const;
    void setAlarmOutFrequency(float p_fAlarmOutFrequency);

    int getAlarmTime() const;
    void setAlarmTime(int p_nAlarmTime);

    int getActivatedStartTime() const;
    void setActivatedStartTime(int p_nActivatedStartTime);

    int getActivatedEndTime() const;
    void setActivatedEndTime(int p_nActivatedEndTime);

private:
    int m_nAlarmOutId = 0;
    BoundedText<33> m_szAlarmOutName;
    int m_nAlarmValidSignal = 0;
    int m_nAlarmMode = 0;
    float m_fAlarmOutFrequency = 0.0f;
    int m_nAlarmTime = 0;
    int m_nActivatedStartTime = 0;
    int m_nActivatedEndTime = 0;
};

#endif
