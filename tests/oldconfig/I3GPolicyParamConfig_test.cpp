#include "oldconfig/I3GPolicyParamConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/oldconfig/OldXmlFixture.h"

namespace {

const char kPath[] = "/mnt/mtd/code/config_file/I3GPolicyParamConfig.xml";

std::string policy(const std::string& attributes, const std::string& children)
{
    return "<Configure name=\"I3GPolicyParam\" " + attributes + ">" + children + "</Configure>\n";
}

const std::string kSchedule =
    "<Configure name=\"ScheduleTimeParam\"><Configure name=\"ScheduleWeekList\">"
    "<Configure name=\"ScheduleWeek\" WeekDay=\"1\"><Configure name=\"t\" StartTime=\"0\" EndTime=\"10\"/></Configure>"
    "<Configure name=\"ScheduleWeek\" WeekDay=\"2\"/></Configure>"
    "<Configure name=\"ScheduleTimeSegmentList\"><Configure name=\"ScheduleTimeSegment\" BeginTime=\"5\" EndTime=\"6\"/>"
    "</Configure></Configure>";

struct Expected {
    bool result = true;
    bool enable = false;
    bool messageEnable = false;
    std::string connectPhone, connectContent, disconnectPhone, disconnectContent;
    bool timeEnable = false;
    int onlineMode = 1;
    std::size_t weeks = 0;
    std::size_t segments = 0;
};

TEST(I3GPolicyParamConfig, PolicyAndSubPolicies)
{
    const std::string phone32(32, '1');
    struct Case {
        const char* name;
        std::string body;
        Expected e;
    } cases[] = {
        {"flag only", policy("EnableFlag=\"true\"", ""), [] { Expected e; e.enable = true; return e; }()},
        {"later message node overwrites what it carries",
         policy("", "<Configure name=\"3GMessageConnectPolicyParam\" EnableFlag=\"true\" ConnectMessagePhoneNO=\"" +
                        phone32 + "\" DisconnectMessagePhoneNO=\"d1\"/>"
                        "<Configure name=\"3GMessageConnectPolicyParam\" ConnectMessagePhoneNO=\"c2\" "
                        "ConnectMessageContent=\"" + std::string(257, 'x') + "\"/>"),
         [] { Expected e; e.messageEnable = true; e.connectPhone = "c2"; e.disconnectPhone = "d1"; return e; }()},
        {"every message value to its own field",
         policy("", "<Configure name=\"3GMessageConnectPolicyParam\" ConnectMessagePhoneNO=\"cp\" "
                    "ConnectMessageContent=\"cc\" DisconnectMessagePhoneNO=\"dp\" DisconnectMessageContent=\"dc\"/>"),
         [] {
             Expected e;
             e.connectPhone = "cp";
             e.connectContent = "cc";
             e.disconnectPhone = "dp";
             e.disconnectContent = "dc";
             return e;
         }()},
        {"time policy with schedule",
         policy("", "<Configure name=\"3GTimeConnectPolicyParam\" EnableFlag=\"TRUE\" OnlineMode=\"0\">" + kSchedule +
                        "</Configure>"),
         [] { Expected e; e.timeEnable = true; e.onlineMode = 0; e.weeks = 2; e.segments = 1; return e; }()},
        {"second time node replaces the schedule",
         policy("", "<Configure name=\"3GTimeConnectPolicyParam\">" + kSchedule +
                        "</Configure><Configure name=\"3GTimeConnectPolicyParam\"/>"),
         Expected()},
        {"segments without weeks",
         policy("", "<Configure name=\"3GTimeConnectPolicyParam\"><Configure name=\"ScheduleTimeParam\">"
                    "<Configure name=\"ScheduleTimeSegmentList\"><Configure name=\"ScheduleTimeSegment\"/>"
                    "</Configure></Configure></Configure>"),
         Expected()},
        {"children named like the records are not read",
         policy("", "<Configure name=\"I3GMessageConnectPolicyParam\" EnableFlag=\"true\"/>"
                    "<Configure name=\"I3GTimeConnectPolicyParam\" OnlineMode=\"5\"/>"),
         Expected()},
        {"last node wins", policy("EnableFlag=\"true\"", "<Configure name=\"3GTimeConnectPolicyParam\" OnlineMode=\"7\"/>") +
                               policy("", ""),
         [] { Expected e; e.enable = true; return e; }()},
        {"no node", "<Configure name=\"Other\"/>\n", [] { Expected e; e.result = false; return e; }()},
    };
    for (const Case& c : cases) {
        OldXmlDir dir;
        const std::string file = oldXml("I3GPolicyParamConfig", c.body);
        dir.write(kPath, file);
        I3GPolicyParamConfig reader;
        ASSERT_TRUE(reader.open(1, kPath, XmlConfigureTool::MODE_READ_ONLY)) << c.name;
        I3GPolicyParam p;
        EXPECT_EQ(c.e.result, reader.getI3GPolicyParam(p)) << c.name;
        EXPECT_TRUE(reader.close());
        const I3GMessageConnectPolicyParam& m = p.getI3GMessageConnectPolicyParam();
        const I3GTimeConnectPolicyParam& t = p.getI3GTimeConnectPolicyParam();
        EXPECT_EQ(c.e.enable, p.getEnableFlag()) << c.name;
        EXPECT_EQ(c.e.messageEnable, m.getEnableFlag()) << c.name;
        EXPECT_EQ(c.e.connectPhone, m.getConnectMessagePhoneNO()) << c.name;
        EXPECT_EQ(c.e.connectContent, m.getConnectMessageContent()) << c.name;
        EXPECT_EQ(c.e.disconnectPhone, m.getDisconnectMessagePhoneNO()) << c.name;
        EXPECT_EQ(c.e.disconnectContent, m.getDisconnectMessageContent()) << c.name;
        EXPECT_EQ(c.e.timeEnable, t.getEnableFlag()) << c.name;
        EXPECT_EQ(c.e.onlineMode, t.getOnlineMode()) << c.name;
        EXPECT_EQ(c.e.weeks, t.getScheduleTimeParam().getScheduleWeekList().size()) << c.name;
        EXPECT_EQ(c.e.segments, t.getScheduleTimeParam().getScheduleTimeSegmentList().size()) << c.name;
        EXPECT_STREQ("", t.getScheduleTimeParam().getDeviceId()) << c.name;
        EXPECT_EQ(0, t.getScheduleTimeParam().getCameraId()) << c.name;
        EXPECT_EQ(file, dir.read(kPath)) << c.name;
    }
}

TEST(I3GPolicyParamConfig, RetryByCreating)
{
    OldXmlDir dir;
    {
        I3GPolicyParamConfig reader;
        ASSERT_TRUE(reader.open(1, kPath, XmlConfigureTool::MODE_READ_ONLY));
        I3GPolicyParam p;
        EXPECT_FALSE(reader.getI3GPolicyParam(p));
    }
    EXPECT_NE(std::string::npos, dir.read(kPath).find("<Configure name=\"I3GPolicyParamConfig\" />"));

    dir.write(kPath, "<broken");
    {
        I3GPolicyParamConfig reader;
        ASSERT_TRUE(reader.open(1, kPath, XmlConfigureTool::MODE_READ_ONLY));
        I3GPolicyParam p;
        EXPECT_FALSE(reader.getI3GPolicyParam(p));
    }
    EXPECT_EQ("<broken", dir.read(kPath));
}

}  // namespace
