// The DDNS and NTP handlers through confextract: the providers, the
// precedence of the old XML settings over the database tables (list order,
// the flag set by a successful XML write, the file at its fixed path), and
// the encoded credentials of the database rows.

#include "tests/handlers/HandlerRun.h"

#include "technic/EncodedString.h"

#include <gtest/gtest.h>

using namespace handlerrun;

namespace {

const char kDDNSTable[] =
    "CREATE TABLE ddns_param (device_id TEXT, ddns_enable_flag INTEGER, ddns_provider_id INTEGER,"
    " ddns_domainname TEXT, ddns_accounts TEXT, ddns_password TEXT);"
    "INSERT INTO ddns_param VALUES ('DV3120A2311000427', 1, 3, 'db-cam.example.org', 'dbuser', 'dbpass9ch');"
    "INSERT INTO ddns_param VALUES ('OTHER', 0, 1, 'other.example.org', 'x', 'y');";

const char kNTPTable[] =
    "CREATE TABLE ntp_param (device_id TEXT, ntp_enable_flag INTEGER, ntp_ip TEXT, ntp_port INTEGER,"
    " ip_proto_ver INTEGER);"
    "INSERT INTO ntp_param VALUES ('DV3120A2311000427', 1, '10.0.0.5', 123, 1);"
    "INSERT INTO ntp_param VALUES ('DV3120A2311000427', 0, '10.0.0.6', 124, 2);";

const std::string kDDNSXml = oldFile(
    "DDNSParamConfig",
    "<Configure name=\"DDNSParam\" DDNSEnableFlag=\"true\" DDNSProviderId=\"2\" DDNSAccounts=\"xmluser\""
    " DDNSDomainName=\"xml-cam.example.org\" DDNSPassword=\"xmlpass\" DDNSNetwordCardName=\"eth1\" />\n");
// Without DDNSNetwordCardName: the reader fails.
const std::string kDDNSXmlBroken =
    oldFile("DDNSParamConfig", "<Configure name=\"DDNSParam\" DDNSEnableFlag=\"true\" DDNSProviderId=\"2\" />\n");

const char kDDNSFromXml[] =
    "<DDNSParamV2 DDNSEnableFlag=\"true\" DDNSProviderId=\"2\" DDNSAccounts=\"xmluser\""
    " DDNSDomainName=\"xml-cam.example.org\" DDNSPassword=\"xmlpass\" DDNSNetwordCardName=\"eth1\" />\n";

const char kDDNSSkipByFlag[] = "DDNSParamHandler::configuerHandler:DDNSParamConfig.xml exist \n";
const char kDDNSSkipByFile[] =
    "DDNSParamHandler::configuerHandler:handle /mnt/mtd/code/config_file/DDNSParamConfig.xml exist \n";

std::string decoded(const SafePointer<DomainXmlNode>& node, const char* attribute)
{
    std::string stored;
    std::string plain;
    node->getProperty(attribute, stored);
    EXPECT_EQ(decodeString(stored, plain), 1) << attribute;
    EXPECT_NE(stored, plain) << attribute << " is not encoded";
    return plain;
}

void expectDDNSFromDatabase(HandlerRun& run)
{
    const SafePointer<DomainXmlNode> node = run.parsed(kNetworkFile, "DDNSParamV2");
    ASSERT_FALSE(node.isNull());
    std::string text;
    node->getProperty("DDNSDomainName", text);
    EXPECT_EQ(text, "db-cam.example.org");
    node->getProperty("DDNSNetwordCardName", text);
    EXPECT_EQ(text, "eth0");
    int provider = 0;
    node->getProperty("DDNSProviderId", provider);
    EXPECT_EQ(provider, 3);
    EXPECT_EQ(decoded(node, "DDNSAccounts"), "dbuser");
    EXPECT_EQ(decoded(node, "DDNSPassword"), "dbpass9ch");
}

TEST(DDNSHandlerTest, ProvidersInFileOrder)
{
    HandlerRun run;
    run.write(configFile("DDNSConfigure.xml"),
              "<ParameterConfig>\n<Config name=\"DDNSConfig\">\n\t<parameter name=\"1\" value=\"3322\" />\n"
              "\t<parameter name=\"2\" value=\"DynDNS\" />\n</Config>\n</ParameterConfig>\n");
    EXPECT_EQ(run.run({{"DDNSConfigure.xml", "1"}}),
              std::string(handled(configFile("DDNSConfigure.xml"), "DDNSConfigure.xml", 0)) + kFinish);
    EXPECT_EQ(run.node(kNetworkFile, "DDNSProviderList"),
              "<DDNSProviderList>\n\t<DDNSProvider DDNSProviderId=\"1\" DDNSProviderName=\"3322\" />\n"
              "\t<DDNSProvider DDNSProviderId=\"2\" DDNSProviderName=\"DynDNS\" />\n</DDNSProviderList>\n");
}

TEST(DDNSHandlerTest, ProviderFileWithoutEntriesWritesNothing)
{
    HandlerRun run;
    run.database(kDDNSTable);
    run.write(configFile("DDNSConfigure.xml"), "<ParameterConfig>\n<Config name=\"DDNSConfig\" />\n</ParameterConfig>\n");
    EXPECT_EQ(run.run({{"DDNSConfigure.xml", "1"}, {"ddns_provider", "2"}}),
              handled(configFile("DDNSConfigure.xml"), "DDNSConfigure.xml", -1) +
                  handled(kDatabase, "ddns_provider", 0) + kFinish);
    EXPECT_EQ(run.node(kNetworkFile, "DDNSProviderList"), "");
}

// List order x XML readable x file left at the fixed path.
TEST(DDNSHandlerTest, PrecedenceOfTheOldXmlSettings)
{
    {
        SCOPED_TRACE("XML first and readable: the flag makes the table skip");
        HandlerRun run;
        run.database(kDDNSTable);
        run.write(configFile("DDNSParamConfig.xml"), kDDNSXml);
        EXPECT_EQ(run.run({{"DDNSParamConfig.xml", "1"}, {"ddns_param", "2"}}),
                  handled(configFile("DDNSParamConfig.xml"), "DDNSParamConfig.xml", 0) + kDDNSSkipByFlag +
                      handled(kDatabase, "ddns_param", 0) + kFinish);
        EXPECT_EQ(run.node(kNetworkFile, "DDNSParamV2"), kDDNSFromXml);
    }
    {
        SCOPED_TRACE("XML first and unreadable (and removed by the run): the table is migrated");
        HandlerRun run;
        run.database(kDDNSTable);
        run.write(configFile("DDNSParamConfig.xml"), kDDNSXmlBroken);
        EXPECT_EQ(run.run({{"DDNSParamConfig.xml", "1"}, {"ddns_param", "2"}}),
                  handled(configFile("DDNSParamConfig.xml"), "DDNSParamConfig.xml", -1) +
                      handled(kDatabase, "ddns_param", 0) + kFinish);
        expectDDNSFromDatabase(run);
    }
    {
        SCOPED_TRACE("XML elsewhere and unreadable, a file at the fixed path: the table skips");
        HandlerRun run;
        run.database(kDDNSTable);
        run.write(programConfig("DDNSParamConfig.xml"), kDDNSXmlBroken);
        run.write(configFile("DDNSParamConfig.xml"), kDDNSXml);
        EXPECT_EQ(run.run({{"DDNSParamConfig.xml", "3"}, {"ddns_param", "2"}}),
                  handled(programConfig("DDNSParamConfig.xml"), "DDNSParamConfig.xml", -1) + kDDNSSkipByFile +
                      handled(kDatabase, "ddns_param", 0) + kFinish);
        EXPECT_EQ(run.node(kNetworkFile, "DDNSParamV2"), "");
        // No item carried the table's row: the database is kept aside.
        EXPECT_FALSE(run.root().exists(kDatabase));
        EXPECT_TRUE(run.root().exists(std::string(kDatabase) + ".kept"));
    }
    {
        SCOPED_TRACE("table first while the XML file exists: the table skips, the XML writes");
        HandlerRun run;
        run.database(kDDNSTable);
        run.write(configFile("DDNSParamConfig.xml"), kDDNSXml);
        EXPECT_EQ(run.run({{"ddns_param", "2"}, {"DDNSParamConfig.xml", "1"}}),
                  kDDNSSkipByFile + handled(kDatabase, "ddns_param", 0) +
                      handled(configFile("DDNSParamConfig.xml"), "DDNSParamConfig.xml", 0) + kFinish);
        EXPECT_EQ(run.node(kNetworkFile, "DDNSParamV2"), kDDNSFromXml);
    }
    {
        SCOPED_TRACE("table first while the XML file exists, the XML unreadable: the table is read after all");
        HandlerRun run;
        run.database(kDDNSTable);
        run.write(configFile("DDNSParamConfig.xml"), kDDNSXmlBroken);
        EXPECT_EQ(run.run({{"ddns_param", "2"}, {"DDNSParamConfig.xml", "1"}}),
                  kDDNSSkipByFile + handled(kDatabase, "ddns_param", 0) +
                      handled(configFile("DDNSParamConfig.xml"), "DDNSParamConfig.xml", -1) +
                      handled(kDatabase, "ddns_param", 0) + kFinish);
        expectDDNSFromDatabase(run);
        EXPECT_FALSE(run.root().exists(kDatabase));
    }
    {
        SCOPED_TRACE("table alone: written with encoded credentials");
        HandlerRun run;
        run.database(kDDNSTable);
        EXPECT_EQ(run.run({{"ddns_param", "2"}}), handled(kDatabase, "ddns_param", 0) + kFinish);
        expectDDNSFromDatabase(run);
    }
}

TEST(DDNSHandlerTest, NoRowForTheDevice)
{
    HandlerRun run;
    run.database(
        "CREATE TABLE ddns_param (device_id TEXT, ddns_enable_flag INTEGER, ddns_provider_id INTEGER,"
        " ddns_domainname TEXT, ddns_accounts TEXT, ddns_password TEXT);"
        "INSERT INTO ddns_param VALUES ('OTHER', 0, 1, 'other.example.org', 'x', 'y');");
    EXPECT_EQ(run.run({{"ddns_param", "2"}}), handled(kDatabase, "ddns_param", -1) + kFinish);
    EXPECT_EQ(run.node(kNetworkFile, "DDNSParamV2"), "");
}

TEST(DDNSHandlerTest, PasswordLongerThanTheRecordIsNotWrittenEmpty)
{
    HandlerRun run;
    run.database(
        "CREATE TABLE ddns_param (device_id TEXT, ddns_enable_flag INTEGER, ddns_provider_id INTEGER,"
        " ddns_domainname TEXT, ddns_accounts TEXT, ddns_password TEXT);"
        "INSERT INTO ddns_param VALUES ('DV3120A2311000427', 1, 3, 'db-cam.example.org', 'dbuser', '" +
        std::string(33, 'p') + "');");
    EXPECT_EQ(run.run({{"ddns_param", "2"}}),
              "DDNSParamHandler::configuerHandler:password of DV3120A2311000427 too long, not migrated \n" +
                  handled(kDatabase, "ddns_param", -1) + kFinish);
    EXPECT_EQ(run.node(kNetworkFile, "DDNSParamV2"), "");
}

// The longest account name and password the old record holds (32
// characters) reach the node encoded and whole.
TEST(DDNSHandlerTest, LongestCredentialsWrittenEncodedWhole)
{
    const std::string account(32, 'a');
    const std::string password(32, 'p');
    HandlerRun run;
    run.database(
        "CREATE TABLE ddns_param (device_id TEXT, ddns_enable_flag INTEGER, ddns_provider_id INTEGER,"
        " ddns_domainname TEXT, ddns_accounts TEXT, ddns_password TEXT);"
        "INSERT INTO ddns_param VALUES ('DV3120A2311000427', 1, 3, 'db-cam.example.org', '" +
        account + "', '" + password + "');");
    EXPECT_EQ(run.run({{"ddns_param", "2"}}), handled(kDatabase, "ddns_param", 0) + kFinish);
    const SafePointer<DomainXmlNode> node = run.parsed(kNetworkFile, "DDNSParamV2");
    ASSERT_FALSE(node.isNull());
    EXPECT_EQ(decoded(node, "DDNSAccounts"), account);
    EXPECT_EQ(decoded(node, "DDNSPassword"), password);
}

const char kNTPSkipByFlag[] = "NTPTableHandler::configuerHandler:NTPConfigV2.xml exist \n";
const char kNTPSkipByFile[] =
    "NTPTableHandler::configuerHandler:handle /mnt/mtd/code/config_file/NTPConfigV2.xml exist \n";
const std::string kNTPV2Xml =
    oldFile("NTPConfigV2", "<Configure name=\"NTPParam\" IPProtoVer=\"2\" NTPEnableFlag=\"true\" NTPIp=\"v2.example.org\""
                           " NTPPort=\"1123\" NTPRunTime=\"6\" />\n");
const char kNTPFromV2[] =
    "<NTPParamV2List>\n\t<NTPParamV2 NTPEnableFlag=\"true\" NTPIp=\"v2.example.org\" NTPPort=\"1123\" RunTime=\"6\""
    " IPProtoVer=\"2\" />\n</NTPParamV2List>\n";
const char kNTPFromTable[] =
    "<NTPParamV2List>\n\t<NTPParamV2 NTPEnableFlag=\"true\" NTPIp=\"10.0.0.5\" NTPPort=\"123\" RunTime=\"12\""
    " IPProtoVer=\"1\" />\n</NTPParamV2List>\n";

TEST(NTPHandlerTest, PrecedenceOfNTPConfigV2)
{
    {
        SCOPED_TRACE("V2 first and readable: the flag makes the table skip");
        HandlerRun run;
        run.database(kNTPTable);
        run.write(configFile("NTPConfigV2.xml"), kNTPV2Xml);
        EXPECT_EQ(run.run({{"NTPConfigV2.xml", "1"}, {"ntp_param", "2"}}),
                  handled(configFile("NTPConfigV2.xml"), "NTPConfigV2.xml", 0) + kNTPSkipByFlag +
                      handled(kDatabase, "ntp_param", 0) + kFinish);
        EXPECT_EQ(run.node(kNetworkFile, "NTPParamV2List"), kNTPFromV2);
    }
    {
        SCOPED_TRACE("V2 first and unparsable (removed by the run): the table writes, protocol version 1 only");
        HandlerRun run;
        run.database(kNTPTable);
        run.write(configFile("NTPConfigV2.xml"), "<NTPConfigV2><broken");
        EXPECT_EQ(run.run({{"NTPConfigV2.xml", "1"}, {"ntp_param", "2"}}),
                  handled(configFile("NTPConfigV2.xml"), "NTPConfigV2.xml", -1) +
                      handled(kDatabase, "ntp_param", 0) + kFinish);
        EXPECT_EQ(run.node(kNetworkFile, "NTPParamV2List"), kNTPFromTable);
    }
    {
        SCOPED_TRACE("V2 elsewhere and unparsable, a file at the fixed path: the table skips");
        HandlerRun run;
        run.database(kNTPTable);
        run.write(programConfig("NTPConfigV2.xml"), "<NTPConfigV2><broken");
        run.write(configFile("NTPConfigV2.xml"), kNTPV2Xml);
        EXPECT_EQ(run.run({{"NTPConfigV2.xml", "3"}, {"ntp_param", "2"}}),
                  handled(programConfig("NTPConfigV2.xml"), "NTPConfigV2.xml", -1) + kNTPSkipByFile +
                      handled(kDatabase, "ntp_param", 0) + kFinish);
        EXPECT_EQ(run.node(kNetworkFile, "NTPParamV2List"), "");
        // No item carried the table's row: the database is kept aside.
        EXPECT_FALSE(run.root().exists(kDatabase));
        EXPECT_TRUE(run.root().exists(std::string(kDatabase) + ".kept"));
    }
    {
        SCOPED_TRACE("table first while V2 exists, V2 unparsable: the table is read after all");
        HandlerRun run;
        run.database(kNTPTable);
        run.write(configFile("NTPConfigV2.xml"), "<NTPConfigV2><broken");
        EXPECT_EQ(run.run({{"ntp_param", "2"}, {"NTPConfigV2.xml", "1"}}),
                  kNTPSkipByFile + handled(kDatabase, "ntp_param", 0) +
                      handled(configFile("NTPConfigV2.xml"), "NTPConfigV2.xml", -1) +
                      handled(kDatabase, "ntp_param", 0) + kFinish);
        EXPECT_EQ(run.node(kNetworkFile, "NTPParamV2List"), kNTPFromTable);
        EXPECT_FALSE(run.root().exists(kDatabase));
    }
    {
        SCOPED_TRACE("table first while V2 exists; the older XML file replaces whatever stands");
        HandlerRun run;
        run.database(kNTPTable);
        run.write(configFile("NTPConfigV2.xml"), kNTPV2Xml);
        run.write(configFile("NTPParamConfig.xml"),
                  oldFile("NTPParamConfig", "<Configure name=\"NTPParam\" NTPEnableFlag=\"false\" NTPIp=\"old.example.org\""
                                            " NTPIpProtoVer=\"1\" NTPRunTime=\"99\" />\n"));
        EXPECT_EQ(run.run({{"ntp_param", "2"}, {"NTPConfigV2.xml", "1"}, {"NTPParamConfig.xml", "1"}}),
                  kNTPSkipByFile + handled(kDatabase, "ntp_param", 0) +
                      handled(configFile("NTPConfigV2.xml"), "NTPConfigV2.xml", 0) +
                      handled(configFile("NTPParamConfig.xml"), "NTPParamConfig.xml", 0) + kFinish);
        // No port in the old file: 0, not 123; the old file's run time is not read.
        EXPECT_EQ(run.node(kNetworkFile, "NTPParamV2List"),
                  "<NTPParamV2List>\n\t<NTPParamV2 NTPEnableFlag=\"false\" NTPIp=\"old.example.org\" NTPPort=\"0\""
                  " RunTime=\"12\" IPProtoVer=\"1\" />\n</NTPParamV2List>\n");
    }
}

TEST(NTPHandlerTest, V2FileWithoutNodeWritesTheDefaults)
{
    HandlerRun run;
    run.database(kNTPTable);
    run.write(configFile("NTPConfigV2.xml"), oldFile("NTPConfigV2", ""));
    EXPECT_EQ(run.run({{"NTPConfigV2.xml", "1"}, {"ntp_param", "2"}}),
              handled(configFile("NTPConfigV2.xml"), "NTPConfigV2.xml", 0) + kNTPSkipByFlag +
                  handled(kDatabase, "ntp_param", 0) + kFinish);
    EXPECT_EQ(run.node(kNetworkFile, "NTPParamV2List"),
              "<NTPParamV2List>\n\t<NTPParamV2 NTPEnableFlag=\"false\" NTPIp=\"\" NTPPort=\"123\" RunTime=\"12\""
              " IPProtoVer=\"1\" />\n</NTPParamV2List>\n");
}

TEST(NTPHandlerTest, DomainMissingFromTheNodeTable)
{
    HandlerRun run;
    run.database(kNTPTable);
    std::vector<harness::NodeEntry> entries = nodeEntries();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->domainName == "NTPParamV2") {
            entries.erase(it);
            break;
        }
    }
    run.write(configFile("NTPConfigV2.xml"), kNTPV2Xml);
    // The failed write leaves the flag at 0; the file was removed by the run,
    // so the table handler tries and fails to write as well.
    EXPECT_EQ(run.run({{"NTPConfigV2.xml", "1"}, {"ntp_param", "2"}}, entries),
              handled(configFile("NTPConfigV2.xml"), "NTPConfigV2.xml", -2) +
                  handled(kDatabase, "ntp_param", -2) + kFinish);
    EXPECT_EQ(run.node(kNetworkFile, "NTPParamV2List"), "");
}

}  // namespace
