#include "domainxml/PrivilegeXml.h"

#include <string>

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool PrivilegeXml::createDomainXmlNode(const Privilege& privilege, SafePointer<DomainXmlNode>& node)
{
    return buildNode(node, [&](DomainXmlNode& n) {
        setAttributes(n, privilege, attribute("GroupId", &Privilege::getGroupId));
        for (const std::string& text : privilege.getPrivilegeStringList()) {
            appendNewChild(n, "PrivilegeString", [&](DomainXmlNode& entry) { return setValue(entry, "String", text); });
        }
        return true;
    });
}

bool PrivilegeXml::createDomainXmlNode(const std::vector<Privilege>& privileges, SafePointer<DomainXmlNode>& out)
{
    return writeList(*this, privileges, "Privilege", out);
}

bool PrivilegeXml::parseDomainXmlNode(const SafePointer<DomainXmlNode>& node, Privilege& privilege)
{
    if (node.isNull()) {
        return false;
    }
    // Without its group the element is refused, silently.
    int groupId = 0;
    if (!node->getProperty("GroupId", groupId)) {
        return false;
    }
    privilege.setGroupId(groupId);
    std::vector<std::string>& texts = privilege.getPrivilegeStringList();
    texts.clear();
    // Every child element that carries "String", whatever its name.
    std::vector<SafePointer<DomainXmlNode> > children;
    node->getChildNodeList(children);
    for (const SafePointer<DomainXmlNode>& child : children) {
        std::string text;
        if (child->getProperty("String", text)) {
            texts.push_back(text);
        }
    }
    return true;
}

bool PrivilegeXml::parseDomainXmlNodeList(const SafePointer<DomainXmlNode>& node, std::vector<Privilege>& out)
{
    return parseList(*this, node, out);
}
