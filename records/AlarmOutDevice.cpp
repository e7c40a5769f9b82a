#include "records/AlarmOutDevice.h"

int AlarmOutDevice::getAlarmOutId() const
{
    return m_nAlarmOutId;
}

void AlarmOutDevice::setAlarmOutId(int p_nAlarmOutId)
{
    m_nAlarmOutId = p_nAlarmOutId;
}

const char* AlarmOutDevice::getAlarmOutName() const
{
    return m_szAlarmOutName.c_str();
}

bool AlarmOutDevice::setAlarmOutName(const char* p_szAlarmOutName)
{
    return m_szAlarmOutName.assign(p_szAlarmOutName);
}

int AlarmOutDevice::getAlarmValidSignal() const
{
    return m_nAlarmValidSignal;
}

void AlarmOutDevice::setAlarmValidSignal(int p_nAlarmValidSignal)
{
    m_nAlarmValidSignal = p_nAlarmValidSignal;
}

int AlarmOutDevice::getAlarmMode() const
{
    return m_nAlarmMode;
}

void AlarmOutDevice::setAlarmMode(int p_nAlarmMode)
{
    m_nAlarmMode = p_nAlarmMode;
}

float AlarmOutDevice::getAlarmOutFrequency() const
{
    return m_fAlarmOutFrequency;
}

void AlarmOutDevice::setAlarmOutFrequency(float p_fAlarmOutFrequency)
{
    m_fAlarmOutFrequency = p_fAlarmOutFrequency;
}

int AlarmOutDevice::getAlarmTime() const
{
    return m_nAlarmTime;
}

void AlarmOutDevice::setAlarmTime(int p_nAlarmTime)
{
    m_nAlarmTime = p_nAlarmTime;
}

int AlarmOutDevice::getActivatedStartTime() const
{
    return m_nActivatedStartTime;
}

void AlarmOutDevice::setActivatedStartTime(int p_nActivatedStartTime)
{
    m_nActivatedStartTime = p_nActivatedStartTime;
}

int AlarmOutDevice::getActivatedEndTime() const
{
    return m_nActivatedEndTime;
}

void AlarmOutDevice::setActivatedEndTime(int p_nActivatedEndTime)
{
    m_nActivatedEndTime = p_nActivatedEndTime;
}
