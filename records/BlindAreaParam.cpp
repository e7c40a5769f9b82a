#include "records/BlindAreaParam.h"

#include "records/CopyList.h"

int BlindAreaParam::getCameraId() const
{
    return m_nCameraId;
}

void BlindAreaParam::setCameraId(int p_nCameraId)
{
    m_nCameraId = p_nCameraId;
}

bool BlindAreaParam::getEnableFlag() const
{
    return m_bEnableFlag;
}

void BlindAreaParam::setEnableFlag(bool p_bEnableFlag)
{
    m_bEnableFlag = p_bEnableFlag;
}

ColorParam& BlindAreaParam::getColorParam()
{
    return m_oColorParam;
}

const ColorParam& BlindAreaParam::getColorParam() const
{
    return m_oColorParam;
}

void BlindAreaParam::setColorParam(const ColorParam& p_oColorParam)
{
    m_oColorParam = p_oColorParam;
}

std::vector<AreaParam>& BlindAreaParam::getAreaParamList()
{
    return m_vecAreaParamList;
}

const std::vector<AreaParam>& BlindAreaParam::getAreaParamList() const
{
    return m_vecAreaParamList;
}

void BlindAreaParam::setAreaParamList(const std::vector<AreaParam>& p_vecAreaParamList)
{
    copyList(p_vecAreaParamList, m_vecAreaParamList);
}

int BlindAreaParam::getType() const
{
    return m_nType;
}

void BlindAreaParam::setType(int p_nType)
{
    m_nType = p_nType;
}

MosaicParam& BlindAreaParam::getMosaicParam()
{
    return m_oMosaicParam;
}

const MosaicParam& BlindAreaParam::getMosaicParam() const
{
    return m_oMosaicParam;
}

void BlindAreaParam::setMosaicParam(const MosaicParam& p_oMosaicParam)
{
    m_oMosaicParam = p_oMosaicParam;
}
