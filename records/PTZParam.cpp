#include "records/PTZParam.h"

bool PTZParam::getPTZEnableFlag() const
{
    return m_bPTZEnableFlag;
}

void PTZParam::setPTZEnableFlag(bool p_bPTZEnableFlag)
{
    m_bPTZEnableFlag = p_bPTZEnableFlag;
}

int PTZParam::getCameraId() const
{
    return m_nCameraId;
}

void PTZParam::setCameraId(int p_nCameraId)
{
    m_nCameraId = p_nCameraId;
}

int PTZParam::getPTZDeviceId() const
{
    return m_nPTZDeviceId;
}

void PTZParam::setPTZDeviceId(int p_nPTZDeviceId)
{
    m_nPTZDeviceId = p_nPTZDeviceId;
}

int PTZParam::getPTZProtocol() const
{
    return m_nPTZProtocol;
}

void PTZParam::setPTZProtocol(int p_nPTZProtocol)
{
    m_nPTZProtocol = p_nPTZProtocol;
}

int PTZParam::getComId() const
{
    return m_nComId;
}

void PTZParam::setComId(int p_nComId)
{
    m_nComId = p_nComId;
}

int PTZParam::getBaudRate() const
{
    return m_nBaudRate;
}

void PTZParam::setBaudRate(int p_nBaudRate)
{
    m_nBaudRate = p_nBaudRate;
}

int PTZParam::getDataBits() const
{
    return m_nDataBits;
}

void PTZParam::setDataBits(int p_nDataBits)
{
    m_nDataBits = p_nDataBits;
}

int PTZParam::getStopBits() const
{
    return m_nStopBits;
}

void PTZParam::setStopBits(int p_nStopBits)
{
    m_nStopBits = p_nStopBits;
}

int PTZParam::getParity() const
{
    return m_nParity;
}

void PTZParam::setParity(int p_nParity)
{
    m_nParity = p_nParity;
}
