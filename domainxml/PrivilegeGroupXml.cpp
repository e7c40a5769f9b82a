#include "domainxml/PrivilegeGroupXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool PrivilegeGroupXml::createDomainXmlNode(const PrivilegeGroup& group, SafePointer<DomainXmlNode>& node)
{
    using R = PrivilegeGroup;
    return writeAttributes(node, group,
        attribute("GroupId", &R::getGroupId),
        attribute("GroupName", &R::getGroupName),
        attribute("Desc", &R::getDesc));
}

bool PrivilegeGroupXml::createDomainXmlNode(const std::vector<PrivilegeGroup>& groups, SafePointer<DomainXmlNode>& out)
{
    return writeList(*this, groups, "PrivilegeGroup", out);
}

bool PrivilegeGroupXml::parseDomainXmlNode(const SafePointer<DomainXmlNode>& node, PrivilegeGroup& group)
{
    if (node.isNull()) {
        return false;
    }
    using R = PrivilegeGroup;
    parseAttributes(*node, "PrivilegeGroupXml", group,
        field("GroupId", &R::setGroupId),
        field("GroupName", &R::setGroupName),
        field("Desc", &R::setDesc));
    return true;
}

bool PrivilegeGroupXml::parseDomainXmlNodeList(const SafePointer<DomainXmlNode>& node, std::vector<PrivilegeGroup>& out)
{
    return parseList(*this, node, out);
}
