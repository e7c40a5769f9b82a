#include "records/BlindAbilityConfigure.h"

int BlindAbilityConfigure::getMaxBlindAreaNum() const
{
    return m_nMaxBlindAreaNum;
}

void BlindAbilityConfigure::setMaxBlindAreaNum(const int& p_nMaxBlindAreaNum)
{
    m_nMaxBlindAreaNum = p_nMaxBlindAreaNum;
}

int BlindAbilityConfigure::getBlindWidth() const
{
    return m_nBlindWidth;
}

void BlindAbilityConfigure::setBlindWidth(const int& p_nBlindWidth)
{
    m_nBlindWidth = p_nBlindWidth;
}

int BlindAbilityConfigure::getBlindHeight() const
{
    return m_nBlindHeight;
}

void BlindAbilityConfigure::setBlindHeight(const int& p_nBlindHeight)
{
    m_nBlindHeight = p_nBlindHeight;
}

int BlindAbilityConfigure::getBlindType() const
{
    return m_nBlindType;
}

void BlindAbilityConfigure::setBlindType(const int& p_nBlindType)
{
    m_nBlindType = p_nBlindType;
}
