#include "oldconfig/ServerParameterConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oldconfig/DDNSConfig.h"
#include "oldconfig/WebParameterConfig.h"
#include "tests/oldconfig/OldXmlFixture.h"

namespace {

const char kServerPath[] = "/mnt/mtd/code/config_file/ServerConfigure.xml";
const char kWebPath[] = "/mnt/mtd/code/config_file/WebConfigure.xml";
const char kDDNSPath[] = "/mnt/mtd/code/config_file/DDNSConfigure.xml";

struct Entry {
    std::string name;
    std::string value;
};

std::string parameterFile(const std::string& section, const std::vector<Entry>& entries)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ParameterConfig>\n<Config name=\"" + section + "\">\n";
    for (const Entry& e : entries) {
        text += "<parameter name=\"" + e.name + "\" value=\"" + e.value + "\"/>\n";
    }
    return text + "</Config>\n</ParameterConfig>\n";
}

std::vector<Entry> serverEntries()
{
    return {{"Version", "1"},          {"ControlPort", "3000"},      {"TCPAVPort", "3001"},
            {"RTSPPort", "554"},       {"RTPPort", "-1"},            {"RTCPPort", "80abc"},
            {"RegisterPort", "3005"},  {"HttpPort", "80"},           {"ReservePort1", "1"},
            {"ReservePort2", "2"},     {"ReservePort3", "3"},        {"ReservePort4", "4"},
            {"ClientBroadcastPort", "3006"}, {"WebServicePort", "8080"}, {"NTPStartFlag", "257"},
            {"DeviceId", "dev-1"},     {"DeviceName", "camera"},     {"WorkingModeID", "2"},
            {"LanguageID", "3"}};
}

std::vector<Entry> without(std::vector<Entry> entries, const std::string& name)
{
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->name == name) {
            entries.erase(it);
            break;
        }
    }
    return entries;
}

std::vector<Entry> with(std::vector<Entry> entries, const std::string& name, const std::string& value)
{
    for (Entry& e : entries) {
        if (e.name == name) {
            e.value = value;
        }
    }
    return entries;
}

TEST(ServerParameterConfig, ReadsTheSystemSection)
{
    OldXmlDir dir;
    dir.write(kServerPath, parameterFile("SystemConfig", serverEntries()));
    ServerParameterConfig reader;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(reader.readConfigFile(1, kServerPath));
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    DevicePort& ports = reader.getDevicePort();
    EXPECT_EQ(3000, ports.getControlPort());
    EXPECT_EQ(3001, ports.getTCPAVPort());
    EXPECT_EQ(554, ports.getRTSPPort());
    EXPECT_EQ(65535, ports.getRTPPort());
    EXPECT_EQ(80, ports.getRTCPPort());
    EXPECT_EQ(4, ports.getReservePort4());
    EXPECT_STREQ("", ports.getDeviceId());
    EXPECT_EQ(3006, reader.getClientBroadcastPort());
    EXPECT_EQ(8080, reader.getWebServicePort());
    EXPECT_EQ(1, reader.getNTPStartFlag());
    EXPECT_STREQ("dev-1", reader.getDeviceId());
    EXPECT_STREQ("camera", reader.getDeviceName());
    EXPECT_EQ(2, reader.getWorkingModeId());
    EXPECT_EQ(3, reader.getLanguageId());
}

TEST(ServerParameterConfig, RulesOfSingleEntries)
{
    const std::string id40(40, 'i');
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        bool result;
        std::string message;
        unsigned controlPort;
        unsigned broadcast;
        unsigned web;
        std::string deviceId;
        int workingMode;
    } cases[] = {
        {"control port 0", with(serverEntries(), "ControlPort", "0"), false, "", 0, 0, 0, "", 0},
        {"control port 65536", with(serverEntries(), "ControlPort", "65536"), false, "", 0, 0, 0, "", 0},
        {"control port missing", without(serverEntries(), "ControlPort"), false,
         std::string("read parameter(ControlPort) from configFile(") + kServerPath + ") error\n", 0, 0, 0, "", 0},
        {"broadcast port 0", with(serverEntries(), "ClientBroadcastPort", "0"), false, "", 3000, 0, 0, "", 0},
        {"no web service port", without(serverEntries(), "WebServicePort"), true, "", 3000, 3006, 64001, "dev-1", 2},
        {"device id cut", with(serverEntries(), "DeviceId", id40), true, "", 3000, 3006, 8080, id40.substr(0, 32), 2},
        {"no device name", without(serverEntries(), "DeviceName"), false,
         std::string("read parameter(DeviceName) from configFile(") + kServerPath + ") error\n", 3000, 3006, 8080,
         "dev-1", 0},
        {"no mode and language", without(without(serverEntries(), "WorkingModeID"), "LanguageID"), true, "", 3000,
         3006, 8080, "dev-1", 1},
    };
    for (const Case& c : cases) {
        OldXmlDir dir;
        dir.write(kServerPath, parameterFile("SystemConfig", c.entries));
        ServerParameterConfig reader;
        testing::internal::CaptureStdout();
        EXPECT_EQ(c.result, reader.readConfigFile(1, kServerPath)) << c.name;
        EXPECT_EQ(c.message, testing::internal::GetCapturedStdout()) << c.name;
        EXPECT_EQ(c.controlPort, reader.getDevicePort().getControlPort()) << c.name;
        EXPECT_EQ(c.broadcast, reader.getClientBroadcastPort()) << c.name;
        EXPECT_EQ(c.web, reader.getWebServicePort()) << c.name;
        EXPECT_EQ(c.deviceId, reader.getDeviceId()) << c.name;
        EXPECT_EQ(c.workingMode, reader.getWorkingModeId()) << c.name;
        if (std::string(c.name) == "no mode and language") {
            EXPECT_EQ(1, reader.getLanguageId());
        }
    }
}

