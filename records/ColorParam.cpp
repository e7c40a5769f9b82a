#include "records/ColorParam.h"

int ColorParam::getRed() const
{
    return m_nRed;
}

void ColorParam::setRed(int p_nRed)
{
    m_nRed = p_nRed;
}

int ColorParam::getGreen() const
{
    return m_nGreen;
}

void ColorParam::setGreen(int p_nGreen)
{
    m_nGreen = p_nGreen;
}

int ColorParam::getBlue() const
{
    return m_nBlue;
}

void ColorParam::setBlue(int p_nBlue)
{
    m_nBlue = p_nBlue;
}

int ColorParam::getAlpha() const
{
    return m_nAlpha;
}

void ColorParam::setAlpha(int p_nAlpha)
{
    m_nAlpha = p_nAlpha;
}
