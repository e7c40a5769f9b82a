#include "oldconfig/NTPConfigV2.h"
#include "tests/oldconfig/EventFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char kPath[] = "/mnt/mtd/code/config_file/NTPConfigV2.xml";

class NTPConfigV2Test : public testing::Test {
protected:
    void SetUp() override { m_oDir.setAsFirmwareRoot(); }

    int read(const std::string& p_strBody, NTPParamV2& p_oParam)
    {
        m_oDir.writeFile(kPath, oldFormatFile("NTPConfig", p_strBody));
        NTPConfigV2 oReader(1, kPath);
        return oReader.getNTPParam(p_oParam);
    }

    TempDir m_oDir;
};

TEST_F(NTPConfigV2Test, AttributesAndTheirDefaults)
{
    const struct {
        std::string attributes;
        int version;
        bool enabled;
        const char* ip;
        int port;
        int runTime;
    } aCases[] = {
        {"NTPIp=\"pool.ntp.org\"", 1, false, "pool.ntp.org", 0, 12},
        {"IPProtoVer=\"2\" NTPEnableFlag=\"TRUE\" NTPIp=\"a\" NTPPort=\"65659\" NTPRunTime=\"24\"", 2, true, "a", 123,
         24},
        {"NTPEnableFlag=\"yes\" NTPPort=\"-1\" NTPRunTime=\"x\"", 1, false, "", 65535, 0},
        {"NTPEnableFlag=\"false\" NTPIp=\"" + std::string(257, 'i') + "\"", 1, false, "", 0, 12},
    };
    for (const auto& oCase : aCases) {
        NTPParamV2 oParam;
        oParam.setNTPIp("old");
        ASSERT_EQ(read(node("NTPParam", oCase.attributes) + node("NTPParam", "NTPIp=\"second\""), oParam), 0);
        EXPECT_EQ(oParam.getIPProtoVer(), oCase.version) << oCase.attributes;
        EXPECT_EQ(oParam.getNTPEnableFlag(), oCase.enabled) << oCase.attributes;
        EXPECT_STREQ(oParam.getNTPIp(), oCase.ip) << oCase.attributes;
        EXPECT_EQ(oParam.getNTPPort(), oCase.port) << oCase.attributes;
        EXPECT_EQ(oParam.getRunTime(), oCase.runTime) << oCase.attributes;
    }
}

TEST_F(NTPConfigV2Test, NoNodeOrNoFileLeavesTheRecord)
{
    NTPParamV2 oParam;
    ASSERT_EQ(read(node("Other", "NTPPort=\"1\""), oParam), 0);
    EXPECT_EQ(oParam.getNTPPort(), 123);
    EXPECT_EQ(oParam.getRunTime(), 12);
    EXPECT_EQ(oParam.getIPProtoVer(), 1);

    NTPConfigV2 oMissing(1, "/mnt/mtd/code/config_file/none.xml");
    oParam.setNTPPort(99);
    EXPECT_EQ(oMissing.getNTPParam(oParam), -103);
    EXPECT_EQ(oParam.getNTPPort(), 99);
    EXPECT_FALSE(m_oDir.exists("/mnt/mtd/code/config_file/none.xml"));
}

}  // namespace
