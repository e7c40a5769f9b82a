#include "records/DetectionArea.h"

int DetectionArea::getTopX() const
{
    return m_nTopX;
}

void DetectionArea::setTopX(int p_nTopX)
{
    m_nTopX = p_nTopX;
}

int DetectionArea::getTopY() const
{
    return m_nTopY;
}

void DetectionArea::setTopY(int p_nTopY)
{
    m_nTopY = p_nTopY;
}

int DetectionArea::getWidth() const
{
    return m_nWidth;
}

void DetectionArea::setWidth(int p_nWidth)
{
    m_nWidth = p_nWidth;
}

int DetectionArea::getHigh() const
{
    return m_nHigh;
}

void DetectionArea::setHigh(int p_nHigh)
{
    m_nHigh = p_nHigh;
}
