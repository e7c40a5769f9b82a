#include "oldconfig/TimeRebootParamConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/oldconfig/OldXmlFixture.h"

namespace {

const char kPath[] = "/mnt/mtd/code/config_file/TimeRebootParamConfig.xml";

std::string item(const std::string& attributes)
{
    return "<ConfigItem " + attributes + "/>";
}

const std::string kFlag = "<Configure name=\"TimeRebootParam\" TimeRebootEnableFlag=\"true\"/>\n";
const std::string kFull1 = item("Month=\"1\" Day=\"2\" Weekday=\"3\" Second=\"4\"");
const std::string kFull2 = item("Month=\"5\" Day=\"6\" Weekday=\"abc\" Second=\"8\"");

TEST(TimeRebootParamConfig, FlagAndRebootTimes)
{
    struct Case {
        const char* name;
        std::string body;
        int result;
        bool flag;
        std::size_t count;
    } cases[] = {
        {"two items", kFlag + "<Configure name=\"RebootTime\">" + kFull1 + kFull2 + "</Configure>\n", 0, true, 2},
        {"no items", kFlag + "<Configure name=\"RebootTime\"/>\n", -1, true, 0},
        {"second of three incomplete",
         kFlag + "<Configure name=\"RebootTime\">" + kFull1 + item("Month=\"1\" Day=\"2\" Weekday=\"3\"") + kFull2 +
             "</Configure>\n",
         -1, true, 0},
        {"list nested in the flag node",
         "<Configure name=\"TimeRebootParam\" TimeRebootEnableFlag=\"true\"><Configure name=\"RebootTime\">" +
             kFull1 + "</Configure></Configure>\n",
         -1, true, 0},
        {"flag missing", "<Configure name=\"TimeRebootParam\"/><Configure name=\"RebootTime\">" + kFull1 +
                             "</Configure>\n",
         -2, false, 0},
        {"flag node missing", "<Configure name=\"RebootTime\">" + kFull1 + "</Configure>\n", -1, false, 0},
    };
    for (const Case& c : cases) {
        OldXmlDir dir;
        dir.write(kPath, oldXml("TimeRebootParamConfig", c.body));
        TimeRebootParamConfig reader;
        ASSERT_TRUE(reader.open(1, kPath, XmlConfigureTool::MODE_READ_WRITE)) << c.name;
        TimeRebootParam param;
        EXPECT_EQ(c.result, reader.getTimeRebootParam(param)) << c.name;
        EXPECT_EQ(c.flag, param.getEnableTimeReboot()) << c.name;
        ASSERT_EQ(c.count, param.getRebootTimeList().size()) << c.name;
        if (c.count == 2) {
            const RebootTime& first = param.getRebootTimeList()[0];
            const RebootTime& second = param.getRebootTimeList()[1];
            EXPECT_EQ(1, first.getMonth());
            EXPECT_EQ(2, first.getDay());
            EXPECT_EQ(3, first.getWeekday());
            EXPECT_EQ(4, first.getSecond());
            EXPECT_EQ(5, second.getMonth());
            EXPECT_EQ(0, second.getWeekday());
            EXPECT_EQ(8, second.getSecond());
        }
        EXPECT_TRUE(reader.close());
    }
}

TEST(TimeRebootParamConfig, MissingFileInModeTwoIsNeverWritten)
{
    // A document started for a missing file stays in memory: closing it
    // writes no new file in place of the old one.
    OldXmlDir dir;
    TimeRebootParamConfig reader;
    ASSERT_TRUE(reader.open(1, kPath, XmlConfigureTool::MODE_READ_WRITE));
    TimeRebootParam param;
    EXPECT_EQ(-1, reader.getTimeRebootParam(param));
    EXPECT_TRUE(reader.close());
    EXPECT_FALSE(dir.exists(kPath));
}

}  // namespace
