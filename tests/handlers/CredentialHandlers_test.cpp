// Stored credentials and disk names through confextract: carried whole, or
// their item fails with a line that names only the item and the record, and
// no node is written. Every handler that writes such a value: DDNS, PPPoE,
// SMTP (table and file), Wi-Fi, record and snapshot directories, users.

#include "tests/handlers/SecondHandlerNodes.h"

#include "technic/EncodedString.h"
#include "technic/StringEncoder.h"

#include <gtest/gtest.h>

#include <set>

using namespace handlerrun;

namespace {

std::string encoded(const std::string& text)
{
    return StringEncoder().encode(text.c_str());
}

// The marker followed by text that is not base64.
std::string notBase64()
{
    return encoded("x").substr(0, 20) + "!!!!";
}

// An encoded value whose base64 text lost the end of its last group.
std::string lostLastGroup(const std::string& plain)
{
    const std::string whole = encoded(plain);
    return whole.substr(0, whole.size() - 2);
}

std::string decoded(const std::string& stored)
{
    std::string plain;
    EXPECT_EQ(decodeString(stored, plain), 1);
    return plain;
}

// Both node tables; a domain name in both is taken once.
std::vector<harness::NodeEntry> allEntries()
{
    std::vector<harness::NodeEntry> entries = nodeEntries();
    std::set<std::string> names;
    for (const harness::NodeEntry& entry : entries) {
        names.insert(entry.domainName);
    }
    for (const harness::NodeEntry& entry : secondEntries()) {
        if (names.insert(entry.domainName).second) {
            entries.push_back(entry);
        }
    }
    return entries;
}

const char kDDNSTable[] =
    "CREATE TABLE ddns_param (device_id TEXT, ddns_enable_flag INTEGER, ddns_provider_id INTEGER,"
    " ddns_domainname TEXT, ddns_accounts TEXT, ddns_password TEXT);";
const char kPPPoETable[] =
    "CREATE TABLE pppoe_param (device_id TEXT, pppoe_enable_flag INTEGER, pppoe_username TEXT, pppoe_password TEXT);";
const char kSMTPTable[] =
    "CREATE TABLE smtp_param (device_id TEXT, smtp_enable_flag INTEGER, user_default_smtp_server_flag INTEGER,"
    " smtp_server_address TEXT, smtp_server_port INTEGER, smtp_username TEXT, smtp_password TEXT,"
    " sender_email_address TEXT, recipient_email_address_list TEXT, mail_language INTEGER,"
    " attachment_image_quality INTEGER);";
const char kUserTable[] =
    "CREATE TABLE privilege_user (id INTEGER PRIMARY KEY, user_name TEXT, password TEXT, group_id INTEGER,"
    " lock_flag INTEGER, multi_login_flag INTEGER, \"desc\" TEXT);";

std::string ddnsRow(const std::string& account, const std::string& password)
{
    return std::string(kDDNSTable) + "INSERT INTO ddns_param VALUES ('" + kDeviceId + "', 1, 2, 'cam.example.org', '" +
           account + "', '" + password + "');";
}

std::string pppoeRow(const std::string& user, const std::string& password)
{
    return std::string(kPPPoETable) + "INSERT INTO pppoe_param VALUES ('" + kDeviceId + "', 1, '" + user + "', '" +
           password + "');";
}

std::string smtpRow(const std::string& user, const std::string& password)
{
    return std::string(kSMTPTable) + "INSERT INTO smtp_param VALUES ('" + kDeviceId +
           "', 1, 0, 'smtp.example.com', 25, '" + user + "', '" + password + "', 'cam@example.com', 'a@example.com',"
           " 1, 2);";
}

std::string smtpFile(const std::string& user, const std::string& password)
{
    return oldFile("SMTPParamConfig", "\t<Configure name=\"SMTPParam\" SMTPEnableFlag=\"true\" SMTPUserName=\"" + user +
                                          "\" SMTPPassword=\"" + password + "\" />\n");
}

std::string wifiFile(const std::string& secondSSID, const std::string& secondPassword)
{
    return oldFile("WifiParamConfig", "\t<Configure name=\"WifiParam\" SSID=\"" + encoded("office") + "\" Password=\"" +
                                          encoded("office-pass") + "\" />\n\t<Configure name=\"WifiParam\" SSID=\"" +
                                          secondSSID + "\" Password=\"" + secondPassword + "\" />\n");
}

std::string dirFile(const std::string& node, const std::string& firstName)
{
    return oldFile(node, "\t<Configure name=\"" + node + "\">\n\t\t<ConfigItem type=\"1\" diskName=\"" + firstName +
                             "\" />\n\t\t<ConfigItem type=\"1\" diskName=\"/hd2\" />\n\t</Configure>\n");
}

std::string usersRows(const std::string& firstName, const std::string& firstPassword)
{
    return std::string(kUserTable) + "INSERT INTO privilege_user VALUES (1, '" + firstName + "', '" + firstPassword +
           "', 1, 0, 1, 'a');INSERT INTO privilege_user VALUES (2, 'guard', '" + encoded("guard-pass") +
           "', 2, 0, 1, 'b');";
}

// One item with one value that cannot be carried whole.
struct Failing {
    const char* what;
    const char* item;
    const char* mode;
    std::string sql;       // the old database, when not empty
    std::string filePath;  // the old file, when not empty
    std::string fileText;
    std::string lines;  // what the handler prints before the run loop's line
    std::string nodeFile;
    std::string nodeName;
    std::string secret;  // a part of the value that must not be printed
};

void expectFailing(const Failing& c)
{
    SCOPED_TRACE(c.what);
    HandlerRun run;
    if (!c.sql.empty()) {
        run.database(c.sql);
    }
    if (!c.filePath.empty()) {
        run.write(c.filePath, c.fileText);
    }
    const std::string oldPath = c.filePath.empty() ? std::string(kDatabase) : c.filePath;
    const std::string out = run.run({{c.item, c.mode}}, allEntries());
    EXPECT_EQ(out, c.lines + handled(oldPath, c.item, -1) + kFinish);
    EXPECT_EQ(run.node(c.nodeFile, c.nodeName), "");
    if (!c.secret.empty()) {
        EXPECT_EQ(out.find(c.secret), std::string::npos) << out;
    }
}

const std::string kLong33(33, 'u');

TEST(CredentialHandlerTest, DatabaseAccountsNotCarriedWholeFailTheirItem)
{
    const std::string device = kDeviceId;
    const Failing cases[] = {
        {"DDNS password not base64", "ddns_param", "2", ddnsRow("account", notBase64()), "", "",
         "DDNSParamHandler::configuerHandler:password of " + device + " not decodable, not migrated \n", kNetworkFile,
         "DDNSParamV2", "!!!!"},
        {"DDNS account of 33 characters", "ddns_param", "2", ddnsRow(encoded(kLong33), "pw"), "", "",
         "DDNSParamHandler::configuerHandler:account of " + device + " too long, not migrated \n", kNetworkFile,
         "DDNSParamV2", kLong33},
        {"DDNS account that lost its last group", "ddns_param", "2", ddnsRow(lostLastGroup("ddns-account"), "pw"), "",
         "", "DDNSParamHandler::configuerHandler:account of " + device + " not decodable, not migrated \n",
         kNetworkFile, "DDNSParamV2", lostLastGroup("ddns-account").substr(20)},
        {"PPPoE user name of 33 characters", "pppoe_param", "2", pppoeRow(kLong33, encoded("pw")), "", "",
         "PPPoEHandler::configuerHandler:user name of " + device + " too long, not migrated \n", kNetworkFile,
         "PPPoEParam", kLong33},
        {"PPPoE password that lost its last group", "pppoe_param", "2", pppoeRow("user", lostLastGroup("pppoe-secret")),
         "", "", "PPPoEHandler::configuerHandler:password of " + device + " not decodable, not migrated \n",
         kNetworkFile, "PPPoEParam", lostLastGroup("pppoe-secret").substr(20)},
        {"SMTP password of 129 characters", "smtp_param", "2", smtpRow("mailer", encoded(std::string(129, 'p'))), "",
         "", "SMTPParamHandler::configuerHandler:password of " + device + " too long, not migrated \n", kNetworkFile,
         "DV_SMTPParam", std::string(129, 'p')},
        {"SMTP user name not base64", "smtp_param", "2", smtpRow(notBase64(), encoded("pw")), "", "",
         "SMTPParamHandler::configuerHandler:user name of " + device + " not decodable, not migrated \n",
         kNetworkFile, "DV_SMTPParam", "!!!!"},
    };
    for (const Failing& c : cases) {
        expectFailing(c);
    }
}

TEST(CredentialHandlerTest, FileAccountsAndDiskNamesNotCarriedWholeFailTheirItem)
{
    const std::string smtpPath = configFile("SMTPParamConfig.xml");
    const std::string wifiPath = configFile("WifiParamConfig.xml");
    const std::string wifiLine = "WifiParamConfigHandler::configuerHandler p_strFileName:" + wifiPath + " \n";
    const std::string snapshotPath = configFile("snapshotDirConfig.xml");
    const std::string recordPath = configFile("recordDirConfig.xml");
    const Failing cases[] = {
        {"SMTP file password of 129 characters", "SMTPParamConfig.xml", "1", "", smtpPath,
         smtpFile("mailer", encoded(std::string(129, 'p'))),
         "SMTPParamConfigHandler::configuerHandler:password of " + smtpPath + " too long, not migrated \n",
         kNetworkFile, "DV_SMTPParam", std::string(129, 'p')},
        {"SMTP file password that lost its last group", "SMTPParamConfig.xml", "1", "", smtpPath,
         smtpFile("mailer", lostLastGroup("mail-secret")),
         "SMTPParamConfigHandler::configuerHandler:password of " + smtpPath + " not decodable, not migrated \n",
         kNetworkFile, "DV_SMTPParam", lostLastGroup("mail-secret").substr(20)},
        {"SMTP file user name not base64", "SMTPParamConfig.xml", "1", "", smtpPath, smtpFile(notBase64(), "pw"),
         "SMTPParamConfigHandler::configuerHandler:user name of " + smtpPath + " not decodable, not migrated \n",
         kNetworkFile, "DV_SMTPParam", "!!!!"},
        {"Wi-Fi password of 65 characters", "WifiParamConfig.xml", "1", "", wifiPath,
         wifiFile(encoded("guest"), encoded(std::string(65, 'w'))),
         wifiLine + "WifiParamConfigHandler::configuerHandler:password of entry 2 too long, not migrated \n",
         kNetworkFile, "DV_WifiParamList", std::string(65, 'w')},
        {"Wi-Fi network name that lost its last group", "WifiParamConfig.xml", "1", "", wifiPath,
         wifiFile(lostLastGroup("guest-network"), encoded("pw")),
         wifiLine + "WifiParamConfigHandler::configuerHandler:network name of entry 2 not decodable, not migrated \n",
         kNetworkFile, "DV_WifiParamList", lostLastGroup("guest-network").substr(20)},
        {"snapshot disk name of 513 characters", "snapshotDirConfig.xml", "1", "", snapshotPath,
         dirFile("SnapshotDir", encoded(std::string(513, 'd'))),
         "snapshotDirConfigHandler::configuerHandler:disk name of entry 1 too long, not migrated \n", kStorageFile,
         "RecordDirInfoSnapshotList", std::string(513, 'd')},
        {"snapshot disk name not base64", "snapshotDirConfig.xml", "1", "", snapshotPath,
         dirFile("SnapshotDir", notBase64()),
         "snapshotDirConfigHandler::configuerHandler:disk name of entry 1 not decodable, not migrated \n",
         kStorageFile, "RecordDirInfoSnapshotList", "!!!!"},
        {"record disk name that lost its last group", "recordDirConfig.xml", "1", "", recordPath,
         dirFile("RecordDir", lostLastGroup("/mnt/sd-card")),
         "recordDirConfigHandler::configuerHandler:disk name of entry 1 not decodable, not migrated \n",
         kStorageFile, "DV_RecordDirInfoList", lostLastGroup("/mnt/sd-card").substr(20)},
    };
    for (const Failing& c : cases) {
        expectFailing(c);
    }
}

// One user whose name or password cannot be carried whole fails the whole
// list: no user is left out, written cut or with an empty password.
TEST(CredentialHandlerTest, UsersNotCarriedWholeFailTheList)
{
    const Failing cases[] = {
        {"password not base64", "privilege_user", "2", usersRows("admin", notBase64()), "", "",
         "PrivilegeUserHandler::configuerHandler:password of user 1 not decodable, not migrated \n", kUserFile,
         "DV_PrivilegeUserList", "!!!!"},
        {"password that lost its last group", "privilege_user", "2", usersRows("admin", lostLastGroup("Adm1n#3120")),
         "", "", "PrivilegeUserHandler::configuerHandler:password of user 1 not decodable, not migrated \n",
         kUserFile, "DV_PrivilegeUserList", lostLastGroup("Adm1n#3120").substr(20)},
        {"user name of 33 characters", "privilege_user", "2", usersRows(encoded(kLong33), "pw"), "", "",
         "PrivilegeUserHandler::configuerHandler:user name of user 1 too long, not migrated \n", kUserFile,
         "DV_PrivilegeUserList", kLong33},
        {"password too long to encode", "privilege_user", "2", usersRows("admin", std::string(800, 'x')), "", "",
         "the out encode buffer is not long enough!\n"
         "PrivilegeUserHandler::configuerHandler:password of user 1 too long, not migrated \n",
         kUserFile, "DV_PrivilegeUserList", std::string(40, 'x')},
    };
    for (const Failing& c : cases) {
        expectFailing(c);
    }
}

// The longest values that fit are carried whole, once encoded.
TEST(CredentialHandlerTest, LongestValuesCarriedWhole)
{
    const std::string smtpPassword(128, 'p');
    const std::string wifiPassword(64, 'w');
    const std::string snapshotName(400, 's');
    const std::string recordName(512, 'r');
    HandlerRun run;
    run.write(configFile("SMTPParamConfig.xml"), smtpFile(encoded("mailer"), encoded(smtpPassword)));
    run.write(configFile("WifiParamConfig.xml"), wifiFile(encoded(std::string(64, 'n')), encoded(wifiPassword)));
    run.write(configFile("snapshotDirConfig.xml"), dirFile("SnapshotDir", encoded(snapshotName)));
    run.write(configFile("recordDirConfig.xml"), dirFile("RecordDir", encoded(recordName)));
    const std::string out = run.run({{"SMTPParamConfig.xml", "1"},
                                     {"WifiParamConfig.xml", "1"},
                                     {"snapshotDirConfig.xml", "1"},
                                     {"recordDirConfig.xml", "1"}},
                                    allEntries());
    EXPECT_EQ(out, handled(configFile("SMTPParamConfig.xml"), "SMTPParamConfig.xml", 0) +
                       "WifiParamConfigHandler::configuerHandler p_strFileName:" + configFile("WifiParamConfig.xml") +
                       " \n" + handled(configFile("WifiParamConfig.xml"), "WifiParamConfig.xml", 0) +
                       handled(configFile("snapshotDirConfig.xml"), "snapshotDirConfig.xml", 0) +
                       handled(configFile("recordDirConfig.xml"), "recordDirConfig.xml", 0) + kFinish);

    std::string value;
    const SafePointer<DomainXmlNode> smtp = run.parsed(kNetworkFile, "DV_SMTPParam");
    ASSERT_FALSE(smtp.isNull());
    ASSERT_TRUE(smtp->getProperty("DV_SMTPPassword", value));
    EXPECT_EQ(decoded(value), smtpPassword);
    ASSERT_TRUE(smtp->getProperty("DV_SMTPUserName", value));
    EXPECT_EQ(decoded(value), "mailer");

    const SafePointer<DomainXmlNode> wifi = run.parsed(kNetworkFile, "DV_WifiParamList");
    ASSERT_FALSE(wifi.isNull());
    std::vector<SafePointer<DomainXmlNode> > entries;
    wifi->getChildNodeList("DV_WifiParam", entries);
    ASSERT_EQ(entries.size(), 2u);
    ASSERT_TRUE(entries[1]->getProperty("DV_Password", value));
    EXPECT_EQ(decoded(value), wifiPassword);
    ASSERT_TRUE(entries[1]->getProperty("DV_SSID", value));
    EXPECT_EQ(decoded(value), std::string(64, 'n'));

    const std::pair<const char*, std::string> lists[] = {{"RecordDirInfoSnapshotList", snapshotName},
                                                         {"DV_RecordDirInfoList", recordName}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.first);
        const SafePointer<DomainXmlNode> node = run.parsed(kStorageFile, list.first);
        ASSERT_FALSE(node.isNull());
        std::vector<SafePointer<DomainXmlNode> > dirs;
        node->getChildNodeList("DV_RecordDirInfo", dirs);
        ASSERT_EQ(dirs.size(), 2u);
        ASSERT_TRUE(dirs[0]->getProperty("DV_DiskName", value));
        // Encoded once: the stored encoded name was decoded first.
        EXPECT_EQ(decoded(value), list.second);
        ASSERT_TRUE(dirs[1]->getProperty("DV_DiskName", value));
        EXPECT_EQ(decoded(value), "/hd2");
    }
}

}  // namespace
