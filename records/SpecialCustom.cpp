#include "records/SpecialCustom.h"

bool SpecialCustom::getDispalyInfoShowFlag() const
{
    return m_bDispalyInfoShowFlag;
}

void SpecialCustom::setDispalyInfoShowFlag(bool p_bDispalyInfoShowFlag)
{
    m_bDispalyInfoShowFlag = p_bDispalyInfoShowFlag;
}

bool SpecialCustom::getStreamNameShowFlag() const
{
    return m_bStreamNameShowFlag;
}

void SpecialCustom::setStreamNameShowFlag(bool p_bStreamNameShowFlag)
{
    m_bStreamNameShowFlag = p_bStreamNameShowFlag;
}

bool SpecialCustom::getEncodeTypeShowFlag() const
{
    return m_bEncodeTypeShowFlag;
}

void SpecialCustom::setEncodeTypeShowFlag(bool p_bEncodeTypeShowFlag)
{
    m_bEncodeTypeShowFlag = p_bEncodeTypeShowFlag;
}

bool SpecialCustom::getResolutionNameShowFlag() const
{
    return m_bResolutionNameShowFlag;
}

void SpecialCustom::setResolutionNameShowFlag(bool p_bResolutionNameShowFlag)
{
    m_bResolutionNameShowFlag = p_bResolutionNameShowFlag;
}

bool SpecialCustom::getFrameRateShowFlag() const
{
    return m_bFrameRateShowFlag;
}

void SpecialCustom::setFrameRateShowFlag(bool p_bFrameRateShowFlag)
{
    m_bFrameRateShowFlag = p_bFrameRateShowFlag;
}

bool SpecialCustom::getBitRateShowFlag() const
{
    return m_bBitRateShowFlag;
}

void SpecialCustom::setBitRateShowFlag(bool p_bBitRateShowFlag)
{
    m_bBitRateShowFlag = p_bBitRateShowFlag;
}
