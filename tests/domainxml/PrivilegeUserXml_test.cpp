#include "domainxml/DV_PrivilegeUserXml.h"
#include "domainxml/DV_RecordDirInfoXml.h"

#include "tests/domainxml/CompactXml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace compactxml;

namespace {

const char* const kMessagePrefix = "PrivilegeUserXml::parseDomainXmlNode get ";

std::string missing(const std::string& field)
{
    return kMessagePrefix + field + " failed \n";
}

DV_PrivilegeUser user(int id, const std::string& name, const std::string& password, int group, bool locked,
                      int lockTime, bool multiLogin, const std::string& desc)
{
    DV_PrivilegeUser u;
    u.setUserId(id);
    u.setUserName(name);
    u.setPassword(password);
    u.setGroupId(group);
    u.setLockFlag(locked);
    u.setLockTime(lockTime);
    u.setMultiLoginFlag(multiLogin);
    u.setDesc(desc);
    return u;
}

void expectSameUser(const DV_PrivilegeUser& a, const DV_PrivilegeUser& b)
{
    EXPECT_EQ(a.getUserId(), b.getUserId());
    EXPECT_EQ(a.getUserName(), b.getUserName());
    EXPECT_EQ(a.getPassword(), b.getPassword());
    EXPECT_EQ(a.getGroupId(), b.getGroupId());
    EXPECT_EQ(a.getLockFlag(), b.getLockFlag());
    EXPECT_EQ(a.getLockTime(), b.getLockTime());
    EXPECT_EQ(a.getMultiLoginFlag(), b.getMultiLoginFlag());
    EXPECT_EQ(a.getDesc(), b.getDesc());
}

// Parses one user element, returning what it printed.
std::string parseOne(const std::string& text, DV_PrivilegeUser& out)
{
    NodePtr node = parsed(text);
    DV_PrivilegeUserXml reader;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(reader.parseDomainXmlNode(node, out));
    return testing::internal::GetCapturedStdout();
}

const char* const kFullUser =
    "<U DV_UserId=\"7\" DV_UserName=\"n\" DV_Password=\"p\" DV_GroupI=\"2\" DV_LockFlag=\"false\" "
    "DV_LockTime=\"5\" DV_MultiLoginFlag=\"true\" DV_Desc=\"d\" />";

}  // namespace

TEST(PrivilegeUserXmlTest, WritesUsersInTableOrder)
{
    const std::vector<DV_PrivilegeUser> users = {
        user(1, "admin", "~enc~", 3, true, -1, false, ""),
        DV_PrivilegeUser(),
    };
    EXPECT_EQ(writeCompact<DV_PrivilegeUserXml>(users, "DV_PrivilegeUser"),
              "<DV_PrivilegeUser>"
              "<DV_PrivilegeUser DV_UserId=\"1\" DV_UserName=\"admin\" DV_Password=\"~enc~\" DV_GroupI=\"3\" "
              "DV_LockFlag=\"true\" DV_LockTime=\"4294967295\" DV_MultiLoginFlag=\"false\" DV_Desc=\"\" />"
              "<DV_PrivilegeUser DV_UserId=\"0\" DV_UserName=\"\" DV_Password=\"\" DV_GroupI=\"0\" "
              "DV_LockFlag=\"false\" DV_LockTime=\"0\" DV_MultiLoginFlag=\"true\" DV_Desc=\"\" />"
              "</DV_PrivilegeUser>");
    EXPECT_EQ(writeCompact<DV_PrivilegeUserXml>(std::vector<DV_PrivilegeUser>()), "<Top />");

    NodePtr empty;
    DV_PrivilegeUserXml writer;
    EXPECT_FALSE(writer.createDomainXmlNode(users, empty));
    EXPECT_FALSE(writer.createDomainXmlNode(std::vector<DV_PrivilegeUser>(), empty));
    EXPECT_FALSE(writer.createDomainXmlNode(users[0], empty));
}