// The device id and name are cut to their 32 bytes at a character boundary:
// 13 Chinese characters are 39 bytes in UTF-8, and the cut at byte 32 would
// fall inside the eleventh.
TEST(ServerParameterConfig, LongNamesAreCutBetweenCharacters)
{
    const std::string street =
        "\xE5\x8C\x97\xE4\xBA\xAC\xE5\xB8\x82\xE6\xB5\xB7\xE6\xB7\x80\xE5\x8C\xBA\xE4\xB8\xAD\xE5\x85\xB3"
        "\xE6\x9D\x91\xE5\x8D\x97\xE5\xA4\xA7\xE8\xA1\x97\xE5\x8F\xA3";
    OldXmlDir dir;
    dir.write(kServerPath, parameterFile("SystemConfig", with(with(serverEntries(), "DeviceName", street), "DeviceId",
                                                              "ID-" + street)));
    ServerParameterConfig reader;
    ASSERT_TRUE(reader.readConfigFile(1, kServerPath));
    EXPECT_EQ(street.substr(0, 30), reader.getDeviceName());
    EXPECT_EQ("ID-" + street.substr(0, 27), reader.getDeviceId());
}

TEST(ServerParameterConfig, WebServicePortWithoutValueIsZero)
{
    OldXmlDir dir;
    std::string text = parameterFile("SystemConfig", serverEntries());
    text.replace(text.find("value=\"8080\""), 12, "");
    dir.write(kServerPath, text);
    ServerParameterConfig reader;
    ASSERT_TRUE(reader.readConfigFile(1, kServerPath));
    EXPECT_EQ(0, reader.getWebServicePort());
}

TEST(ServerParameterConfig, FileAndSectionFailures)
{
    OldXmlDir dir;
    const std::string tooLong = "/mnt/mtd/code/config_file/" + std::string(240, 'p') + ".xml";
    struct Case {
        const char* name;
        const char* path;
        std::string file;
        std::string message;
    } cases[] = {
        {"missing", "/mnt/mtd/code/config_file/none.xml", "", "open configFile(/mnt/mtd/code/config_file/none.xml) error,errno="},
        {"old format", kServerPath, oldXml("x", ""), "open configFile("},
        {"no section", kServerPath, parameterFile("Other", serverEntries()),
         std::string("read ConfigNode(SystemConfig) from configFile(") + kServerPath + ") error\n"},
        {"path longer than the buffer", tooLong.c_str(), "", ""},
    };
    for (const Case& c : cases) {
        if (!c.file.empty()) {
            dir.write(c.path, c.file);
        }
        ServerParameterConfig reader;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(reader.readConfigFile(1, c.path)) << c.name;
        const std::string out = testing::internal::GetCapturedStdout();
        if (c.message.empty()) {
            EXPECT_EQ("", out) << c.name;
        } else {
            EXPECT_NE(std::string::npos, out.find(c.message)) << c.name << out;
        }
    }
    ServerParameterConfig reader;
    EXPECT_FALSE(reader.readConfigFile(1, nullptr));
}

TEST(WebParameterConfig, LanguageAndSwitches)
{
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        bool result;
        unsigned language;
        bool ftp;
        bool telnet;
    } cases[] = {
        {"all", {{"WebLanguage", "258"}, {"FTPEnableFlag", "2"}, {"TelnetEnableFlag", "1"}}, true, 2, true, true},
        {"256 is off", {{"WebLanguage", "1"}, {"FTPEnableFlag", "256"}, {"TelnetEnableFlag", "0"}}, true, 1, false,
         false},
        {"telnet missing", {{"WebLanguage", "3"}, {"FTPEnableFlag", "1"}}, false, 3, true, false},
    };
    for (const Case& c : cases) {
        OldXmlDir dir;
        dir.write(kWebPath, parameterFile("SystemConfig", c.entries));
        WebParameterConfig reader;
        testing::internal::CaptureStdout();
        EXPECT_EQ(c.result, reader.readConfigFile(kWebPath)) << c.name;
        EXPECT_EQ("", testing::internal::GetCapturedStdout()) << c.name;
        EXPECT_EQ(c.language, reader.getWebLanguage()) << c.name;
        EXPECT_EQ(c.ftp, reader.getFTPEnableFlag()) << c.name;
        EXPECT_EQ(c.telnet, reader.getTelnetEnableFlag()) << c.name;
    }
    WebParameterConfig reader;
    EXPECT_FALSE(reader.readConfigFile(nullptr));
    EXPECT_FALSE(reader.readConfigFile("/mnt/mtd/code/config_file/none.xml"));
}

