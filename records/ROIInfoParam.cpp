#include "records/ROIInfoParam.h"

const char* ROIInfoParam::getName() const
{
    return m_szName.c_str();
}

bool ROIInfoParam::setName(const char* p_szName)
{
    return m_szName.assignCut(p_szName);
}

int ROIInfoParam::getStreamID() const
{
    return m_nStreamID;
}

void ROIInfoParam::setStreamID(int p_nStreamID)
{
    m_nStreamID = p_nStreamID;
}

int ROIInfoParam::getIndexID() const
{
    return m_nIndexID;
}

void ROIInfoParam::setIndexID(int p_nIndexID)
{
    m_nIndexID = p_nIndexID;
}

bool ROIInfoParam::getROIEnableFlag() const
{
    return m_bROIEnableFlag;
}

void ROIInfoParam::setROIEnableFlag(bool p_bROIEnableFlag)
{
    m_bROIEnableFlag = p_bROIEnableFlag;
}

int ROIInfoParam::getROILevel() const
{
    return m_nROILevel;
}

void ROIInfoParam::setROILevel(int p_nROILevel)
{
    m_nROILevel = p_nROILevel;
}

AreaParam& ROIInfoParam::getAreaParam()
{
    return m_oAreaParam;
}

const AreaParam& ROIInfoParam::getAreaParam() const
{
    return m_oAreaParam;
}

void ROIInfoParam::setAreaParam(const AreaParam& p_oAreaParam)
{
    m_oAreaParam = p_oAreaParam;
}
