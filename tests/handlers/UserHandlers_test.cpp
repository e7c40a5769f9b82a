// The user, user group and privilege handlers through confextract, and the
// rule that no handler prints a credential or its encoding.

#include "tests/handlers/HandlerRun.h"

#include "technic/EncodedString.h"
#include "technic/StringEncoder.h"

#include <gtest/gtest.h>

using namespace handlerrun;

namespace {

const char kUserTable[] =
    "CREATE TABLE privilege_user (id INTEGER PRIMARY KEY, user_name TEXT, password TEXT, group_id INTEGER,"
    " lock_flag INTEGER, multi_login_flag INTEGER, \"desc\" TEXT);";

struct User {
    int id;
    std::string name;
    std::string password;
};

std::string attribute(const SafePointer<DomainXmlNode>& node, const char* name)
{
    std::string value;
    EXPECT_TRUE(node->getProperty(name, value)) << name;
    return value;
}

std::string plain(const std::string& stored)
{
    std::string out;
    EXPECT_EQ(decodeString(stored, out), 1);
    EXPECT_NE(out, stored) << "not encoded: " << stored;
    return out;
}

TEST(UserHandlerTest, DatabaseUsersWrittenEncoded)
{
    StringEncoder encoder;
    // Stored plain and stored encoded; a password longer than the old
    // record's 20 characters is carried over whole.
    const std::string longPassword = "a-password-of-25-letters!";
    const User users[] = {{1, "admin", "admin-pass"}, {2, "guard", longPassword}, {3, "viewer", ""}};
    HandlerRun run;
    run.database(std::string(kUserTable) +
                 "INSERT INTO privilege_user VALUES (1, 'admin', '" + encoder.encode("admin-pass") +
                 "', 1, 0, 1, 'built-in');"
                 "INSERT INTO privilege_user VALUES (2, '" + encoder.encode("guard") + "', '" +
                 encoder.encode(longPassword.c_str()) + "', 2, 300, 0, NULL);"
                 "INSERT INTO privilege_user VALUES (3, 'viewer', '', 3, 0, 1, '');");
    EXPECT_EQ(run.run({{"privilege_user", "2"}}), handled(kDatabase, "privilege_user", 0) + kFinish);
    const SafePointer<DomainXmlNode> list = run.parsed(kUserFile, "DV_PrivilegeUserList");
    ASSERT_FALSE(list.isNull());
    std::vector<SafePointer<DomainXmlNode> > entries;
    list->getChildNodeList("DV_PrivilegeUser", entries);
    ASSERT_EQ(entries.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(users[i].name);
        EXPECT_EQ(attribute(entries[i], "DV_UserId"), std::to_string(users[i].id));
        EXPECT_EQ(plain(attribute(entries[i], "DV_UserName")), users[i].name);
        EXPECT_EQ(plain(attribute(entries[i], "DV_Password")), users[i].password);
    }
    EXPECT_EQ(attribute(entries[1], "DV_LockFlag"), "true");
    EXPECT_EQ(attribute(entries[1], "DV_LockTime"), "300");
    EXPECT_EQ(attribute(entries[1], "DV_MultiLoginFlag"), "false");
    EXPECT_EQ(attribute(entries[1], "DV_GroupI"), "2");
    EXPECT_EQ(attribute(entries[0], "DV_Desc"), "built-in");
    EXPECT_EQ(attribute(entries[2], "DV_Desc"), "");
}

// A password whose encoded form does not fit the encoder: the line names the
// user by its id, and the whole list fails rather than losing that user (the
// old table is kept for a later run).
TEST(UserHandlerTest, PasswordTooLongToEncodeFailsTheList)
{
    const std::string tooLong(800, 'x');
    HandlerRun run;
    run.database(std::string(kUserTable) + "INSERT INTO privilege_user VALUES (1, 'admin', '" + tooLong +
                 "', 1, 0, 1, 'a');"
                 "INSERT INTO privilege_user VALUES (2, 'guard', 'guard-pass', 2, 0, 1, 'b');");
    EXPECT_EQ(run.run({{"privilege_user", "2"}}),
              "the out encode buffer is not long enough!\n"
              "PrivilegeUserHandler::configuerHandler:password of user 1 too long, not migrated \n" +
                  handled(kDatabase, "privilege_user", -1) + kFinish);
    EXPECT_EQ(run.node(kUserFile, "DV_PrivilegeUserList"), "");
}

TEST(UserHandlerTest, FileUsersAsStoredAndTheLaterItemWins)
{
    HandlerRun run;
    run.database(std::string(kUserTable) + "INSERT INTO privilege_user VALUES (1, 'dbuser', 'x', 1, 0, 1, 'db');");
    run.write(programConfig("PrivilegeUser.xml"),
              "<PrivilegeUserConfig>\n\t<PrivilegeUserList>\n"
              "\t\t<DV_PrivilegeUser DV_UserId=\"7\" DV_UserName=\"plainname\" DV_Password=\"plainpass\""
              " DV_GroupI=\"1\" DV_LockFlag=\"false\" DV_LockTime=\"0\" DV_MultiLoginFlag=\"true\" DV_Desc=\"file\" />\n"
              "\t</PrivilegeUserList>\n</PrivilegeUserConfig>\n");
    EXPECT_EQ(run.run({{"privilege_user", "2"}, {"PrivilegeUser.xml", "3"}}),
              handled(kDatabase, "privilege_user", 0) +
                  handled(programConfig("PrivilegeUser.xml"), "PrivilegeUser.xml", 0) + kFinish);
    EXPECT_EQ(run.node(kUserFile, "DV_PrivilegeUserList"),
              "<DV_PrivilegeUserList>\n\t<DV_PrivilegeUser DV_UserId=\"7\" DV_UserName=\"plainname\""
              " DV_Password=\"plainpass\" DV_GroupI=\"1\" DV_LockFlag=\"false\" DV_LockTime=\"0\""
              " DV_MultiLoginFlag=\"true\" DV_Desc=\"file\" />\n</DV_PrivilegeUserList>\n");
}

TEST(UserHandlerTest, NothingToMigrate)
{
    HandlerRun run;
    run.database(kUserTable);
    run.write(programConfig("PrivilegeUser.xml"),
              "<PrivilegeUserConfig>\n\t<PrivilegeUserList />\n</PrivilegeUserConfig>\n");
    EXPECT_EQ(run.run({{"privilege_user", "2"}, {"PrivilegeUser.xml", "3"}}),
              handled(kDatabase, "privilege_user", -1) +
                  handled(programConfig("PrivilegeUser.xml"), "PrivilegeUser.xml", -1) + kFinish);
    EXPECT_EQ(run.node(kUserFile, "DV_PrivilegeUserList"), "");
}

const char kGroupTables[] =
    "CREATE TABLE privilege_group (group_id INTEGER PRIMARY KEY, group_name TEXT, \"desc\" TEXT);"
    "INSERT INTO privilege_group VALUES (1, 'Administrators', 'all');"
    "INSERT INTO privilege_group VALUES (2, 'Operators', '~dev-encoded-value~:kky5Gfk=');"
    "INSERT INTO privilege_group VALUES (3, 'Viewers', 'live');"
    "CREATE TABLE privilege (group_id INTEGER, module_id TEXT);"
    "INSERT INTO privilege VALUES (3, 'LiveView');"
    "INSERT INTO privilege VALUES (1, 'LiveView');"
    "INSERT INTO privilege VALUES (9, 'Orphan');"
    "INSERT INTO privilege VALUES (1, 'UserManage');";

TEST(GroupHandlerTest, GroupsAndPrivilegesFromTheDatabase)
{
    HandlerRun run;
    run.database(kGroupTables);
    EXPECT_EQ(run.run({{"privilege_group", "2"}, {"privilege", "2"}}),
              handled(kDatabase, "privilege_group", 0) + handled(kDatabase, "privilege", 0) + kFinish);
    // Texts as stored, nothing decoded.
    EXPECT_EQ(run.node(kUserFile, "PrivilegeGroupList"),
              "<PrivilegeGroupList>\n\t<PrivilegeGroup GroupId=\"1\" GroupName=\"Administrators\" Desc=\"all\" />\n"
              "\t<PrivilegeGroup GroupId=\"2\" GroupName=\"Operators\" Desc=\"~dev-encoded-value~:kky5Gfk=\" />\n"
              "\t<PrivilegeGroup GroupId=\"3\" GroupName=\"Viewers\" Desc=\"live\" />\n</PrivilegeGroupList>\n");
    // Group 2 has no rights; the orphan row is not read.
    EXPECT_EQ(run.node(kUserFile, "PrivilegeList"),
              "<PrivilegeList>\n\t<Privilege GroupId=\"1\">\n\t\t<PrivilegeString String=\"LiveView\" />\n"
              "\t\t<PrivilegeString String=\"UserManage\" />\n\t</Privilege>\n\t<Privilege GroupId=\"3\">\n"
              "\t\t<PrivilegeString String=\"LiveView\" />\n\t</Privilege>\n</PrivilegeList>\n");
}

TEST(GroupHandlerTest, FilesAfterTheDatabaseReplaceItsNodes)
{
    HandlerRun run;
    run.database(kGroupTables);
    run.write(programConfig("PrivilegeGroup.xml"),
              "<PrivilegeGroupConfig>\n\t<PrivilegeGroupList>\n"
              "\t\t<PrivilegeGroup GroupId=\"5\" GroupName=\"Guests\" Desc=\"none\" />\n"
              "\t</PrivilegeGroupList>\n</PrivilegeGroupConfig>\n");
    run.write(programConfig("Privilege.xml"),
              "<PrivilegeConfig>\n\t<PrivilegeList>\n\t\t<Privilege GroupId=\"5\">\n"
              "\t\t\t<PrivilegeString String=\"LiveView\" />\n\t\t\t<PrivilegeString Other=\"x\" />\n"
              "\t\t</Privilege>\n\t</PrivilegeList>\n</PrivilegeConfig>\n");
    EXPECT_EQ(run.run({{"privilege_group", "2"},
                       {"privilege", "2"},
                       {"PrivilegeGroup.xml", "3"},
                       {"Privilege.xml", "3"}}),
              handled(kDatabase, "privilege_group", 0) + handled(kDatabase, "privilege", 0) +
                  handled(programConfig("PrivilegeGroup.xml"), "PrivilegeGroup.xml", 0) +
                  handled(programConfig("Privilege.xml"), "Privilege.xml", 0) + kFinish);
    EXPECT_EQ(run.node(kUserFile, "PrivilegeGroupList"),
              "<PrivilegeGroupList>\n\t<PrivilegeGroup GroupId=\"5\" GroupName=\"Guests\" Desc=\"none\" />\n"
              "</PrivilegeGroupList>\n");
    EXPECT_EQ(run.node(kUserFile, "PrivilegeList"),
              "<PrivilegeList>\n\t<Privilege GroupId=\"5\">\n\t\t<PrivilegeString String=\"LiveView\" />\n"
              "\t</Privilege>\n</PrivilegeList>\n");
}

TEST(GroupHandlerTest, EmptyGroupTableFailsBoth)
{
    HandlerRun run;
    run.database(
        "CREATE TABLE privilege_group (group_id INTEGER PRIMARY KEY, group_name TEXT, \"desc\" TEXT);"
        "CREATE TABLE privilege (group_id INTEGER, module_id TEXT);"
        "INSERT INTO privilege VALUES (1, 'LiveView');");
    EXPECT_EQ(run.run({{"privilege_group", "2"}, {"privilege", "2"}}),
              handled(kDatabase, "privilege_group", -1) + handled(kDatabase, "privilege", -1) + kFinish);
}

// Every credential of the DDNS, PPPoE, user, Wi-Fi, SMTP and snapshot-disk
// fixtures, plain and encoded: none of them may reach standard output, also
// not through the lines of values that are not migrated (too long, damaged).
TEST(CredentialOutputTest, NoSecretIsPrinted)
{
    StringEncoder encoder;
    const std::string smtpPassword = "smtp-table-password-" + std::string(109, 'q');
    const std::string smtpFileUser = "smtp-file-user";
    const std::string wholeUser = encoder.encode(smtpFileUser.c_str());
    // The stored user name lost the end of its last base64 group.
    const std::string damagedUser = wholeUser.substr(0, wholeUser.size() - 2);
    const std::string diskName = "snapshot-disk-secret-" + std::string(492, 'd');
    const std::vector<std::string> secrets = {"ddns-account", "ddns-pw", "pppoe-user", "pppoe-pw",
                                              "user-name", "user-password-long-enough!", "wifi-network",
                                              "wifi-passphrase", smtpPassword, smtpFileUser, diskName};
    HandlerRun run;
    run.database(
        "CREATE TABLE ddns_param (device_id TEXT, ddns_enable_flag INTEGER, ddns_provider_id INTEGER,"
        " ddns_domainname TEXT, ddns_accounts TEXT, ddns_password TEXT);"
        "INSERT INTO ddns_param VALUES ('DV3120A2311000427', 1, 2, 'cam.example.org', '" +
        encoder.encode("ddns-account") + "', 'ddns-pw');"
        "CREATE TABLE pppoe_param (device_id TEXT, pppoe_enable_flag INTEGER, pppoe_username TEXT,"
        " pppoe_password TEXT);"
        "INSERT INTO pppoe_param VALUES ('DV3120A2311000427', 1, 'pppoe-user', '" +
        encoder.encode("pppoe-pw") + "');" + kUserTable +
        "INSERT INTO privilege_user VALUES (1, 'user-name', 'user-password-long-enough!', 1, 0, 1, 'd');"
        "CREATE TABLE smtp_param (device_id TEXT, smtp_username TEXT, smtp_password TEXT);"
        "INSERT INTO smtp_param VALUES ('DV3120A2311000427', 'mailer', '" + encoder.encode(smtpPassword.c_str()) +
        "');");
    run.write(configFile("SMTPParamConfig.xml"),
              oldFile("SMTPParamConfig", "<Configure name=\"SMTPParam\" SMTPUserName=\"" + damagedUser +
                                             "\" SMTPPassword=\"smtp-pw\" />\n"));
    run.write(configFile("snapshotDirConfig.xml"),
              oldFile("snapshotDirConfig", "<Configure name=\"SnapshotDir\"><ConfigItem diskName=\"" +
                                               encoder.encode(diskName.c_str()) + "\" /></Configure>\n"));
    run.write(configFile("DDNSParamConfig.xml"),
              oldFile("DDNSParamConfig",
                      "<Configure name=\"DDNSParam\" DDNSEnableFlag=\"true\" DDNSProviderId=\"2\""
                      " DDNSAccounts=\"ddns-account\" DDNSDomainName=\"x\" DDNSPassword=\"ddns-pw\""
                      " DDNSNetwordCardName=\"eth0\" />\n"));
    run.write(configFile("WifiParamConfig.xml"),
              oldFile("WifiParamConfig", "<Configure name=\"WifiParam\" EnableFlag=\"true\" SSID=\"" +
                                             encoder.encode("wifi-network") + "\" Password=\"" +
                                             encoder.encode("wifi-passphrase") + "\" />\n"));
    std::vector<harness::NodeEntry> entries = nodeEntries();
    entries.push_back({"DV_WifiParam", "DV_WifiParamList", kNetworkFile});
    entries.push_back({"DV_SMTPParam", "DV_SMTPParam", kNetworkFile});
    entries.push_back({"RecordDirInfoSnapshot", "RecordDirInfoSnapshotList", kNetworkFile});
    const std::string out = run.run({{"ddns_param", "2"},
                                     {"DDNSParamConfig.xml", "1"},
                                     {"ddns_param", "2"},
                                     {"pppoe_param", "2"},
                                     {"privilege_user", "2"},
                                     {"WifiParamConfig.xml", "1"},
                                     {"smtp_param", "2"},
                                     {"SMTPParamConfig.xml", "1"},
                                     {"snapshotDirConfig.xml", "1"}},
                                    entries);
    // The lines of the values that are not migrated are there.
    for (const char* line : {"SMTPParamHandler::configuerHandler:password of DV3120A2311000427 too long",
                             "SMTPParamConfigHandler::configuerHandler:user name of ",
                             "snapshotDirConfigHandler::configuerHandler:disk name of entry 1 too long"}) {
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    }
    EXPECT_EQ(out.find(damagedUser.substr(20)), std::string::npos);
    EXPECT_NE(out.find(handled(configFile("WifiParamConfig.xml"), "WifiParamConfig.xml", 0)), std::string::npos)
        << out;
    EXPECT_NE(out.find("DDNSParamHandler::configuerHandler:"), std::string::npos) << out;
    for (const std::string& secret : secrets) {
        EXPECT_EQ(out.find(secret), std::string::npos) << secret;
        EXPECT_EQ(out.find(encoder.encode(secret.c_str())), std::string::npos) << secret;
    }
    // No encoded text at all: its marker does not occur.
    EXPECT_EQ(out.find(encoder.encode("x").substr(0, 20)), std::string::npos);
}

}  // namespace
