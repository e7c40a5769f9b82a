// The SMTP, Wi-Fi, time, protocol, security, registration, server and web
// handlers through confextract.

#include "tests/handlers/SecondHandlerNodes.h"

#include "technic/CharsetConvert.h"
#include "technic/StringEncoder.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace handlerrun;

namespace {

// Expected values are built with the encoder itself, so the tests compare encoded text without
// spelling it out. This relies on equal input giving equal output. The result becomes a
// std::string while the temporary encoder still exists.
std::string encoded(const std::string& text)
{
    return StringEncoder().encode(text.c_str());
}

// The rows below are inserted without column names, so their values must follow this column order.
// There is no column for the transport mode, and all recipients share one text column, separated
// by semicolons.
const char kSMTPTable[] =
    "CREATE TABLE smtp_param (device_id TEXT, smtp_enable_flag INTEGER, user_default_smtp_server_flag INTEGER,"
    " smtp_server_address TEXT, smtp_server_port INTEGER, smtp_username TEXT, smtp_password TEXT,"
    " sender_email_address TEXT, recipient_email_address_list TEXT, mail_language INTEGER,"
    " attachment_image_quality INTEGER);";

// Recipients must arrive as finished lines with two tabs and a line break each. When there are
// none, the list is expected as a single self-closed tag, not as an empty pair. The tail is placed
// after the closing tag.
std::string smtpNode(const std::string& attributes, const std::string& recipients, const std::string& tail)
{
    return "<DV_SMTPParam " + attributes + ">\n" +
           (recipients.empty() ? "\t<DV_RecipientEmailAddressList />\n"
                               : "\t<DV_RecipientEmailAddressList>\n" + recipients + "\t</DV_RecipientEmailAddressList>\n") +
           "</DV_SMTPParam>\n" + tail;
}

TEST(SMTPHandlerTest, OldFileWithEncodedUserNameAndLongPassword)
{
    // The user name is stored encoded, the password of 25 characters too.
    const std::string password = "a-password-of-25-letters!";
    HandlerRun run;
    // The port is kept in 16 bits, so 65561 - 65536 = 25 is expected. The recipient without a
    // ToAddress is left out and the two around it stay in order.
    run.write(configFile("SMTPParamConfig.xml"),
              oldFile("SMTPParamConfig",
                      "\t<Configure name=\"SMTPParam\" SMTPEnableFlag=\"true\" UseDefaultSMTPServerFlag=\"false\""
                      " SMTPServerAddr=\"smtp.example.com\" SMTPServerPort=\"65561\" SMTPUserName=\"" +
                          encoded("camera-mailer") + "\" SMTPPassword=\"" + encoded(password) +
                          "\" SenderEmailAddress=\"cam@example.com\" MailLanguage=\"2\" AttachmentImageQuality=\"3\""
                          " TransportMode=\"1\">\n"
                          "\t\t<Configure name=\"RecipientEmailAddressList\">\n"
                          "\t\t\t<Configure name=\"RecipientEmailAddress\" ToAddress=\"a@example.com\" />\n"
                          "\t\t\t<Configure name=\"RecipientEmailAddress\" />\n"
                          "\t\t\t<Configure name=\"RecipientEmailAddress\" ToAddress=\"b@example.com\" />\n"
                          "\t\t</Configure>\n\t</Configure>\n"));
    EXPECT_EQ(run.run({{"SMTPParamConfig.xml", "1"}}, secondEntries()),
              handled(configFile("SMTPParamConfig.xml"), "SMTPParamConfig.xml", 0) + kFinish);
    // Both secrets must appear encoded exactly once: neither in plain text nor encoded a second
    // time on the way through.
    EXPECT_EQ(run.node(kNetworkFile, "DV_SMTPParam"),
              smtpNode("DV_SMTPEnableFlag=\"true\" DV_UseDefaultSMTPServerFlag=\"false\""
                       " DV_SMTPServerAddr=\"smtp.example.com\" DV_SMTPServerPort=\"25\" DV_SMTPUserName=\"" +
                           encoded("camera-mailer") + "\" DV_SMTPPassword=\"" + encoded(password) +
                           "\" DV_SenderEmailAddress=\"cam@example.com\" DV_MailLanguage=\"2\""
                           " DV_AttachmentImageQuality=\"3\" DV_TransportMode=\"1\"",
                       "\t\t<DV_RecipientEmailAddress DV_RecipientEmailAddress=\"a@example.com\" />\n"
                       "\t\t<DV_RecipientEmailAddress DV_RecipientEmailAddress=\"b@example.com\" />\n",
                       ""));
}

TEST(SMTPHandlerTest, OldFileWithoutTheSettingsIsUnreadable)
{
    // One text is well formed but has no SMTPParam, the other breaks off inside a tag; both must
    // give -1. The second is wrapped in std::string because the loop can only deduce a list whose
    // elements share one type.
    for (const std::string& text : {oldFile("SMTPParamConfig", "\t<Configure name=\"Other\" />\n"),
                                    std::string("<Configure name=\"SMTPParamConfig\"><Configure")}) {
        // A fresh run for each text, so an empty node after the second cannot be owed to the
        // first.
        HandlerRun run;
        run.write(configFile("SMTPParamConfig.xml"), text);
        EXPECT_EQ(run.run({{"SMTPParamConfig.xml", "1"}}, secondEntries()),
                  handled(configFile("SMTPParamConfig.xml"), "SMTPParamConfig.xml", -1) + kFinish);
        EXPECT_EQ(run.node(kNetworkFile, "DV_SMTPParam"), "");
    }
}

TEST(SMTPHandlerTest, DatabaseLastRowAndOrderOfItems)
{
    const std::string password = "database-password-of-27-ch";
    // Two rows for the same device, differing in every setting, so the expected node shows which
    // one was used: the last. Its recipient text is split at the semicolon into two entries.
    const std::string sql = std::string(kSMTPTable) +
                            "INSERT INTO smtp_param VALUES ('DV3120A2311000427', 0, 0, 'old.example.com', 25, 'old',"
                            " 'old', 'old@example.com', 'x@example.com', 1, 1);"
                            "INSERT INTO smtp_param VALUES ('DV3120A2311000427', 1, 1, 'smtp.example.com', 587, '" +
                            encoded("mailer") + "', '" + encoded(password) +
                            "', 'cam@example.com', 'a@example.com;b@example.com', 4, 3);";
    // TransportMode is 0 here because the table has nothing to supply it.
    const std::string fromDatabase =
        smtpNode("DV_SMTPEnableFlag=\"true\" DV_UseDefaultSMTPServerFlag=\"true\" DV_SMTPServerAddr=\"smtp.example.com\""
                 " DV_SMTPServerPort=\"587\" DV_SMTPUserName=\"" +
                     encoded("mailer") + "\" DV_SMTPPassword=\"" + encoded(password) +
                     "\" DV_SenderEmailAddress=\"cam@example.com\" DV_MailLanguage=\"4\" DV_AttachmentImageQuality=\"3\""
                     " DV_TransportMode=\"0\"",
                 "\t\t<DV_RecipientEmailAddress DV_RecipientEmailAddress=\"a@example.com\" />\n"
                 "\t\t<DV_RecipientEmailAddress DV_RecipientEmailAddress=\"b@example.com\" />\n",
                 "");
    // The file sets the server address and nothing else, so everything else it writes must be a
    // default.
    const std::string xml = oldFile("SMTPParamConfig", "\t<Configure name=\"SMTPParam\" SMTPServerAddr=\"xml.example.com\" />\n");
    {
        HandlerRun run;
        run.database(sql);
        run.write(configFile("SMTPParamConfig.xml"), xml);
        // With the file first and the table second, the node holds the row's values alone; the
        // address from the file is gone.
        EXPECT_EQ(run.run({{"SMTPParamConfig.xml", "1"}, {"smtp_param", "2"}}, secondEntries()),
                  handled(configFile("SMTPParamConfig.xml"), "SMTPParamConfig.xml", 0) +
                      handled(kDatabase, "smtp_param", 0) + kFinish);
        EXPECT_EQ(run.node(kNetworkFile, "DV_SMTPParam"), fromDatabase);
    }
    // The database first, then the file: the file's values, with the defaults.
    HandlerRun run;
    run.database(sql);
    run.write(configFile("SMTPParamConfig.xml"), xml);
    // The same two items in reverse order. The file's handler starts from defaults, not from the
    // node already saved: the port falls back from 587 to 25, the language from 4 to 1, the
    // quality from 3 to 2, and the recipients disappear.
    EXPECT_EQ(run.run({{"smtp_param", "2"}, {"SMTPParamConfig.xml", "1"}}, secondEntries()),
              handled(kDatabase, "smtp_param", 0) +
                  handled(configFile("SMTPParamConfig.xml"), "SMTPParamConfig.xml", 0) + kFinish);
    EXPECT_EQ(run.node(kNetworkFile, "DV_SMTPParam"),
              smtpNode("DV_SMTPEnableFlag=\"false\" DV_UseDefaultSMTPServerFlag=\"false\""
                       " DV_SMTPServerAddr=\"xml.example.com\" DV_SMTPServerPort=\"25\" DV_SMTPUserName=\"" +
                           encoded("") + "\" DV_SMTPPassword=\"" + encoded("") +
                           "\" DV_SenderEmailAddress=\"\" DV_MailLanguage=\"1\" DV_AttachmentImageQuality=\"2\""
                           " DV_TransportMode=\"0\"",
                       "", ""));
}

TEST(WifiHandlerTest, EntriesEncodedOnce)
{
    // 63 characters, the longest passphrase WPA allows, must survive decoding and encoding without
    // being cut.
    const std::string passphrase(63, 'w');
    HandlerRun run;
    const std::string path = configFile("WifiParamConfig.xml");
    // The first SSID is stored encoded, the second in plain text. Both must end up encoded once,
    // so the handler has to cope with either form.
    run.write(path, oldFile("WifiParamConfig",
                            "\t<Configure name=\"WifiParam\" EnableFlag=\"true\" SSID=\"" + encoded("office-net") +
                                "\" Password=\"" + encoded(passphrase) +
                                "\" UseDynamicIPFlag=\"false\" StaticIP=\"192.168.10.20\" SubnetMask=\"255.255.255.0\""
                                " Gateway=\"192.168.10.1\" DNS=\"192.168.10.2\" />\n"
                                "\t<Configure name=\"WifiParam\" SSID=\"guest\" />\n"));
    // This handler prints a line with the path of its file before the usual result line, so it has
    // to be part of the expected output.
    EXPECT_EQ(run.run({{"WifiParamConfig.xml", "1"}}, secondEntries()),
              "WifiParamConfigHandler::configuerHandler p_strFileName:" + path + " \n" +
                  handled(path, "WifiParamConfig.xml", 0) + kFinish);
    // The second entry shows the defaults: disabled, dynamic IP on, addresses empty, and a
    // password that is the encoded form of the empty string.
    EXPECT_EQ(run.node(kNetworkFile, "DV_WifiParamList"),
              "<DV_WifiParamList>\n"
              "\t<DV_WifiParam DV_EnableFlag=\"true\" DV_SSID=\"" + encoded("office-net") + "\" DV_Password=\"" +
                  encoded(passphrase) +
                  "\" DV_UseDynamicIPFlag=\"false\" DV_StaticIP=\"192.168.10.20\" DV_SubnetMask=\"255.255.255.0\""
                  " DV_Gateway=\"192.168.10.1\" DV_DNS=\"192.168.10.2\" />\n"
                  "\t<DV_WifiParam DV_EnableFlag=\"false\" DV_SSID=\"" + encoded("guest") + "\" DV_Password=\"" +
                  encoded("") +
                  "\" DV_UseDynamicIPFlag=\"true\" DV_StaticIP=\"\" DV_SubnetMask=\"\" DV_Gateway=\"\" DV_DNS=\"\" />\n"
                  "</DV_WifiParamList>\n");
}

TEST(WifiHandlerTest, NoEntryIsUnreadable)
{
    // A file without any WifiParam counts as unreadable, just like a truncated one; no empty list
    // is written for it.
    for (const std::string& text : {oldFile("WifiParamConfig", "\t<Configure name=\"Other\" />\n"),
                                    std::string("<Configure name=\"WifiParamConfig\"><Con")}) {
        HandlerRun run;
        const std::string path = configFile("WifiParamConfig.xml");
        run.write(path, text);
        // The handler's own line is printed even when reading fails, so it comes before the
        // outcome is known.
        EXPECT_EQ(run.run({{"WifiParamConfig.xml", "1"}}, secondEntries()),
                  "WifiParamConfigHandler::configuerHandler p_strFileName:" + path + " \n" +
                      handled(path, "WifiParamConfig.xml", -1) + kFinish);
        EXPECT_EQ(run.node(kNetworkFile, "DV_WifiParamList"), "");
    }
}

TEST(TimeHandlerTest, RebootTimes)
{
    // One row per old file: the body, the result expected in the log, and the node afterwards. A
    // failing row expects an empty string, which stands for no node at all.
    struct Case {
        const char* label;
        std::string body;
        int result;
        const char* node;
    };
    // The flag shared by the rows that should get past it. The row labelled "no enable flag"
    // writes its own element without it, to show that a complete time entry does not make up for
    // the missing flag.
    const std::string reboot = "\t<Configure name=\"TimeRebootParam\" TimeRebootEnableFlag=\"true\" />\n";
    // In the old file the times stand beside the reboot settings; in the new one they are nested
    // inside. Numbers are taken over without a range check, so Weekday -1 and Second -5 come
    // through as they are. One item lacking Second rejects the whole node, as does a list without
    // items.
    const Case cases[] = {
        {"two times",
         reboot + "\t<Configure name=\"RebootTime\">\n"
                  "\t\t<ConfigItem Month=\"1\" Day=\"15\" Weekday=\"-1\" Second=\"7200\" />\n"
                  "\t\t<ConfigItem Month=\"0\" Day=\"0\" Weekday=\"3\" Second=\"-5\" />\n\t</Configure>\n",
         0,
         "<TimeRebootParam EnableTimeReboot=\"true\">\n\t<RebootTimeList>\n"
         "\t\t<RebootTime Month=\"1\" Day=\"15\" Weekday=\"-1\" Second=\"7200\" />\n"
         "\t\t<RebootTime Month=\"0\" Day=\"0\" Weekday=\"3\" Second=\"-5\" />\n"
         "\t</RebootTimeList>\n</TimeRebootParam>\n"},
        {"no enable flag",
         "\t<Configure name=\"TimeRebootParam\" />\n\t<Configure name=\"RebootTime\">\n"
         "\t\t<ConfigItem Month=\"1\" Day=\"1\" Weekday=\"1\" Second=\"1\" />\n\t</Configure>\n",
         -1, ""},
        {"no item", reboot + "\t<Configure name=\"RebootTime\" />\n", -1, ""},
        {"item without Second",
         reboot + "\t<Configure name=\"RebootTime\">\n\t\t<ConfigItem Month=\"1\" Day=\"1\" Weekday=\"1\" />\n\t</Configure>\n",
         -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each row starts from an empty root, so a node written by the successful first row cannot
        // show up in the failing ones.
        HandlerRun run;
        const std::string path = configFile("TimeRebootParamConfig.xml");
        run.write(path, oldFile("TimeRebootParamConfig", c.body));
        EXPECT_EQ(run.run({{"TimeRebootParamConfig.xml", "1"}}, secondEntries()),
                  handled(path, "TimeRebootParamConfig.xml", c.result) + kFinish);
        EXPECT_EQ(run.node(kSystemFile, "TimeRebootParam"), c.node);
    }
}

TEST(TimeHandlerTest, TimeZoneDefaultsAndTheCopyOfAnUnreadableFile)
{
    const std::string path = configFile("TimeZoneSettingConfig.xml");
    {
        HandlerRun run;
        // TimeZone is the only value given. All the daylight saving fields expected below are
        // therefore defaults, among them an offset of 3600 and both months at 1.
        run.write(path, oldFile("TimeZoneSettingConfig", "\t<Configure name=\"TimeZoneParam\" TimeZone=\"-480\" />\n"));
        EXPECT_EQ(run.run({{"TimeZoneSettingConfig.xml", "1"}}, secondEntries()),
                  handled(path, "TimeZoneSettingConfig.xml", 0) + kFinish);
        EXPECT_EQ(run.node(kSystemFile, "TimeZoneParam"),
                  "<TimeZoneParam TimeZone=\"-480\" DSTOpenFlag=\"false\" DSTOffset=\"3600\" BeginMonth=\"1\""
                  " BeginWeekly=\"1\" BeginWeekDays=\"0\" BeginTime=\"0\" EndMonth=\"1\" EndWeekly=\"1\""
                  " EndWeekDays=\"0\" EndTime=\"0\" />\n");
    }
    {
        HandlerRun run;
        // The attribute is present but under an element of another name, so it must not be picked
        // up.
        run.write(path, oldFile("TimeZoneSettingConfig", "\t<Configure name=\"Other\" TimeZone=\"1\" />\n"));
        EXPECT_EQ(run.run({{"TimeZoneSettingConfig.xml", "1"}}, secondEntries()),
                  handled(path, "TimeZoneSettingConfig.xml", -1) + kFinish);
        EXPECT_EQ(run.node(kSystemFile, "TimeZoneParam"), "");
    }
    // An unreadable file: the copy into the log directory goes to the command
    // daemon and the item fails without a node.
    TempDir root;
    TempDir scratch;
    // This part sets up the run by hand instead of using HandlerRun, because it needs the command
    // daemon, the complete output and the files left in the root.
    root.setAsFirmwareRoot();
    // The run gets the machine information and IP settings of the sample device in the source
    // tree, stored under the same paths inside the temporary root.
    for (const char* factory : {harness::kMachineInfo, harness::kIpSetting}) {
        root.writeFile(factory, readWholeFile(std::string(FW_SOURCE_DIR "/examples/device") + factory));
    }
    root.writeFile(path, "<Configure name=\"TimeZoneSettingConfig\"><Con");
    // The list names the file with folder type 1, and the second argument maps that type to the
    // directory where the file was just written.
    root.writeFile("/args/list.xml", harness::migrationList({{"TimeZoneSettingConfig.xml", "1", "true"}},
                                                            {{"1", kConfigFileDir}}));
    root.writeFile("/args/nodes.xml", harness::nodeTable(secondEntries()));
    // The daemon has to be running before confextract starts so that it can receive the copy
    // command. It is stopped before its list of commands is read.
    CommandDaemon daemon;
    ASSERT_TRUE(daemon.start());
    const harness::RunResult result =
        harness::runConfextract({root.under("/args/list.xml"), root.under("/args/nodes.xml")}, scratch.under("/out"));
    daemon.stop();
    // The failed item's old file is kept aside as it was, never emptied.
    const std::string tail = handled(path, "TimeZoneSettingConfig.xml", -1) + "FileExtractCentre::finish keep " +
                             path + ", nRet:-1 \n" + "FileExtractCentre::finish " + path + " kept as " + path +
                             ".kept \n" + kFinish;
    // Only the end of the output is compared, since other lines come before it. The size is
    // checked first: with a shorter output the unsigned subtraction would wrap around and substr
    // would throw.
    ASSERT_GE(result.out.size(), tail.size());
    EXPECT_EQ(result.out.substr(result.out.size() - tail.size()), tail);
    // The old file was renamed, not copied: its original path is empty and the damaged text is
    // found unchanged under the .kept name.
    EXPECT_FALSE(root.exists(path));
    EXPECT_EQ(root.readFile(path + ".kept"), "<Configure name=\"TimeZoneSettingConfig\"><Con");
    // The message reports a file that exists but cannot be opened, which separates damage from a
    // file that is simply absent.
    EXPECT_NE(result.out.find("[TimeZone] TimeZoneSettingConfig::open TimeZoneSettingConfig.xml error, file is Exist,"
                              " but can not open."),
              std::string::npos);
    const std::vector<std::string> commands = daemon.commands();
    // Calling front on an empty vector is undefined, so a missing command must end the test here.
    ASSERT_FALSE(commands.empty());
    // The copy is the first command sent, and its target has a fixed name in the log directory.
    EXPECT_EQ(commands.front(),
              "cp /mnt/mtd/code/config_file/TimeZoneSettingConfig.xml /mnt/mtd/log/TimeZoneSettingConfig.xml");
    // Other nodes may have been saved in the system file, so the check looks for the time zone
    // node and does not demand that the file be absent.
    EXPECT_FALSE(root.exists(kSystemFile) && root.readFile(kSystemFile).find("TimeZoneParam") != std::string::npos);
}

// A damaged time-zone file elsewhere than the usual folder: the copy names
// the file at its own path, as one word of the command whatever it holds.
TEST(TimeHandlerTest, CopyOfAnUnreadableFileAtItsOwnPath)
{
    // A plain path goes into the command as it is. The second one holds a space, a semicolon, $( )
    // and a quote, so the whole path is put in single quotes. Its own quote is written as '\'':
    // close the quoted part, add an escaped quote, open it again. The shell then sees one argument
    // and runs nothing inside it.
    struct Case {
        const char* dir;
        std::string command;
    } cases[] = {
        {"/hd1/program/config",
         "cp /hd1/program/config/TimeZoneSettingConfig.xml /mnt/mtd/log/TimeZoneSettingConfig.xml"},
        {"/hd1/program/old config;$(reboot)'",
         "cp '/hd1/program/old config;$(reboot)'\\''/TimeZoneSettingConfig.xml' /mnt/mtd/log/TimeZoneSettingConfig.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        TempDir root;
        TempDir scratch;
        root.setAsFirmwareRoot();
        for (const char* factory : {harness::kMachineInfo, harness::kIpSetting}) {
            root.writeFile(factory, readWholeFile(std::string(FW_SOURCE_DIR "/examples/device") + factory));
        }
        const std::string path = std::string(c.dir) + "/TimeZoneSettingConfig.xml";
        root.writeFile(path, "<Configure name=\"TimeZoneSettingConfig\"><Con");
        // Folder type 3 is mapped to the directory of the case, so the handler learns the path
        // from the list and not from a built-in location.
        root.writeFile("/args/list.xml",
                       harness::migrationList({{"TimeZoneSettingConfig.xml", "3", "true"}}, {{"3", c.dir}}));
        root.writeFile("/args/nodes.xml", harness::nodeTable(secondEntries()));
        CommandDaemon daemon;
        ASSERT_TRUE(daemon.start());
        const harness::RunResult result = harness::runConfextract(
            {root.under("/args/list.xml"), root.under("/args/nodes.xml")}, scratch.under("/out"));
        daemon.stop();
        // The failed item's old file is kept aside.
        const std::string tail = handled(path, "TimeZoneSettingConfig.xml", -1) + "FileExtractCentre::finish keep " +
                                 path + ", nRet:-1 \n" + "FileExtractCentre::finish " + path + " kept as " + path +
                                 ".kept \n" + kFinish;
        ASSERT_GE(result.out.size(), tail.size());
        EXPECT_EQ(result.out.substr(result.out.size() - tail.size()), tail);
        const std::vector<std::string> commands = daemon.commands();
        ASSERT_FALSE(commands.empty());
        // The file name is added before quoting, so the closing quote stands after
        // TimeZoneSettingConfig.xml and not after the directory.
        EXPECT_EQ(commands.front(), c.command);
    }
}

TEST(ProtocolHandlerTest, ProtocolListAndSecurity)
{
    HandlerRun run;
    // The flag is read as a word in any case: TRUE gives true, while 1 gives false. A name of 33
    // characters is too long and becomes empty, yet its entry stays in the list with its version.
    // The protocolName attribute must be present but is not carried over.
    run.write(programConfig("protocolParameter.xml"),
              oldFile("protocolParameter",
                      "\t<Configure name=\"protocol\">\n"
                      "\t\t<ConfigItem name=\"ONVIF\" version=\"2.4\" enableFlag=\"TRUE\" protocolName=\"onvif\" />\n"
                      "\t\t<ConfigItem name=\"" + std::string(33, 'p') +
                          "\" version=\"1\" enableFlag=\"1\" protocolName=\"x\" />\n\t</Configure>\n"));
    // The type x2 has no leading digit, so it is read as 0 and the file still counts as readable.
    run.write(configFile("ProtocolSecurityConfig.xml"),
              oldFile("ProtocolSecurityConfig", "\t<Configure name=\"UserVerification\" SecurityVerificationType=\"x2\" />\n"));
    EXPECT_EQ(run.run({{"protocolParameter.xml", "3"}, {"ProtocolSecurityConfig.xml", "1"}}, secondEntries()),
              handled(programConfig("protocolParameter.xml"), "protocolParameter.xml", 0) +
                  handled(configFile("ProtocolSecurityConfig.xml"), "ProtocolSecurityConfig.xml", 0) + kFinish);
    EXPECT_EQ(run.node(kUserFile, "ProtocolConfigParamList"),
              "<ProtocolConfigParamList>\n"
              "\t<ProtocolConfigParam ProtocolName=\"ONVIF\" ProtocolVersion=\"2.4\" EnableFlag=\"true\" />\n"
              "\t<ProtocolConfigParam ProtocolName=\"\" ProtocolVersion=\"1\" EnableFlag=\"false\" />\n"
              "</ProtocolConfigParamList>\n");
    // No EnableFlag: false, not the record's default true.
    EXPECT_EQ(run.node(kUserFile, "ProtocolSecurityParam"),
              "<ProtocolSecurityParam EnableFlag=\"false\" SecurityVerificationType=\"0\" />\n");
}

TEST(ProtocolHandlerTest, ProtocolFailures)
{
    HandlerRun run;
    // The item has everything except protocolName. Although that value never reaches the new node,
    // its absence fails the whole list.
    run.write(programConfig("protocolParameter.xml"),
              oldFile("protocolParameter", "\t<Configure name=\"protocol\">\n"
                                           "\t\t<ConfigItem name=\"ONVIF\" version=\"2.4\" enableFlag=\"true\" />\n"
                                           "\t</Configure>\n"));
    run.write(configFile("ProtocolSecurityConfig.xml"), "<Configure name=\"ProtocolSecurityConfig\"><Con");
    EXPECT_EQ(run.run({{"protocolParameter.xml", "3"}, {"ProtocolSecurityConfig.xml", "1"}}, secondEntries()),
              handled(programConfig("protocolParameter.xml"), "protocolParameter.xml", -1) +
                  handled(configFile("ProtocolSecurityConfig.xml"), "ProtocolSecurityConfig.xml", -1) + kFinish);
    // Both nodes belong to the user file, and neither may exist after two failures.
    EXPECT_EQ(run.node(kUserFile, "ProtocolConfigParamList"), "");
    EXPECT_EQ(run.node(kUserFile, "ProtocolSecurityParam"), "");
}

TEST(SecurityHandlerTest, SecurityAndRegistration)
{
    HandlerRun run;
    // Flags are words here too: TRUE becomes true and 1 becomes false. The lock time 30min is read
    // as 30. The fields not given take their defaults, such as WebMode 1 and zero for the error
    // count.
    run.write(configFile("SecurityParamConfig.xml"),
              oldFile("SecurityParamConfig", "\t<Configure name=\"SecurityParam\" LoginMode=\"1\""
                                             " AccountsLockEnableFlag=\"TRUE\" CommunicationEncryptFlag=\"1\""
                                             " AccountsLockTime=\"30min\" />\n"));
    // In a database column the flag is a number and any nonzero value counts, so 5 means true. The
    // port wraps to 16 bits: 70000 - 65536 = 4464.
    run.database("CREATE TABLE register_param (device_id TEXT, register_enable_flag INTEGER, register_server_ip TEXT,"
                 " register_server_port INTEGER, ip_proto_ver INTEGER);"
                 "INSERT INTO register_param VALUES ('DV3120A2311000427', 5, '192.168.1.200', 70000, 1);"
                 "INSERT INTO register_param VALUES ('DV3120A2311000427', 0, '10.0.0.1', 1, 2);");
    EXPECT_EQ(run.run({{"SecurityParamConfig.xml", "1"}, {"register_param", "2"}}, secondEntries()),
              handled(configFile("SecurityParamConfig.xml"), "SecurityParamConfig.xml", 0) +
                  handled(kDatabase, "register_param", 0) + kFinish);
    EXPECT_EQ(run.node(kUserFile, "SecurityParam"),
              "<SecurityParam LoginMode=\"1\" WebMode=\"1\" CommunicationEncryptFlag=\"false\" AccountsLockTime=\"30\""
              " AccountsUnlockTime=\"0\" MaxSeriesLoginErrorCount=\"0\" AccountsLockEnableFlag=\"true\""
              " PasswordVerifyMode=\"0\" />\n");
    // Of the two rows only the first appears in the list, unlike smtp_param, where the last row is
    // the one that counts.
    EXPECT_EQ(run.node(kNetworkFile, "RegisterParamList"),
              "<RegisterParamList>\n"
              "\t<RegisterParam RegisterEnableFlag=\"true\" RegisterSrvIP=\"192.168.1.200\" RegisterSrvPort=\"4464\""
              " IPProtoVer=\"1\" />\n"
              "</RegisterParamList>\n");
}

TEST(SecurityHandlerTest, SecurityFailures)
{
    HandlerRun run;
    // The file parses, but its only element has another name, so there are no settings to read.
    run.write(configFile("SecurityParamConfig.xml"), oldFile("SecurityParamConfig", "\t<Configure name=\"Other\" />\n"));
    // The table lacks the columns for the server address and port. The row alone is not enough,
    // and the item fails without a list being written.
    run.database("CREATE TABLE register_param (device_id TEXT, register_enable_flag INTEGER, ip_proto_ver INTEGER);"
                 "INSERT INTO register_param VALUES ('DV3120A2311000427', 1, 2);");
    EXPECT_EQ(run.run({{"SecurityParamConfig.xml", "1"}, {"register_param", "2"}}, secondEntries()),
              handled(configFile("SecurityParamConfig.xml"), "SecurityParamConfig.xml", -1) +
                  handled(kDatabase, "register_param", -1) + kFinish);
    EXPECT_EQ(run.node(kUserFile, "SecurityParam"), "");
    EXPECT_EQ(run.node(kNetworkFile, "RegisterParamList"), "");
}

// The server and web files use another layout than the Configure files: named parameters with a
// value each. The declaration says UTF-8 whatever bytes the parameters hold, which the GB2312
// tests further down depend on.
std::string parameterFile(const std::string& parameters)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ParameterConfig>\n\t<Config name=\"SystemConfig\">\n" +
           parameters + "\t</Config>\n</ParameterConfig>\n";
}

// The value is pasted byte for byte, neither converted nor escaped, so a test can put GB2312 or
// damaged bytes into it. The exact text also serves later as the search key for replacing a
// parameter.
std::string parameter(const std::string& name, const std::string& value)
{
    return "\t\t<parameter name=\"" + name + "\" value=\"" + value + "\" />\n";
}

// Builds a complete set of server parameters, because a test should fail only for the value it
// changes. The control port and the device name are the two values that vary.
std::string serverParameters(const std::string& controlPort, const std::string& deviceName)
{
    std::string text = parameter("Version", "7") + parameter("ControlPort", controlPort) +
                       parameter("TCPAVPort", "30002");
    // These ports are all 0 except HttpPort, which gets 80 so that one of them can be recognised
    // in the output. The name is turned into a std::string for the comparison, as comparing two
    // char pointers would compare addresses.
    for (const char* port : {"RTSPPort", "RTPPort", "RTCPPort", "RegisterPort", "HttpPort", "ReservePort1",
                             "ReservePort2", "ReservePort3", "ReservePort4"}) {
        text += parameter(port, std::string(port) == "HttpPort" ? "80" : "0");
    }
    return text + parameter("ClientBroadcastPort", "8600") + parameter("NTPStartFlag", "2") +
           parameter("DeviceId", "DV3120A2311000427") + parameter("DeviceName", deviceName);
}

TEST(ServerHandlerTest, ServerAndWebSettings)
{
    HandlerRun run;
    // The name of 40 letters is cut to 32, not emptied as the overlong phone number and protocol
    // name are in other handlers.
    run.write(configFile("ServerConfigure.xml"), parameterFile(serverParameters("30001", std::string(40, 'n'))));
    // The web values are reduced to 8 bits: language 300 - 256 = 44, and the FTP flag 256 becomes
    // 0 and therefore false, although the number in the file is not zero.
    run.write(configFile("WebConfigure.xml"), parameterFile(parameter("WebLanguage", "300") +
                                                            parameter("FTPEnableFlag", "256") +
                                                            parameter("TelnetEnableFlag", "1")));
    EXPECT_EQ(run.run({{"ServerConfigure.xml", "1"}, {"WebConfigure.xml", "1"}}, secondEntries()),
              handled(configFile("ServerConfigure.xml"), "ServerConfigure.xml", 0) +
                  handled(configFile("WebConfigure.xml"), "WebConfigure.xml", 0) + kFinish);
    // Version comes out as 0 although the file says 7, and NTPStartFlag 2 becomes true.
    // WebServicePort, AlarmCenterPort, WorkingModeID and LanguageID are not in the file, so they
    // show defaults. The inner DevicePort keeps an empty DeviceId even though the outer element
    // has one.
    EXPECT_EQ(run.node(kNetworkFile, "ServerParameter"),
              "<ServerParameter DeviceId=\"DV3120A2311000427\" DeviceName=\"" + std::string(32, 'n') +
                  "\" Version=\"0\" ClientBroadcastPort=\"8600\" WebServicePort=\"64001\" AlarmCenterPort=\"0\""
                  " WorkingModeID=\"1\" LanguageID=\"1\" NTPStartFlag=\"true\">\n"
                  "\t<DevicePort DeviceId=\"\" HttpPort=\"80\" ControlPort=\"30001\" RTCPPort=\"0\" RTPPort=\"0\""
                  " RTSPPort=\"0\" TCPAVPort=\"30002\" RegisterPort=\"0\" ReservePort1=\"0\" ReservePort2=\"0\""
                  " ReservePort3=\"0\" ReservePort4=\"0\" />\n"
                  "</ServerParameter>\n");
    EXPECT_EQ(run.node(kSystemFile, "SystemServiceInfo"),
              "<SystemServiceInfo FTPEnableFlag=\"false\" TelnetEnableFlag=\"true\" WebLanguageID=\"44\" />\n");
}

// The server's device name, 13 Chinese characters (39 bytes in UTF-8), is cut
// to its field of 32 bytes at a character boundary; the CMS name of an old
// GB2312 file in the same new file stays intact beside it, also when the run
// is repeated over the file it wrote (UTF-8 on disk, GB2312 again from the
// old file).
TEST(ServerHandlerTest, ChineseDeviceNameCutBesideTheCMSName)
{
    // "北京市海淀区中关村南大街口" and "前门摄像机".
    const std::string street =
        "\xE5\x8C\x97\xE4\xBA\xAC\xE5\xB8\x82\xE6\xB5\xB7\xE6\xB7\x80\xE5\x8C\xBA\xE4\xB8\xAD\xE5\x85\xB3"
        "\xE6\x9D\x91\xE5\x8D\x97\xE5\xA4\xA7\xE8\xA1\x97\xE5\x8F\xA3";
    // The same five characters in both encodings: two bytes each in GB2312, three each in UTF-8.
    // The old file gets the first form, the new file must contain the second.
    const std::string gateGb = "\xC7\xB0\xC3\xC5\xC9\xE3\xCF\xF1\xBB\xFA";
    const std::string gateUtf8 = "\xE5\x89\x8D\xE9\x97\xA8\xE6\x91\x84\xE5\x83\x8F\xE6\x9C\xBA";
    // This old file has no XML declaration, so nothing in it names its encoding.
    const std::string cmsFile =
        "<Configure name=\"CMSRegisterInfoConfigure\">\n"
        "\t<Configure name=\"CMSRegisterInfoDevice\">\n"
        "\t\t<ConfigItem ParamItemType=\"CMSRegisterInfoDeviceInfo\" ParamItemValue=\"DV3120A2311000427\" />\n"
        "\t</Configure>\n\t<Configure name=\"CMSExternConfig\">\n"
        "\t\t<ConfigItem ParamItemType=\"CMSExternConfigParam1\" ParamItemValue=\"" + gateGb + "\" />\n"
        "\t</Configure>\n</Configure>\n";

    // The run lives outside the loop so that the second round finds the new file written by the
    // first.
    HandlerRun run;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Both old files are written again in each round, so the second round starts from the same
        // input and differs only in the new file already being there.
        run.write(configFile("ServerConfigure.xml"), parameterFile(serverParameters("30001", street)));
        run.write(configFile("CMSRegisterInfoConfigure.xml"), cmsFile);
        // Both items end up in the network file: the CMS handler has to save its node beside the
        // server node without damaging the shortened name in it.
        EXPECT_EQ(run.run({{"ServerConfigure.xml", "1"}, {"CMSRegisterInfoConfigure.xml", "1"}}, secondEntries()),
                  handled(configFile("ServerConfigure.xml"), "ServerConfigure.xml", 0) +
                      handled(configFile("CMSRegisterInfoConfigure.xml"), "CMSRegisterInfoConfigure.xml", 0) +
                      kFinish);
        const std::string written = run.root().readFile(kNetworkFile);
        // The whole file must be valid UTF-8. A plain cut at 32 bytes would fail here, because 32
        // = 10 * 3 + 2 leaves two bytes of the eleventh character.
        EXPECT_NE(checkUtf8(written.c_str()), 0);
        // Ten whole characters of three bytes make 30, the most that fits in 32. The quote and
        // space after the name ensure that nothing follows it.
        EXPECT_NE(written.find("<ServerParameter DeviceId=\"DV3120A2311000427\" DeviceName=\"" + street.substr(0, 30) +
                               "\" "),
                  std::string::npos)
            << written;
        EXPECT_NE(written.find("<CMSDeviceRegisterInfoParam DeviceRegisterID=\"DV3120A2311000427\" />"),
                  std::string::npos)
            << written;
        // Finding the UTF-8 form shows that the name was converted once; a second conversion in
        // the repeated round would have changed these bytes.
        EXPECT_NE(written.find("<CMSExternConfigParam ExternConfig1=\"" + gateUtf8 + "\" "), std::string::npos)
            << written;
    }
}

// An old ServerConfigure.xml declared UTF-8 and written in GB2312 as a whole:
// every value is GB2312, also "1楼" and "2楼" (31 C2 A5, 32 C2 A5), which
// would pass as the UTF-8 of "1¥" and "2¥" on their own. A file that is
// neither UTF-8 nor GB2312 as a whole is still read value by value, and one
// holding bytes that are neither in a value is still refused.
TEST(ServerHandlerTest, ShortGB2312ValuesOfAFileThatIsGB2312AsAWhole)
{
    // The byte B4 cannot start a UTF-8 character, so a file holding this value is not UTF-8 as a
    // whole. That is what lets the ambiguous short values beside it be recognised as GB2312.
    const std::string doorGb = "\xB4\xF3\xC3\xC5";
    const std::string doorUtf8 = "\xE5\xA4\xA7\xE9\x97\xA8";
    const std::string floor1Gb = "1\xC2\xA5";
    const std::string floor1Utf8 = "1\xE6\xA5\xBC";
    const std::string floor2Gb = "2\xC2\xA5";
    const std::string floor2Utf8 = "2\xE6\xA5\xBC";
    // "前门" in UTF-8.
    const std::string frontUtf8 = "\xE5\x89\x8D\xE9\x97\xA8";
    // The first two rows put the ambiguous value beside text that settles the question, once in
    // the same value and once in the other one. In the third, the UTF-8 id contains bytes below A1
    // where GB2312 needs a second byte, so neither encoding fits the file and each value is judged
    // alone. The byte FF of the last row is valid in neither.
    struct Case {
        const char* name;
        std::string deviceId;
        std::string deviceName;
        int result;
        std::string expectedId;
        std::string expectedName;
    } cases[] = {
        {"gb2312 as a whole", floor1Gb, doorGb + " " + floor2Gb, 0, floor1Utf8, doorUtf8 + " " + floor2Utf8},
        {"gb2312 as a whole, the short value alone", doorGb, floor2Gb, 0, doorUtf8, floor2Utf8},
        {"utf-8 beside gb2312: value by value", frontUtf8, doorGb, 0, frontUtf8, doorUtf8},
        {"a byte that is neither: refused", "DV\xFF", doorGb, -1, "", ""},
    };
    // The lines of a file that cannot be brought to UTF-8.
    auto loadFailure = [](const std::string& path) {
        // The number behind EILSEQ differs between platforms, so it is taken from the header. The
        // failure is reported twice, by the loader and by the code that opened the file, and both
        // lines must carry the same errno.
        const std::string error = ")error,errno=" + std::to_string(EILSEQ) + "\n";
        return "LoadXMLFile(" + path + error + "open configFile(" + path + ") error,errno=" + std::to_string(EILSEQ) +
               "\n";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandlerRun run;
        std::string parameters = serverParameters("30001", c.deviceName);
        // The id is fixed in serverParameters, so its whole parameter line is looked up and
        // replaced. This depends on the sample id being the same in both places: if it were not
        // found, replace would throw.
        const std::string sampleId = parameter("DeviceId", "DV3120A2311000427");
        parameters.replace(parameters.find(sampleId), sampleId.size(), parameter("DeviceId", c.deviceId));
        run.write(configFile("ServerConfigure.xml"), parameterFile(parameters));
        // For the refused file the two error lines come before the handler's result line; in the
        // other rows the output must hold no such lines.
        EXPECT_EQ(run.run({{"ServerConfigure.xml", "1"}}, secondEntries()),
                  (c.result != 0 ? loadFailure(configFile("ServerConfigure.xml")) : std::string()) +
                      handled(configFile("ServerConfigure.xml"), "ServerConfigure.xml", c.result) + kFinish);
        const std::string written = run.root().readFile(kNetworkFile);
        // Compares two truth values: the node must be present exactly when the result is 0, so one
        // check covers both kinds of row.
        EXPECT_EQ(c.result == 0, written.find("<ServerParameter ") != std::string::npos) << written;
        // A refused file has no expected id or name to look for.
        if (c.result != 0) {
            continue;
        }
        EXPECT_NE(written.find("<ServerParameter DeviceId=\"" + c.expectedId + "\" DeviceName=\"" + c.expectedName +
                               "\" "),
                  std::string::npos)
            << written;
    }
}

TEST(ServerHandlerTest, ServerAndWebFailures)
{
    HandlerRun run;
    // A control port of 0 is refused, although the other ports may be 0, as the successful test
    // above shows. The remaining parameters are complete, so the port alone causes the -1.
    run.write(configFile("ServerConfigure.xml"), parameterFile(serverParameters("0", "Gate")));
    // TelnetEnableFlag is missing. The two values that are present must not be saved with a
    // default for the third; the item fails as a whole.
    run.write(configFile("WebConfigure.xml"),
              parameterFile(parameter("WebLanguage", "1") + parameter("FTPEnableFlag", "1")));
    EXPECT_EQ(run.run({{"ServerConfigure.xml", "1"}, {"WebConfigure.xml", "1"}}, secondEntries()),
              handled(configFile("ServerConfigure.xml"), "ServerConfigure.xml", -1) +
                  handled(configFile("WebConfigure.xml"), "WebConfigure.xml", -1) + kFinish);
    // The two nodes live in different files, so each is checked in its own.
    EXPECT_EQ(run.node(kNetworkFile, "ServerParameter"), "");
    EXPECT_EQ(run.node(kSystemFile, "SystemServiceInfo"), "");
}

}  // namespace
