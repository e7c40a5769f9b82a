#include <gtest/gtest.h>

#include "sensor/core/ISPParam.h"
#include "sensor/core/ISPParamParse.h"
#include "tests/sensor/support/SensorTestBed.h"

namespace {

TEST(ISPParam, LookupsByRangeAndMerging)
{
    ISPParam table;
    int value = -7;
    EXPECT_EQ(table.getParam("DN", "EE", 0, value), 0);
    table.setParam("DN", "night", 0, 1, "EE", 10);
    table.setParam("DN", "day", 1, 2, "EE", 60);
    table.setParam("DN", "night", 5, 9, "DC", 3);  // same name: the first range stays
    table.setParam("DN", "wide", 0, 5, "TM", 4);   // overlaps, stands later
    const struct {
        const char* name;
        int selector;
        int result;
        int value;
    } cases[] = {{"EE", 0, 1, 10}, {"EE", 1, 1, 60}, {"EE", 2, 0, -7}, {"DC", 0, 1, 3},
                 {"DC", 6, 0, -7}, {"TM", 0, 0, -7}, {"TM", 3, 1, 4},  {"EE", -1, 0, -7}};
    for (const auto& entry : cases) {
        value = -7;
        EXPECT_EQ(table.getParam("DN", entry.name, entry.selector, value), entry.result)
            << entry.name << " " << entry.selector;
        EXPECT_EQ(value, entry.value) << entry.name << " " << entry.selector;
    }
    bool flag = true;
    EXPECT_EQ(table.getEnableFlag("DN", flag), 0);
    table.setEnableFlag("GAIN", true);
    EXPECT_EQ(table.getEnableFlag("GAIN", flag), 1);
    EXPECT_TRUE(flag);
    EXPECT_EQ(table.getParam("GAIN", "EE", 0, value), 0);
    table.clear();
    EXPECT_EQ(table.getEnableFlag("GAIN", flag), 0);
}

TEST(ISPParamParse, ReadsTheTableFile)
{
    SensorTestBed bed;
    bed.writeISPTable("realTimeUpdate=\"TRUE\"",
                      "<Configure name=\"DN\" enable=\"true\">\n"
                      "  <Configure name=\"night\" min=\"0\" max=\"1\">\n"
                      "    <ConfigItem name=\"EE\" value=\"20\"/><ConfigItem name=\"A0\" value=\"-1\"/>\n"
                      "  </Configure>\n"
                      "  <Configure name=\"night\" min=\"7\" max=\"9\"><ConfigItem name=\"DC\" value=\"12x\"/></Configure>\n"
                      "  <Configure name=\"nothing\"><ConfigItem name=\"EE\" value=\"3\"/></Configure>\n"
                      "</Configure>\n"
                      "<Configure name=\"GAIN\" enable=\"maybe\"/>\n"
                      "<Configure name=\"DN\" enable=\"false\"/>\n");
    ISPParamParse parser;
    ASSERT_EQ(parser.parse(), 1);
    EXPECT_TRUE(parser.getRealTimeUpdate());
    EXPECT_EQ(parser.getDelayTime(), 0);  // no "time": 0
    ISPParam table;
    parser.getISPParam(table);
    bool flag = true;
    EXPECT_EQ(table.getEnableFlag("DN", flag), 1);
    EXPECT_FALSE(flag);  // the later section's flag
    EXPECT_EQ(table.getEnableFlag("GAIN", flag), 1);
    EXPECT_FALSE(flag);
    int value = 0;
    EXPECT_EQ(table.getParam("DN", "EE", 0, value), 1);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(table.getParam("DN", "DC", 0, value), 1);
    EXPECT_EQ(value, 12);
    EXPECT_EQ(table.getParam("DN", "EE", 8, value), 0);  // the merged unit keeps range 0-1
}

TEST(ISPParamParse, FilesItCannotUse)
{
    SensorTestBed bed;
    const char* const files[] = {"", "<Other name=\"x\"/>", "<Configure name=\"ISPParam\"/>", "<Configure"};
    for (const char* text : files) {
        bed.dir().writeFile("/hd1/program/config/ISPParam.xml", text);
        ISPParamParse parser;
        testing::internal::CaptureStdout();
        EXPECT_EQ(parser.parse(), 0) << text;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "open ISPParam.xml failed\n");
        EXPECT_EQ(parser.getDelayTime(), 1);
        EXPECT_FALSE(parser.getRealTimeUpdate());
    }
    bed.writeISPTable("time=\"3\" realTimeUpdate=\"1\"", "");
    ISPParamParse parser;
    EXPECT_EQ(parser.parse(), 1);
    EXPECT_EQ(parser.getDelayTime(), 3);
    EXPECT_FALSE(parser.getRealTimeUpdate());
}

}  // namespace
