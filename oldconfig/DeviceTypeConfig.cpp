#include "oldconfig/DeviceTypeConfig.h"

#include "domainxml/DeviceTypeXml.h"
#include "oldconfig/DomainListReader.h"

DeviceTypeConfig::DeviceTypeConfig()
    : m_strPath("/hd1/program/config/DeviceType.xml")
{
}

DeviceTypeConfig::~DeviceTypeConfig()
{
}

void DeviceTypeConfig::setPath(const std::string& path)
{
    m_strPath = path;
}

int DeviceTypeConfig::getDeviceTypeList(std::vector<DeviceType>& list)
{
    return DomainListReader::read<DeviceTypeXml>(m_strPath, "DeviceTypeList", list);
}
