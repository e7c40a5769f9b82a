#include "records/OSDInfo.h"

int OSDInfo::getOSDType() const
{
    return m_nOSDType;
}

void OSDInfo::setOSDType(int p_nOSDType)
{
    m_nOSDType = p_nOSDType;
}

bool OSDInfo::getOSDEnableFlag() const
{
    return m_bOSDEnableFlag;
}

void OSDInfo::setOSDEnableFlag(bool p_bOSDEnableFlag)
{
    m_bOSDEnableFlag = p_bOSDEnableFlag;
}

int OSDInfo::getTopX() const
{
    return m_nTopX;
}

void OSDInfo::setTopX(int p_nTopX)
{
    m_nTopX = p_nTopX;
}

int OSDInfo::getTopY() const
{
    return m_nTopY;
}

void OSDInfo::setTopY(int p_nTopY)
{
    m_nTopY = p_nTopY;
}

const char* OSDInfo::getInfo() const
{
    return m_szInfo.c_str();
}

bool OSDInfo::setInfo(const char* p_szInfo)
{
    return m_szInfo.assign(p_szInfo);
}
