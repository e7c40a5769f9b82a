#include <gtest/gtest.h>

#include "sensor/core/IRPowerDefaultConfig.h"
#include "tests/support/TempDir.h"

namespace {

// One IRPowerDefaultConfig keeps its XmlConfigureTool and opens it again for
// every file: each file is read by its own declaration, never by the one of
// the file opened before. The second file declares nothing (so it is GB2312)
// and names its rows in GB2312 ("大门").
TEST(IRPowerDefaultConfigReopen, EachFileIsReadByItsOwnDeclaration)
{
    TempDir dir;
    dir.writeFile("/utf8.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Configure name=\"IRConfig\">"
                               "<Configure name=\"IRPower\"><ConfigItem zoomup=\"1\" far=\"2\" mid=\"3\" near=\"4\" "
                               "label=\"\xE4\xB8\xAD\xE6\x96\x87\"/></Configure></Configure>\n");
    dir.writeFile("/plain.xml", "<Configure name=\"IRConfig\"><Configure name=\"IRPower\">"
                                "<ConfigItem zoomup=\"5\" far=\"6\" mid=\"7\" near=\"8\" label=\"\xB4\xF3\xC3\xC5\"/>"
                                "</Configure></Configure>\n");
    IRPowerDefaultConfig config;
    for (int round = 0; round < 2; ++round) {
        IRPowerParamV2 first;
        ASSERT_EQ(config.load(1, dir.under("/utf8.xml"), first), 0) << round;
        ASSERT_EQ(first.getIrPower().size(), 1u);
        EXPECT_EQ(first.getIrPower()[0].getNearPower(), 4);
        IRPowerParamV2 second;
        ASSERT_EQ(config.load(1, dir.under("/plain.xml"), second), 0) << round;
        ASSERT_EQ(second.getIrPower().size(), 1u);
        EXPECT_EQ(second.getIrPower()[0].getNearPower(), 8);
    }
}

}  // namespace
