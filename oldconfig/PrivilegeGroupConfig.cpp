#include "oldconfig/PrivilegeGroupConfig.h"

#include "domainxml/PrivilegeGroupXml.h"
#include "oldconfig/DomainListReader.h"

PrivilegeGroupConfig::PrivilegeGroupConfig()
    : m_strPath("/hd1/program/config/PrivilegeGroup.xml")
{
}

PrivilegeGroupConfig::~PrivilegeGroupConfig()
{
}

void PrivilegeGroupConfig::setPath(const std::string& path)
{
    m_strPath = path;
}

int PrivilegeGroupConfig::getPrivilegeGroupList(std::vector<PrivilegeGroup>& list)
{
    return DomainListReader::read<PrivilegeGroupXml>(m_strPath, "PrivilegeGroupList", list);
}
