#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domainxml/DeviceTypeXml.h"
#include "domainxml/PrivilegeGroupXml.h"
#include "domainxml/PrivilegeXml.h"
#include "tests/domainxml/ElementText.h"

using namespace elementtext;

namespace {

NodePtr parsed(const std::string& text)
{
    NodePtr root;
    EXPECT_TRUE(DomainXmlNode::parseXmlString(text, root)) << text;
    return root;
}

DeviceType deviceType(int id, const char* name)
{
    DeviceType t;
    t.setDeviceTypeId(id);
    t.setDeviceTypeName(name);
    return t;
}

Privilege privilege(int group, const std::vector<std::string>& texts)
{
    Privilege p;
    p.setGroupId(group);
    p.setPrivilegeStringList(texts);
    return p;
}

TEST(PrivilegeAndDeviceType, WrittenListsReadBackIntoTheSameRecords)
{
    DeviceTypeXml types;
    std::vector<DeviceType> typeList = {deviceType(3, "ipcs"), deviceType(-2, "")};
    NodePtr typeNode = writtenNode<DeviceTypeXml>(typeList, "DeviceTypeList");
    EXPECT_EQ(
        "<DeviceTypeList>\n"
        "\t<DeviceType DeviceTypeId=\"3\" DeviceTypeName=\"ipcs\" />\n"
        "\t<DeviceType DeviceTypeId=\"-2\" DeviceTypeName=\"\" />\n"
        "</DeviceTypeList>\n",
        print(typeNode));
    std::vector<DeviceType> typesBack;
    EXPECT_TRUE(types.parseDomainXmlNodeList(typeNode, typesBack));
    ASSERT_EQ(2u, typesBack.size());
    EXPECT_EQ(-2, typesBack[1].getDeviceTypeId());
    EXPECT_STREQ("ipcs", typesBack[0].getDeviceTypeName());

    PrivilegeGroup group;
    group.setGroupId(1);
    group.setGroupName("admin");
    group.setDesc("all rights");
    PrivilegeGroupXml groups;
    NodePtr groupNode = writtenNode<PrivilegeGroupXml>(std::vector<PrivilegeGroup>{group});
    EXPECT_EQ("<Top>\n\t<PrivilegeGroup GroupId=\"1\" GroupName=\"admin\" Desc=\"all rights\" />\n</Top>\n",
              print(groupNode));
    std::vector<PrivilegeGroup> groupsBack;
    EXPECT_TRUE(groups.parseDomainXmlNodeList(groupNode, groupsBack));
    ASSERT_EQ(1u, groupsBack.size());
    EXPECT_EQ(1, groupsBack[0].getGroupId());
    EXPECT_STREQ("admin", groupsBack[0].getGroupName());
    EXPECT_STREQ("all rights", groupsBack[0].getDesc());

    PrivilegeXml privileges;
    NodePtr privilegeNode =
        writtenNode<PrivilegeXml>(std::vector<Privilege>{privilege(2, {"view", "ptz"}), privilege(3, {})});
    EXPECT_EQ(
        "<Top>\n"
        "\t<Privilege GroupId=\"2\">\n"
        "\t\t<PrivilegeString String=\"view\" />\n"
        "\t\t<PrivilegeString String=\"ptz\" />\n"
        "\t</Privilege>\n"
        "\t<Privilege GroupId=\"3\" />\n"
        "</Top>\n",
        print(privilegeNode));
    std::vector<Privilege> privilegesBack;
    EXPECT_TRUE(privileges.parseDomainXmlNodeList(privilegeNode, privilegesBack));
    ASSERT_EQ(2u, privilegesBack.size());
    EXPECT_EQ(2, privilegesBack[0].getGroupId());
    EXPECT_EQ((std::vector<std::string>{"view", "ptz"}), privilegesBack[0].getPrivilegeStringList());
    EXPECT_TRUE(privilegesBack[1].getPrivilegeStringList().empty());

    EXPECT_EQ("<Top />\n", written<DeviceTypeXml>(std::vector<DeviceType>()));
}

TEST(PrivilegeAndDeviceType, MissingAttributesAreReportedAndReadingGoesOn)
{
    DeviceTypeXml types;
    std::vector<DeviceType> out = {deviceType(9, "kept")};
    testing::internal::CaptureStdout();
    EXPECT_TRUE(types.parseDomainXmlNodeList(
        parsed("<DeviceTypeList><DeviceType DeviceTypeName=\"nvr\" /><Other DeviceTypeId=\"12ab\" />"
               "<DeviceType DeviceTypeId=\"x1\" DeviceTypeName=\"0123456789abcdefg\" /></DeviceTypeList>"),
        out));
    EXPECT_EQ(
        "DeviceTypeXml::parseDomainXmlNode get DeviceTypeId failed \n"
        "DeviceTypeXml::parseDomainXmlNode get DeviceTypeName failed \n",
        testing::internal::GetCapturedStdout());
    ASSERT_EQ(4u, out.size());
    EXPECT_STREQ("kept", out[0].getDeviceTypeName());
    EXPECT_EQ(0, out[1].getDeviceTypeId());
    EXPECT_STREQ("nvr", out[1].getDeviceTypeName());
    EXPECT_EQ(12, out[2].getDeviceTypeId());
    EXPECT_EQ(0, out[3].getDeviceTypeId());
    EXPECT_STREQ("", out[3].getDeviceTypeName());  // too long for the field: left as it was

    PrivilegeGroupXml groups;
    std::vector<PrivilegeGroup> groupOut;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(groups.parseDomainXmlNodeList(parsed("<L><PrivilegeGroup GroupName=\"g\" /></L>"), groupOut));
    EXPECT_EQ(
        "PrivilegeGroupXml::parseDomainXmlNode get GroupId failed \n"
        "PrivilegeGroupXml::parseDomainXmlNode get Desc failed \n",
        testing::internal::GetCapturedStdout());
    ASSERT_EQ(1u, groupOut.size());
    EXPECT_STREQ("g", groupOut[0].getGroupName());
}

TEST(PrivilegeAndDeviceType, PrivilegeWithoutGroupStopsTheListSilently)
{
    PrivilegeXml privileges;
    std::vector<Privilege> out;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(privileges.parseDomainXmlNodeList(
        parsed("<PrivilegeList><Privilege GroupId=\"1\"><PrivilegeString String=\"a\" /><PrivilegeString />"
               "<Other String=\"b\" /></Privilege><Privilege GroupId=\"2\" /><Privilege />"
               "<Privilege GroupId=\"4\" /><Privilege GroupId=\"5\" /></PrivilegeList>"),
        out));
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    ASSERT_EQ(2u, out.size());
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), out[0].getPrivilegeStringList());
    EXPECT_EQ(2, out[1].getGroupId());

    // The element reader replaces the strings the record held.
    Privilege held = privilege(7, {"old"});
    EXPECT_TRUE(privileges.parseDomainXmlNode(parsed("<Privilege GroupId=\"8\" />"), held));
    EXPECT_EQ(8, held.getGroupId());
    EXPECT_TRUE(held.getPrivilegeStringList().empty());
}

