#include "records/DeviceOSDInfo.h"

#include "records/CopyList.h"

int DeviceOSDInfo::getPositionOSDType() const
{
    return m_nPositionOSDType;
}

void DeviceOSDInfo::setPositionOSDType(const int& p_nPositionOSDType)
{
    m_nPositionOSDType = p_nPositionOSDType;
}

OSDPrintTime DeviceOSDInfo::getOSDPrintTime() const
{
    return m_oOSDPrintTime;
}

void DeviceOSDInfo::setOSDPrintTime(const OSDPrintTime& p_oOSDPrintTime)
{
    m_oOSDPrintTime = p_oOSDPrintTime;
}

std::vector<VideoOSDInfoEx> DeviceOSDInfo::getOSDFontList() const
{
    return m_vecOSDFontList;
}

void DeviceOSDInfo::setOSDFontList(const std::vector<VideoOSDInfoEx>& p_vecOSDFontList)
{
    copyList(p_vecOSDFontList, m_vecOSDFontList);
}