TEST(PrivilegeUserXmlTest, WrittenListReadsBackUnchangedAndSilently)
{
    const std::vector<DV_PrivilegeUser> users = {
        user(1, "admin", "secret", 1, false, 0, true, "Administrator"),
        user(9, "guest & <co>", "\"quoted\"", 4, true, -1, false, "locked"),
    };
    NodePtr node = newNode("PrivilegeUserList");
    DV_PrivilegeUserXml xml;
    ASSERT_TRUE(xml.createDomainXmlNode(users, node));
    // Through the printed text, as the file holds it.
    NodePtr reread = parsed(compact(node));

    std::vector<DV_PrivilegeUser> read = {user(42, "already", "", 0, false, 0, true, "")};
    testing::internal::CaptureStdout();
    ASSERT_TRUE(xml.parseDomainXmlNodeList(reread, read));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].getUserName(), "already");
    expectSameUser(read[1], users[0]);
    expectSameUser(read[2], users[1]);
}

TEST(PrivilegeUserXmlTest, MissingAttributesPrintTheirLineAndStoreDefaults)
{
    struct Case {
        const char* label;
        std::string remove;
        std::string field;
    };
    const Case cases[] = {
        {"user id", "DV_UserId=\"7\" ", "UserId"},
        {"user name", "DV_UserName=\"n\" ", "UserName"},
        {"password", "DV_Password=\"p\" ", "Password"},
        {"group", "DV_GroupI=\"2\" ", "GroupId"},
        {"lock flag", "DV_LockFlag=\"false\" ", "LockFlag"},
        {"lock time", "DV_LockTime=\"5\" ", "LockTime"},
        {"multi-login flag", "DV_MultiLoginFlag=\"true\" ", "MultiLoginFlag"},
        {"description", "DV_Desc=\"d\" ", "Desc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::string text = kFullUser;
        text.erase(text.find(c.remove), c.remove.size());
        // Start from values that differ from every default.
        DV_PrivilegeUser u = user(99, "x", "y", 99, true, 99, true, "z");
        EXPECT_EQ(parseOne(text, u), missing(c.field));
        EXPECT_EQ(u.getUserId(), c.field == "UserId" ? 0 : 7);
        EXPECT_EQ(u.getUserName(), c.field == "UserName" ? "" : "n");
        EXPECT_EQ(u.getPassword(), c.field == "Password" ? "" : "p");
        EXPECT_EQ(u.getGroupId(), c.field == "GroupId" ? 0 : 2);
        EXPECT_FALSE(u.getLockFlag());
        EXPECT_EQ(u.getLockTime(), c.field == "LockTime" ? 0 : 5);
        // A missing flag reads false, not the record's default true.
        EXPECT_EQ(u.getMultiLoginFlag(), c.field != "MultiLoginFlag");
        EXPECT_EQ(u.getDesc(), c.field == "Desc" ? "" : "d");
    }

    DV_PrivilegeUser none;
    EXPECT_EQ(parseOne("<U Other=\"1\" />", none),
              missing("UserId") + missing("UserName") + missing("Password") + missing("GroupId") +
                  missing("LockFlag") + missing("LockTime") + missing("MultiLoginFlag") + missing("Desc"));
}

TEST(PrivilegeUserXmlTest, ValueRulesOfTheReader)
{
    DV_PrivilegeUser u;
    // "DV_GroupId" is not the group attribute.
    EXPECT_EQ(parseOne("<U DV_UserId=\"12abc\" DV_GroupId=\"5\" DV_LockFlag=\"TRUE\" DV_LockTime=\"4294967296\" "
                       "DV_MultiLoginFlag=\"yes\" DV_UserName=\"\" DV_Password=\"\" DV_Desc=\"\" />",
                       u),
              missing("GroupId"));
    EXPECT_EQ(u.getUserId(), 12);
    EXPECT_EQ(u.getGroupId(), 0);
    EXPECT_TRUE(u.getLockFlag());
    EXPECT_EQ(u.getLockTime(), 0);
    EXPECT_FALSE(u.getMultiLoginFlag());

    EXPECT_EQ(parseOne("<U DV_UserId=\"x\" DV_GroupI=\"-3\" DV_LockFlag=\"maybe\" DV_LockTime=\"4294967295\" "
                       "DV_MultiLoginFlag=\"False\" DV_UserName=\"a\" DV_Password=\"b\" DV_Desc=\"c\" />",
                       u),
              "");
    EXPECT_EQ(u.getUserId(), 0);
    EXPECT_EQ(u.getGroupId(), -3);
    EXPECT_FALSE(u.getLockFlag());
    EXPECT_EQ(static_cast<unsigned int>(u.getLockTime()), 4294967295u);
    EXPECT_FALSE(u.getMultiLoginFlag());
}

TEST(PrivilegeUserXmlTest, ListReaderNeedsChildElements)
{
    DV_PrivilegeUserXml reader;
    std::vector<DV_PrivilegeUser> users = {DV_PrivilegeUser()};
    NodePtr empty;
    EXPECT_FALSE(reader.parseDomainXmlNodeList(empty, users));
    EXPECT_FALSE(reader.parseDomainXmlNodeList(parsed("<PrivilegeUserList />"), users));
    EXPECT_FALSE(reader.parseDomainXmlNodeList(parsed("<PrivilegeUserList>only text</PrivilegeUserList>"), users));
    EXPECT_EQ(users.size(), 1u);

    DV_PrivilegeUser u;
    EXPECT_FALSE(reader.parseDomainXmlNode(empty, u));

    // Children of any name are read, one user each, in document order.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(reader.parseDomainXmlNodeList(
        parsed(std::string("<L>") + kFullUser + "<Other DV_UserId=\"8\" DV_UserName=\"o\" DV_Password=\"\" "
               "DV_GroupI=\"1\" DV_LockFlag=\"true\" DV_LockTime=\"0\" DV_MultiLoginFlag=\"false\" DV_Desc=\"\" /></L>"),
        users));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(users.size(), 3u);
    EXPECT_EQ(users[1].getUserId(), 7);
    EXPECT_EQ(users[2].getUserName(), "o");
}

