#include "oldconfig/PrivilegeUserConfig.h"

#include "domainxml/DV_PrivilegeUserXml.h"
#include "oldconfig/DomainListReader.h"

PrivilegeUserConfig::PrivilegeUserConfig()
    : m_strPath("/hd1/program/config/PrivilegeUser.xml")
{
}

PrivilegeUserConfig::~PrivilegeUserConfig()
{
}

void PrivilegeUserConfig::setPath(const std::string& path)
{
    m_strPath = path;
}

int PrivilegeUserConfig::getPrivilegeUserList(std::vector<DV_PrivilegeUser>& list)
{
    return DomainListReader::read<DV_PrivilegeUserXml>(m_strPath, "PrivilegeUserList", list);
}
