#include "sensor/core/ParamScheme.h"

ParamScheme::ParamScheme() : m_nStartTime(0), m_nEndTime(0), m_nEnableFlag(0) {}

ParamScheme::~ParamScheme() {}

void ParamScheme::setStartTime(int p_nTime)
{
    m_nStartTime = p_nTime;
}

void ParamScheme::setEndTime(int p_nTime)
{
    m_nEndTime = p_nTime;
}

void ParamScheme::setEnableFlag(int p_nFlag)
{
    m_nEnableFlag = p_nFlag;
}

void ParamScheme::getStartTime(int& p_nTime) const
{
    p_nTime = m_nStartTime;
}

void ParamScheme::getEndTime(int& p_nTime) const
{
    p_nTime = m_nEndTime;
}

void ParamScheme::getEnableFlag(int& p_nFlag) const
{
    p_nFlag = m_nEnableFlag;
}
