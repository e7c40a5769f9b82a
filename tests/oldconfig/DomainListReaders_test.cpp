#include "oldconfig/DeviceTypeConfig.h"
#include "oldconfig/PrivilegeConfig.h"
#include "oldconfig/PrivilegeGroupConfig.h"
#include "oldconfig/PrivilegeUserConfig.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/oldconfig/OldXmlFixture.h"

namespace {

const char kDir[] = "/hd1/program/config/";

// Reads the file at path with a reader of type Reader and returns the
// result, the records and what was printed.
template <class Reader, class Record>
int readList(const std::string& path, int (Reader::*op)(std::vector<Record>&), std::vector<Record>& list,
             std::string& out)
{
    Reader reader;
    reader.setPath(path);
    testing::internal::CaptureStdout();
    const int result = (reader.*op)(list);
    out = testing::internal::GetCapturedStdout();
    return result;
}

TEST(DomainListReaders, ResultCodesOfTheFamily)
{
    OldXmlDir dir;
    const std::string path = std::string(kDir) + "List.xml";
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
        int result;
        const char* message;
    } cases[] = {
        {"missing file", nullptr, -301, "DomainXmlTool::open failed /hd1/program/config/List.xml\n"},
        {"empty file", "", -301, "DomainXmlTool::open failed /hd1/program/config/List.xml\n"},
        {"not well-formed", "<Root><DeviceTypeList>", -301, "DomainXmlTool::open failed 2"},
        {"no list node", "<Root><Other/></Root>", -309, ""},
        {"list node deeper", "<Root><A><DeviceTypeList><X/></DeviceTypeList></A></Root>", -309, ""},
        {"empty list node", "<Root><DeviceTypeList/></Root>", -233, ""},
    };
    for (const Case& c : cases) {
        std::remove(dir.dir().under(path).c_str());
        if (c.text != nullptr) {
            dir.write(path, c.text);
        }
        std::vector<DeviceType> list;
        std::string out;
        EXPECT_EQ(readList(path, &DeviceTypeConfig::getDeviceTypeList, list, out), c.result) << c.name;
        EXPECT_EQ(out.rfind(c.message, 0), 0u) << c.name << ": " << out;
        EXPECT_TRUE(list.empty()) << c.name;
    }
    // The other three follow the same road.
    dir.write(path, "<Root><DeviceTypeList><X/></DeviceTypeList></Root>");
    std::vector<Privilege> privileges;
    std::vector<PrivilegeGroup> groups;
    std::vector<DV_PrivilegeUser> users;
    std::string out;
    EXPECT_EQ(readList(path, &PrivilegeConfig::getPrivilegeList, privileges, out), -309);
    EXPECT_EQ(readList(path, &PrivilegeGroupConfig::getPrivilegeGroupList, groups, out), -309);
    EXPECT_EQ(readList(path, &PrivilegeUserConfig::getPrivilegeUserList, users, out), -309);
    EXPECT_EQ(readList(std::string(kDir) + "none.xml", &PrivilegeUserConfig::getPrivilegeUserList, users, out), -301);
}

TEST(DomainListReaders, DeviceTypesReadFromTheFirstListWhateverTheEntryNames)
{
    OldXmlDir dir;
    const std::string path = std::string(kDir) + "DeviceType.xml";
    const std::string text =
        "<AnyRoot><DeviceTypeList><DeviceType DeviceTypeId=\"1\" DeviceTypeName=\"IPC\"/>"
        "<Other DeviceTypeId=\"2\"/></DeviceTypeList>"
        "<DeviceTypeList><DeviceType DeviceTypeId=\"9\"/></DeviceTypeList></AnyRoot>";
    dir.write(path, text);
    std::vector<DeviceType> list;
    std::string out;
    ASSERT_EQ(readList(path, &DeviceTypeConfig::getDeviceTypeList, list, out), 0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].getDeviceTypeId(), 1);
    EXPECT_STREQ(list[0].getDeviceTypeName(), "IPC");
    EXPECT_EQ(list[1].getDeviceTypeId(), 2);
    EXPECT_STREQ(list[1].getDeviceTypeName(), "");
    EXPECT_NE(out.find("DeviceTypeXml::parseDomainXmlNode get DeviceTypeName failed "), std::string::npos) << out;
    EXPECT_EQ(dir.read(path), text);  // never written
}

