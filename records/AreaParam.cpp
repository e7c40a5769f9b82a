#include "records/AreaParam.h"

int AreaParam::getTopX() const
{
    return m_nTopX;
}

void AreaParam::setTopX(int p_nTopX)
{
    m_nTopX = p_nTopX;
}

int AreaParam::getTopY() const
{
    return m_nTopY;
}

void AreaParam::setTopY(int p_nTopY)
{
    m_nTopY = p_nTopY;
}

int AreaParam::getWidth() const
{
    return m_nWidth;
}

void AreaParam::setWidth(int p_nWidth)
{
    m_nWidth = p_nWidth;
}

int AreaParam::getHeight() const
{
    return m_nHeight;
}

void AreaParam::setHeight(int p_nHeight)
{
    m_nHeight = p_nHeight;
}