TEST(PrivilegeAndDeviceType, EmptyNodesAndChildlessListsAreRefused)
{
    std::vector<DeviceType> types = {deviceType(1, "a")};
    std::vector<PrivilegeGroup> groups;
    std::vector<Privilege> privileges;
    DeviceTypeXml typeXml;
    PrivilegeGroupXml groupXml;
    PrivilegeXml privilegeXml;
    EXPECT_FALSE(typeXml.parseDomainXmlNodeList(parsed("<DeviceTypeList>text</DeviceTypeList>"), types));
    EXPECT_FALSE(groupXml.parseDomainXmlNodeList(parsed("<PrivilegeGroupList />"), groups));
    EXPECT_FALSE(privilegeXml.parseDomainXmlNodeList(NodePtr(), privileges));
    EXPECT_EQ(1u, types.size());
    EXPECT_TRUE(groups.empty());
    DeviceType type;
    EXPECT_FALSE(typeXml.parseDomainXmlNode(NodePtr(), type));
    EXPECT_TRUE(refusesEmptyNode<DeviceTypeXml>(types));
    EXPECT_TRUE(refusesEmptyNode<DeviceTypeXml>(type));
    EXPECT_TRUE(refusesEmptyNode<PrivilegeGroupXml>(groups));
    EXPECT_TRUE(refusesEmptyNode<PrivilegeXml>(privileges));
    EXPECT_TRUE(refusesEmptyNode<PrivilegeXml>(Privilege()));
}

}  // namespace
