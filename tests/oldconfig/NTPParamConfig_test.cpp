#include "oldconfig/NTPParamConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oldconfig/AVStreamMulticastAddrConfig.h"
#include "oldconfig/MulticastParamConfig.h"
#include "tests/oldconfig/OldXmlFixture.h"

namespace {

const char kNTPPath[] = "/mnt/mtd/code/config_file/NTPParamConfig.xml";
const char kAVPath[] = "/mnt/mtd/code/config_file/AVStreamMulticastAddrConfigure.xml";
const char kMulticastPath[] = "/mnt/mtd/code/config_file/MulticastParamConfig.xml";

TEST(NTPParamConfig, OptionalValuesOfTheFirstNode)
{
    const std::string ip49(49, '1');
    struct Case {
        const char* name;
        std::string body;
        bool flag;
        std::string ip;
        unsigned port;
        int protoVer;
    } cases[] = {
        {"all", "<Configure name=\"NTPParam\" NTPEnableFlag=\"TRUE\" NTPIp=\"pool.ntp.org\" NTPPort=\"123\" "
                "NTPIpProtoVer=\"2\" NTPRunTime=\"5\"/>",
         true, "pool.ntp.org", 123, 2},
        {"port cut", "<Configure name=\"NTPParam\" NTPPort=\"70000\"/>", false, "", 4464, 1},
        {"port -1", "<Configure name=\"NTPParam\" NTPPort=\"-1\" NTPEnableFlag=\"1\"/>", false, "", 65535, 1},
        {"ip too long", "<Configure name=\"NTPParam\" NTPIp=\"" + ip49 + "\" NTPPort=\"9\" NTPIpProtoVer=\"0\"/>",
         false, "", 9, 0},
        {"no node", "<Configure name=\"Other\" NTPPort=\"9\"/>", false, "", 0, 1},
        {"first node only", "<Configure name=\"NTPParam\" NTPPort=\"1\"/><Configure name=\"NTPParam\" NTPPort=\"2\"/>",
         false, "", 1, 1},
    };
    for (const Case& c : cases) {
        OldXmlDir dir;
        dir.write(kNTPPath, oldXml("any", c.body + "\n"));
        NTPParamConfig reader(1, kNTPPath);
        NTPParam param;
        EXPECT_TRUE(reader.getNTPParam(param)) << c.name;
        EXPECT_EQ(c.flag, param.getNTPEnableFlag() != 0) << c.name;
        EXPECT_EQ(c.ip, param.getNTPIp()) << c.name;
        EXPECT_EQ(c.port, param.getNTPPort()) << c.name;
        EXPECT_EQ(c.protoVer, param.getIPProtoVer()) << c.name;
        EXPECT_EQ(12, param.getNTPRunTime()) << c.name;
    }
}

TEST(NTPParamConfig, UnreadableFileIsFalse)
{
    OldXmlDir dir;
    NTPParamConfig missing(1, kNTPPath);
    NTPParam param;
    EXPECT_FALSE(missing.getNTPParam(param));
    EXPECT_FALSE(dir.exists(kNTPPath));
    dir.write(kNTPPath, "<Config name=\"x\"/>");
    EXPECT_FALSE(missing.getNTPParam(param));
}

TEST(AVStreamMulticastAddrConfig, FirstItemOfEveryNode)
{
    OldXmlDir dir;
    dir.write(kAVPath, oldXml("AVStreamMulticastAddrConfigure",
                              "<Configure name=\"AVStreamMulticastAddr\"><ConfigItem DeviceId=\"dev\" CameraId=\"1\" "
                              "MulticastIP=\"239.0.0.1\" MulticastProt=\"5000\"/><ConfigItem CameraId=\"9\"/></Configure>\n"
                              "<Configure name=\"AVStreamMulticastAddr\"/>\n"
                              "<Configure name=\"AVStreamMulticastAddr\" DeviceId=\"x\" CameraId=\"2\">"
                              "<ConfigItem MulticastIP=\"239.0.0.2\"/></Configure>\n"));
    AVStreamMulticastAddrConfig reader(1, kAVPath);
    std::vector<AVStreamMulticastAddr> list(1);
    EXPECT_TRUE(reader.getAVStreamMulticastAddrList(list));
    // The node without an item is skipped; the caller's entry stays first.
    ASSERT_EQ(3u, list.size());
    EXPECT_STREQ("dev", list[1].getDeviceId());
    EXPECT_EQ(1, list[1].getCameraId());
    EXPECT_STREQ("239.0.0.1", list[1].getMulticastIP());
    EXPECT_EQ(5000, list[1].getMulticastProt());
    EXPECT_STREQ("", list[2].getDeviceId());
    EXPECT_EQ(0, list[2].getCameraId());
    EXPECT_STREQ("239.0.0.2", list[2].getMulticastIP());
    EXPECT_EQ(0, list[2].getMulticastProt());

    std::vector<AVStreamMulticastAddr> none;
    dir.write(kAVPath, oldXml("x", "<Configure name=\"Other\"/>\n"));
    EXPECT_FALSE(reader.getAVStreamMulticastAddrList(none));
    EXPECT_TRUE(none.empty());
}

std::string multicastNode(const std::string& skip)
{
    std::string attributes;
    const char* names[] = {"MulticastEnableFlag=\"true\"", "MulticastPort=\"70000\"", "MulticastInterval=\"3\"",
                           "MulticastHostIP=\"239.1.1.1\"", "MulticastIPProtoVer=\"1\""};
    for (const char* name : names) {
        if (skip.empty() || std::string(name).find(skip) != 0) {
            attributes += std::string(" ") + name;
        }
    }
    return "<Configure name=\"MulticastParam\"" + attributes + "/>\n";
}

TEST(MulticastParamConfig, RequiredValuesOfEveryNode)
{
    OldXmlDir dir;
    MulticastParamConfig reader;
    struct Case {
        const char* name;
        std::string body;
        bool result;
        std::size_t count;
    } cases[] = {
        {"two complete", multicastNode("") + multicastNode(""), true, 2},
        {"second lacks the interval", multicastNode("") + multicastNode("MulticastInterval") + multicastNode(""),
         false, 1},
        {"first lacks the flag", multicastNode("MulticastEnableFlag") + multicastNode(""), false, 0},
        {"no node", "<Configure name=\"Other\"/>\n", false, 0},
    };
    for (const Case& c : cases) {
        dir.write(kMulticastPath, oldXml("whatever", c.body));
        std::vector<MulticastParam> list;
        EXPECT_EQ(c.result, reader.getMulticastParamList(list, kMulticastPath)) << c.name;
        ASSERT_EQ(c.count, list.size()) << c.name;
        for (const MulticastParam& p : list) {
            EXPECT_TRUE(p.getEnableFlag()) << c.name;
            EXPECT_EQ(4464, p.getPort()) << c.name;
            EXPECT_EQ(3, p.getInterval()) << c.name;
            EXPECT_STREQ("239.1.1.1", p.getIP()) << c.name;
            EXPECT_EQ(1, p.getIPProtoVer()) << c.name;
        }
    }

    dir.write(kMulticastPath, oldXml("m", "<Configure name=\"MulticastParam\" MulticastEnableFlag=\"x\" MulticastPort=\"1\" "
                                          "MulticastInterval=\"2\" MulticastHostIP=\"" + std::string(49, '9') +
                                          "\" MulticastIPProtoVer=\"0\"/>\n"));
    std::vector<MulticastParam> list;
    EXPECT_TRUE(reader.getMulticastParamList(list, kMulticastPath));
    ASSERT_EQ(1u, list.size());
    EXPECT_STREQ("", list[0].getIP());
    EXPECT_FALSE(list[0].getEnableFlag());

    std::vector<MulticastParam> untouched;
    EXPECT_FALSE(reader.getMulticastParamList(untouched, "/mnt/mtd/code/config_file/none.xml"));
    EXPECT_FALSE(dir.exists("/mnt/mtd/code/config_file/none.xml"));
}

}  // namespace
