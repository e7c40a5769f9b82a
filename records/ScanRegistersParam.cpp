#include "records/ScanRegistersParam.h"

#include "records/CopyList.h"

bool ScanRegistersParam::getEnableFlag() const
{
    return m_bEnableFlag;
}

void ScanRegistersParam::setEnableFlag(bool p_bEnableFlag)
{
    m_bEnableFlag = p_bEnableFlag;
}

int ScanRegistersParam::getOSDTopX() const
{
    return m_nOSDTopX;
}

void ScanRegistersParam::setOSDTopX(int p_nOSDTopX)
{
    m_nOSDTopX = p_nOSDTopX;
}

int ScanRegistersParam::getOSDTopY() const
{
    return m_nOSDTopY;
}

void ScanRegistersParam::setOSDTopY(int p_nOSDTopY)
{
    m_nOSDTopY = p_nOSDTopY;
}

int ScanRegistersParam::getOSDDisplayNum() const
{
    return m_nOSDDisplayNum;
}

void ScanRegistersParam::setOSDDisplayNum(int p_nOSDDisplayNum)
{
    m_nOSDDisplayNum = p_nOSDDisplayNum;
}

std::vector<int>& ScanRegistersParam::getCameraIdList()
{
    return m_vecCameraIdList;
}

const std::vector<int>& ScanRegistersParam::getCameraIdList() const
{
    return m_vecCameraIdList;
}

void ScanRegistersParam::setCameraIdList(const std::vector<int>& p_vecCameraIdList)
{
    copyList(p_vecCameraIdList, m_vecCameraIdList);
}

ExternInterface& ScanRegistersParam::getExternInterface()
{
    return m_objExternInterface;
}

const ExternInterface& ScanRegistersParam::getExternInterface() const
{
    return m_objExternInterface;
}

void ScanRegistersParam::setExternInterface(const ExternInterface& p_objExternInterface)
{
    m_objExternInterface = p_objExternInterface;
}
