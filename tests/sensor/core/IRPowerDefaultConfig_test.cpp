#include <gtest/gtest.h>

#include "sensor/core/IRPowerDefaultConfig.h"
#include "tests/support/TempDir.h"

namespace {

class IRPowerDefaultConfigTest : public ::testing::Test {
protected:
    IRPowerDefaultConfigTest() : m_path(m_dir.path() + "/IRPower.xml") {}

    TempDir m_dir;
    std::string m_path;
};

TEST_F(IRPowerDefaultConfigTest, VersionOfAMissingFileAndCreation)
{
    IRPowerDefaultConfig config;
    int version = 0;
    EXPECT_EQ(config.getVersion(1, m_path, version), -4);
    EXPECT_FALSE(m_dir.exists("/IRPower.xml"));
    EXPECT_EQ(config.setVersion(1, m_path, 5), 0);
    const std::string text = m_dir.readFile("/IRPower.xml");
    EXPECT_NE(text.find("<Configure name=\"IRConfig\">"), std::string::npos) << text;
    EXPECT_NE(text.find("version=\"5\""), std::string::npos) << text;
    EXPECT_EQ(text.find("version=\"1\""), std::string::npos) << text;
    IRPowerDefaultConfig again;
    EXPECT_EQ(again.getVersion(1, m_path, version), 0);
    again.close();
    EXPECT_EQ(version, 5);
    // Answered from memory afterwards.
    m_dir.writeFile("/IRPower.xml", "<Configure name=\"IRConfig\"/>");
    EXPECT_EQ(again.getVersion(1, m_path, version), 0);
    EXPECT_EQ(version, 5);
}

TEST_F(IRPowerDefaultConfigTest, LoadRows)
{
    IRPowerParamV2 param;
    IRPowerDefaultConfig config;
    EXPECT_EQ(config.load(1, m_path, param), -4);
    const struct {
        const char* body;
        int result;
        std::size_t rows;
    } cases[] = {
        {"<Configure name=\"version\"/>", -1, 0},
        {"<Configure name=\"IRPower\"/>", -2, 0},
        {"<Configure name=\"IRPower\"><ConfigItem zoomup=\"1\" far=\"2\" mid=\"3\" near=\"4\" extra=\"x\"/>"
         "<ConfigItem zoomup=\"5\" far=\"6\" mid=\"7\" near=\"8\"/></Configure>",
         0, 2},
    };
    for (const auto& entry : cases) {
        m_dir.writeFile("/IRPower.xml", std::string("<Configure name=\"IRConfig\">") + entry.body + "</Configure>");
        IRPowerDefaultConfig reader;
        EXPECT_EQ(reader.load(1, m_path, param), entry.result) << entry.body;
        EXPECT_EQ(param.getIrPower().size(), entry.rows);
    }
    EXPECT_EQ(param.getIrPower()[1].getMidPower(), 7);
    m_dir.writeFile("/IRPower.xml",
                    "<Configure name=\"IRConfig\"><Configure name=\"IRPower\">"
                    "<ConfigItem zoomup=\"1\" far=\"2\" mid=\"3\" near=\"4\"/><ConfigItem zoomup=\"1\" far=\"2\" mid=\"3\" near=\"4\"/>"
                    "<ConfigItem zoomup=\"1\" far=\"2\" mid=\"3\"/></Configure></Configure>");
    IRPowerDefaultConfig reader;
    EXPECT_EQ(reader.load(1, m_path, param), -3);
    EXPECT_EQ(param.getIrPower()[0].getZoomUp(), 1);
    EXPECT_EQ(param.getIrPower()[1].getNearPower(), 8);  // unchanged
}

}  // namespace
