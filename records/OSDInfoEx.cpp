#include "records/OSDInfoEx.h"

int OSDInfoEx::getOSDType() const
{
    return m_nOSDType;
}

void OSDInfoEx::setOSDType(int p_nOSDType)
{
    m_nOSDType = p_nOSDType;
}

bool OSDInfoEx::getOSDEnableFlag() const
{
    return m_bOSDEnableFlag;
}

void OSDInfoEx::setOSDEnableFlag(bool p_bOSDEnableFlag)
{
    m_bOSDEnableFlag = p_bOSDEnableFlag;
}

float OSDInfoEx::getX() const
{
    return m_fX;
}

void OSDInfoEx::setX(float p_fX)
{
    m_fX = p_fX;
}

float OSDInfoEx::getY() const
{
    return m_fY;
}

void OSDInfoEx::setY(float p_fY)
{
    m_fY = p_fY;
}

const char* OSDInfoEx::getInfo() const
{
    return m_szInfo.c_str();
}

bool OSDInfoEx::setInfo(const char* p_szInfo)
{
    return m_szInfo.assign(p_szInfo);
}