TEST(DomainListReaders, PrivilegeEntryWithoutGroupIdFailsTheList)
{
    OldXmlDir dir;
    const std::string path = std::string(kDir) + "Privilege.xml";
    dir.write(path, "<PrivilegeConfig><PrivilegeList>"
                    "<Privilege GroupId=\"1\"><S String=\"LiveView\"/><S Other=\"x\"/><T String=\"PTZ\"/></Privilege>"
                    "<Privilege GroupId=\"2\"><S/></Privilege>"
                    "<Privilege><S String=\"never\"/></Privilege>"
                    "<Privilege GroupId=\"4\"/>"
                    "</PrivilegeList></PrivilegeConfig>");
    std::vector<Privilege> list;
    std::string out;
    EXPECT_EQ(readList(path, &PrivilegeConfig::getPrivilegeList, list, out), -233);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].getGroupId(), 1);
    EXPECT_EQ(list[0].getPrivilegeStringList(), (std::vector<std::string>{"LiveView", "PTZ"}));
    EXPECT_EQ(list[1].getGroupId(), 2);
    EXPECT_TRUE(list[1].getPrivilegeStringList().empty());
}

TEST(DomainListReaders, GroupsAndUsers)
{
    OldXmlDir dir;
    const std::string groupPath = std::string(kDir) + "PrivilegeGroup.xml";
    dir.write(groupPath, "<R><PrivilegeGroupList><PrivilegeGroup GroupId=\"1\" GroupName=\"Admins\" Desc=\"all\"/>"
                         "<PrivilegeGroup GroupId=\"2\"/></PrivilegeGroupList></R>");
    std::vector<PrivilegeGroup> groups;
    std::string out;
    ASSERT_EQ(readList(groupPath, &PrivilegeGroupConfig::getPrivilegeGroupList, groups, out), 0);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_STREQ(groups[0].getGroupName(), "Admins");
    EXPECT_STREQ(groups[0].getDesc(), "all");
    EXPECT_EQ(groups[1].getGroupId(), 2);
    EXPECT_NE(out.find("PrivilegeGroupXml::parseDomainXmlNode get GroupName failed "), std::string::npos) << out;

    const std::string userPath = std::string(kDir) + "PrivilegeUser.xml";
    dir.write(userPath, "<R><PrivilegeUserList>"
                        "<DV_PrivilegeUser DV_UserId=\"1\" DV_UserName=\"admin\" DV_Password=\"~stored~\" "
                        "DV_GroupI=\"3\" DV_LockFlag=\"TRUE\" DV_LockTime=\"4294967297\" DV_MultiLoginFlag=\"yes\" "
                        "DV_Desc=\"d\"/>"
                        "</PrivilegeUserList></R>");
    std::vector<DV_PrivilegeUser> users;
    ASSERT_EQ(readList(userPath, &PrivilegeUserConfig::getPrivilegeUserList, users, out), 0);
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0].getUserId(), 1);
    EXPECT_EQ(users[0].getUserName(), "admin");
    EXPECT_EQ(users[0].getPassword(), "~stored~");
    EXPECT_EQ(users[0].getGroupId(), 3);
    EXPECT_TRUE(users[0].getLockFlag());
    EXPECT_EQ(users[0].getLockTime(), 1);
    EXPECT_FALSE(users[0].getMultiLoginFlag());
    EXPECT_EQ(users[0].getDesc(), "d");
    EXPECT_EQ(out, "");
}

TEST(DomainListReaders, DefaultPathsAndSetPath)
{
    OldXmlDir dir;
    dir.write("/hd1/program/config/DeviceType.xml",
              "<R><DeviceTypeList><DeviceType DeviceTypeId=\"7\" DeviceTypeName=\"NVR\"/></DeviceTypeList></R>");
    dir.write("/hd1/program/config/Privilege.xml", "<R><PrivilegeList><P GroupId=\"1\"/></PrivilegeList></R>");
    dir.write("/hd1/program/config/PrivilegeGroup.xml",
              "<R><PrivilegeGroupList><G GroupId=\"1\"/></PrivilegeGroupList></R>");
    dir.write("/hd1/program/config/PrivilegeUser.xml",
              "<R><PrivilegeUserList><U DV_UserId=\"1\"/></PrivilegeUserList></R>");
    testing::internal::CaptureStdout();
    std::vector<DeviceType> types;
    std::vector<Privilege> privileges;
    std::vector<PrivilegeGroup> groups;
    std::vector<DV_PrivilegeUser> users;
    EXPECT_EQ(DeviceTypeConfig().getDeviceTypeList(types), 0);
    EXPECT_EQ(PrivilegeConfig().getPrivilegeList(privileges), 0);
    EXPECT_EQ(PrivilegeGroupConfig().getPrivilegeGroupList(groups), 0);
    EXPECT_EQ(PrivilegeUserConfig().getPrivilegeUserList(users), 0);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types[0].getDeviceTypeId(), 7);
    EXPECT_EQ(privileges.size(), 1u);
    EXPECT_EQ(groups.size(), 1u);
    EXPECT_EQ(users.size(), 1u);

    // After setPath the default file is not read.
    DeviceTypeConfig other;
    other.setPath("/hd1/program/config/Elsewhere.xml");
    testing::internal::CaptureStdout();
    EXPECT_EQ(other.getDeviceTypeList(types), -301);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(types.size(), 1u);
}

}  // namespace