TEST(RecordDirInfoXmlTest, WritesDirectoriesStatusBeforeThreshold)
{
    DV_RecordDirInfo dir;
    dir.setDiskType(2);
    dir.setDiskName("/hd1");
    dir.setGroupId(3);
    dir.setUsableSpace(100);
    dir.setFreeSpace(-5);
    dir.setAttribute(4);
    dir.setEnableFlag(true);
    dir.setAlarmThreshold(90);
    dir.setStatus(6);
    dir.setFileSystem(7);
    const std::string filled =
        "<DV_RecordDirInfo DV_DiskType=\"2\" DV_DiskName=\"/hd1\" DV_GroupId=\"3\" DV_UsableSpace=\"100\" "
        "DV_FreeSpace=\"-5\" DV_Attribute=\"4\" DV_EnableFlag=\"true\" DV_Status=\"6\" DV_AlarmThreshold=\"90\" "
        "DV_FileSystem=\"7\" />";
    const std::string defaults =
        "<DV_RecordDirInfo DV_DiskType=\"0\" DV_DiskName=\"\" DV_GroupId=\"1\" DV_UsableSpace=\"0\" "
        "DV_FreeSpace=\"0\" DV_Attribute=\"1\" DV_EnableFlag=\"false\" DV_Status=\"1\" DV_AlarmThreshold=\"0\" "
        "DV_FileSystem=\"0\" />";
    EXPECT_EQ(writeCompact<DV_RecordDirInfoXml>(std::vector<DV_RecordDirInfo>{dir, DV_RecordDirInfo(), dir}),
              "<Top>" + filled + defaults + filled + "</Top>");
    EXPECT_EQ(writeCompact<DV_RecordDirInfoXml>(std::vector<DV_RecordDirInfo>()), "<Top />");
    NodePtr empty;
    DV_RecordDirInfoXml writer;
    EXPECT_FALSE(writer.createDomainXmlNode(std::vector<DV_RecordDirInfo>(), empty));
}
