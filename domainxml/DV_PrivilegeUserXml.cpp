#include "domainxml/DV_PrivilegeUserXml.h"

#include <string>

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

namespace {

// The name in the missing-attribute lines of the reader.
const char* const kReaderName = "PrivilegeUserXml";

// The lock time is an unsigned 32-bit count kept in an int field: written
// zero-extended, so it never comes out negative.
unsigned int lockTime(const DV_PrivilegeUser& user)
{
    return static_cast<unsigned int>(user.getLockTime());
}

// Reads one attribute into value, which holds its default; a missing one
// prints the line that names the field.
template <class V>
void readAttribute(const DomainXmlNode& node, const char* attributeName, const char* fieldName, V& value)
{
    if (!node.getProperty(attributeName, value)) {
        reportMissing(kReaderName, fieldName);
    }
}

}  // namespace

bool DV_PrivilegeUserXml::createDomainXmlNode(const DV_PrivilegeUser& user, SafePointer<DomainXmlNode>& node)
{
    using R = DV_PrivilegeUser;
    return writeAttributes(node, user,
        attribute("DV_UserId", &R::getUserId),
        attribute("DV_UserName", &R::getUserName),
        attribute("DV_Password", &R::getPassword),
        attribute("DV_GroupI", &R::getGroupId),
        attribute("DV_LockFlag", &R::getLockFlag),
        attribute("DV_LockTime", &lockTime),
        attribute("DV_MultiLoginFlag", &R::getMultiLoginFlag),
        attribute("DV_Desc", &R::getDesc));
}

bool DV_PrivilegeUserXml::createDomainXmlNode(const std::vector<DV_PrivilegeUser>& users,
                                              SafePointer<DomainXmlNode>& out)
{
    return writeList(*this, users, "DV_PrivilegeUser", out);
}

bool DV_PrivilegeUserXml::parseDomainXmlNode(const SafePointer<DomainXmlNode>& node, DV_PrivilegeUser& user)
{
    if (node.isNull()) {
        return false;
    }
    const DomainXmlNode& n = *node;

    int userId = 0;
    readAttribute(n, "DV_UserId", "UserId", userId);
    user.setUserId(userId);

    std::string userName;
    readAttribute(n, "DV_UserName", "UserName", userName);
    user.setUserName(userName);

    std::string password;
    readAttribute(n, "DV_Password", "Password", password);
    user.setPassword(password);

    int groupId = 0;
    readAttribute(n, "DV_GroupI", "GroupId", groupId);
    user.setGroupId(groupId);

    bool lockFlag = false;
    readAttribute(n, "DV_LockFlag", "LockFlag", lockFlag);
    user.setLockFlag(lockFlag);

    // Only the low 32 bits of the number read are kept.
    unsigned long long lockTime = 0;
    readAttribute(n, "DV_LockTime", "LockTime", lockTime);
    user.setLockTime(static_cast<int>(static_cast<unsigned int>(lockTime & 0xFFFFFFFFULL)));

    bool multiLoginFlag = false;
    readAttribute(n, "DV_MultiLoginFlag", "MultiLoginFlag", multiLoginFlag);
    user.setMultiLoginFlag(multiLoginFlag);

    std::string desc;
    readAttribute(n, "DV_Desc", "Desc", desc);
    user.setDesc(desc);
    return true;
}

bool DV_PrivilegeUserXml::parseDomainXmlNodeList(const SafePointer<DomainXmlNode>& node,
                                                 std::vector<DV_PrivilegeUser>& users)
{
    return parseList(*this, node, users);
}