TEST(DDNSConfig, ProviderList)
{
    OldXmlDir dir;
    dir.write(kDDNSPath, parameterFile("DDNSConfig", {{"3", "dyndns"}, {"12abc", "noip"}, {"x", std::string(33, 'n')}}) );
    DDNSConfig reader(kDDNSPath);
    std::vector<DDNSProvider> list(2);
    ASSERT_TRUE(reader.getDDNSProviderList(list));
    ASSERT_EQ(3u, list.size());
    EXPECT_EQ(3, list[0].getDDNSProviderId());
    EXPECT_STREQ("dyndns", list[0].getDDNSProviderName());
    EXPECT_EQ(12, list[1].getDDNSProviderId());
    EXPECT_EQ(0, list[2].getDDNSProviderId());
    EXPECT_STREQ("", list[2].getDDNSProviderName());

    // Entries without name or value read as empty text.
    dir.write(kDDNSPath, "<ParameterConfig><Config name=\"DDNSConfig\"><parameter value=\"v\"/><parameter name=\"4\"/>"
                         "</Config></ParameterConfig>");
    ASSERT_TRUE(reader.getDDNSProviderList(list));
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ(0, list[0].getDDNSProviderId());
    EXPECT_STREQ("v", list[0].getDDNSProviderName());
    EXPECT_EQ(4, list[1].getDDNSProviderId());
    EXPECT_STREQ("", list[1].getDDNSProviderName());

    dir.write(kDDNSPath, parameterFile("DDNSConfig", {}));
    EXPECT_TRUE(reader.getDDNSProviderList(list));
    EXPECT_TRUE(list.empty());

    list.resize(1);
    dir.write(kDDNSPath, parameterFile("Other", {{"1", "a"}}));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(reader.getDDNSProviderList(list));
    EXPECT_EQ(std::string("read ConfigNode(DDNSConfig) from configFile(") + kDDNSPath + ") error\n",
              testing::internal::GetCapturedStdout());
    EXPECT_EQ(1u, list.size());

    dir.write(kDDNSPath, oldXml("DDNSConfig", ""));
    EXPECT_FALSE(reader.getDDNSProviderList(list));
}

TEST(DDNSConfig, FileWithAByteOrderMark)
{
    OldXmlDir dir;
    // "中文" in UTF-8 after a byte-order mark.
    dir.write(kDDNSPath, "\xEF\xBB\xBF<ParameterConfig><Config name=\"DDNSConfig\"><parameter name=\"1\" "
                         "value=\"\xE4\xB8\xAD\xE6\x96\x87\"/></Config></ParameterConfig>");
    DDNSConfig reader(kDDNSPath);
    std::vector<DDNSProvider> list;
    ASSERT_TRUE(reader.getDDNSProviderList(list));
    ASSERT_EQ(1u, list.size());
    EXPECT_STREQ("\xE4\xB8\xAD\xE6\x96\x87", list[0].getDDNSProviderName());
}

// The readers' messages, and those of the parameter-file loader beneath
// them, show the device path, never the path under FIRMWARE_ROOT; the errno
// is that of the failed load (a parse error sets none).
TEST(ParameterFileReaders, MessagesShowDevicePaths)
{
    OldXmlDir dir;
    const std::string root = dir.dir().path();
    const std::string server = kServerPath;
    const std::string ddns = kDDNSPath;
    dir.write(kServerPath, "<ParameterConfig><Config name=\"SystemConfig\"></ParameterConfig>");
    dir.write(kWebPath, oldXml("x", ""));
    dir.write(kDDNSPath, "<?xml version=\"1.0\"?><!-- nothing -->");

    testing::internal::CaptureStdout();
    ServerParameterConfig serverReader;
    EXPECT_FALSE(serverReader.readConfigFile(1, kServerPath));
    WebParameterConfig webReader;
    EXPECT_FALSE(webReader.readConfigFile(kWebPath));
    DDNSConfig ddnsReader(kDDNSPath);
    std::vector<DDNSProvider> list;
    EXPECT_FALSE(ddnsReader.getDDNSProviderList(list));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ("LoadXMLFile(" + server + ")error,errno=0\n" + "open configFile(" + server + ") error,errno=0\n" +
                  "LoadXMLFile(" + kWebPath + ")error,Node(ParameterConfig) is not exist\n" + "LoadXMLFile(" + ddns +
                  ")error,RootElement is NULL\n" + "open configFile(" + ddns + ") error,errno=0\n",
              out);
    EXPECT_EQ(std::string::npos, out.find(root));
}

}  // namespace
