#include "oldconfig/PrivilegeConfig.h"

#include "domainxml/PrivilegeXml.h"
#include "oldconfig/DomainListReader.h"

PrivilegeConfig::PrivilegeConfig()
    : m_strPath("/hd1/program/config/Privilege.xml")
{
}

PrivilegeConfig::~PrivilegeConfig()
{
}

void PrivilegeConfig::setPath(const std::string& path)
{
    m_strPath = path;
}

int PrivilegeConfig::getPrivilegeList(std::vector<Privilege>& list)
{
    return DomainListReader::read<PrivilegeXml>(m_strPath, "PrivilegeList", list);
}
