#include "records/RS485Device.h"

int RS485Device::getComId() const
{
    return m_nComId;
}

void RS485Device::setComId(int p_nComId)
{
    m_nComId = p_nComId;
}

const char* RS485Device::getComName() const
{
    return m_szComName.c_str();
}

bool RS485Device::setComName(const char* p_szComName)
{
    return m_szComName.assignCleared(p_szComName);
}

int RS485Device::getBaudRate() const
{
    return m_nBaudRate;
}

void RS485Device::setBaudRate(int p_nBaudRate)
{
    m_nBaudRate = p_nBaudRate;
}

int RS485Device::getDataBits() const
{
    return m_nDataBits;
}

void RS485Device::setDataBits(int p_nDataBits)
{
    m_nDataBits = p_nDataBits;
}

int RS485Device::getStopBits() const
{
    return m_nStopBits;
}

void RS485Device::setStopBits(int p_nStopBits)
{
    m_nStopBits = p_nStopBits;
}

int RS485Device::getParity() const
{
    return m_nParity;
}

void RS485Device::setParity(int p_nParity)
{
    m_nParity = p_nParity;
}

int RS485Device::getFlowControl() const
{
    return m_nFlowControl;
}

void RS485Device::setFlowControl(int p_nFlowControl)
{
    m_nFlowControl = p_nFlowControl;
}
