#include "oldconfig/ProtocolSecurityConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "oldconfig/SpecialCustomConfig.h"
#include "tests/oldconfig/OldXmlFixture.h"

namespace {

const char kProtocolPath[] = "/mnt/mtd/code/config_file/ProtocolSecurityConfig.xml";
const char kSpecialPath[] = "/mnt/mtd/code/config_file/SpecialCustomConfig.xml";

TEST(ProtocolSecurityConfig, ValueByValueGetters)
{
    struct Case {
        const char* name;
        std::string body;
        bool typeResult;
        int type;
        bool flagResult;
        bool flag;
    } cases[] = {
        {"both", "<Configure name=\"UserVerification\" SecurityVerificationType=\"2\" EnableFlag=\"true\"/>", true, 2,
         true, true},
        {"type missing", "<Configure name=\"UserVerification\" EnableFlag=\"false\"/>", false, 7, true, false},
        {"flag missing", "<Configure name=\"UserVerification\" SecurityVerificationType=\"1\"/>", true, 1, true, true},
        {"flag not a bool", "<Configure name=\"UserVerification\" EnableFlag=\"1\"/>", false, 7, true, false},
        {"no node", "<Configure name=\"Other\" SecurityVerificationType=\"1\"/>", false, 7, false, true},
    };
    for (const Case& c : cases) {
        OldXmlDir dir;
        dir.write(kProtocolPath, oldXml("ProtocolSecurityConfig", std::string(c.body) + "\n"));
        ProtocolSecurityConfig reader;
        ASSERT_TRUE(reader.init(kProtocolPath)) << c.name;
        int type = 7;
        EXPECT_EQ(c.typeResult, reader.getSecurityVerificationType(type)) << c.name;
        EXPECT_EQ(c.type, type) << c.name;
        bool flag = true;
        EXPECT_EQ(c.flagResult, reader.getEnableFlag(flag)) << c.name;
        EXPECT_EQ(c.flag, flag) << c.name;
    }
}

TEST(ProtocolSecurityConfig, InitWritesTheFileBackAsUtf8)
{
    OldXmlDir dir;
    dir.write(kProtocolPath, "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n<Configure name=\"ProtocolSecurityConfig\">"
                             "<Configure name=\"UserVerification\" SecurityVerificationType=\"2\"/></Configure>");
    ProtocolSecurityConfig reader;
    ASSERT_TRUE(reader.init(kProtocolPath));
    EXPECT_TRUE(reader.close());
    const std::string written = dir.read(kProtocolPath);
    EXPECT_NE(std::string::npos, written.find("encoding=\"utf-8\""));
    EXPECT_NE(std::string::npos, written.find("SecurityVerificationType=\"2\""));
}

TEST(ProtocolSecurityConfig, CreatedDocumentIsWrittenOnlyWhereNoFileWas)
{
    OldXmlDir dir;
    {
        ProtocolSecurityConfig reader;
        ASSERT_TRUE(reader.init(kProtocolPath));
        int type = 0;
        EXPECT_FALSE(reader.getSecurityVerificationType(type));
    }
    ASSERT_TRUE(dir.exists(kProtocolPath));
    EXPECT_NE(std::string::npos, dir.read(kProtocolPath).find("<Configure name=\"ProtocolSecurityConfig\""));

    dir.write(kProtocolPath, "not xml at all");
    {
        ProtocolSecurityConfig reader;
        ASSERT_TRUE(reader.init(kProtocolPath));
        bool flag = false;
        EXPECT_FALSE(reader.getEnableFlag(flag));
        EXPECT_TRUE(reader.close());
    }
    EXPECT_EQ("not xml at all", dir.read(kProtocolPath));
}

TEST(SpecialCustomConfig, OneNodePerSwitch)
{
    OldXmlDir dir;
    dir.write(kSpecialPath, oldXml("SpecialCustomConfig", "<Configure name=\"FrameRate\" ShowFlag=\"true\"/>\n"
                                                          "<Configure name=\"BitRate\" ShowFlag=\"1\"/>\n"
                                                          "<Configure name=\"StreamName\"/>\n"));
    SpecialCustomConfig reader;
    ASSERT_TRUE(reader.open(1, kSpecialPath, XmlConfigureTool::MODE_READ_ONLY));
    struct Case {
        const char* name;
        bool (SpecialCustomConfig::*get)(bool&);
        bool result;
        bool value;  // the bool starts true
    } cases[] = {
        {"frame rate", &SpecialCustomConfig::getFrameRateShowFlag, true, true},
        {"bit rate not a bool", &SpecialCustomConfig::getBitRateShowFlag, true, false},
        {"stream name without value", &SpecialCustomConfig::getStreamNameShowFlag, true, true},
        {"resolution name", &SpecialCustomConfig::getResolutionNameShowFlag, false, true},
        {"encode type", &SpecialCustomConfig::getEncodeTypeShowFlag, false, true},
        {"display info", &SpecialCustomConfig::getDisplayInfoShowFlag, false, true},
    };
    for (const Case& c : cases) {
        bool value = true;
        EXPECT_EQ(c.result, (reader.*c.get)(value)) << c.name;
        EXPECT_EQ(c.value, value) << c.name;
    }
}

}  // namespace
