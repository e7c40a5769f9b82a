#include "records/CashRegistersParam.h"

#include "records/CopyList.h"

bool CashRegistersParam::getEnableFlag() const
{
    return m_bEnableFlag;
}

void CashRegistersParam::setEnableFlag(bool p_bEnableFlag)
{
    m_bEnableFlag = p_bEnableFlag;
}

int CashRegistersParam::getOSDTopX() const
{
    return m_nOSDTopX;
}

void CashRegistersParam::setOSDTopX(int p_nOSDTopX)
{
    m_nOSDTopX = p_nOSDTopX;
}

int CashRegistersParam::getOSDTopY() const
{
    return m_nOSDTopY;
}

void CashRegistersParam::setOSDTopY(int p_nOSDTopY)
{
    m_nOSDTopY = p_nOSDTopY;
}

int CashRegistersParam::getOSDLanguage() const
{
    return m_nOSDLanguage;
}

void CashRegistersParam::setOSDLanguage(int p_nOSDLanguage)
{
    m_nOSDLanguage = p_nOSDLanguage;
}

int CashRegistersParam::getModel() const
{
    return m_nModel;
}

void CashRegistersParam::setModel(int p_nModel)
{
    m_nModel = p_nModel;
}

std::vector<int>& CashRegistersParam::getCameraList()
{
    return m_vecCameraList;
}

const std::vector<int>& CashRegistersParam::getCameraList() const
{
    return m_vecCameraList;
}

void CashRegistersParam::setCameraList(const std::vector<int>& p_vecCameraList)
{
    copyList(p_vecCameraList, m_vecCameraList);
}

ExternInterface& CashRegistersParam::getExternInterface()
{
    return m_objExternInterface;
}

const ExternInterface& CashRegistersParam::getExternInterface() const
{
    return m_objExternInterface;
}

void CashRegistersParam::setExternInterface(const ExternInterface& p_objExternInterface)
{
    m_objExternInterface = p_objExternInterface;
}
