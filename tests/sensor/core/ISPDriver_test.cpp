#include <gtest/gtest.h>

#include "platform/sensorhost/DriverCallLog.h"
#include "sensor/core/EE.h"
#include "sensor/core/SensorEEDefine.h"
#include "tests/sensor/support/SensorTestBed.h"
#include "tests/sensor/support/TestSenseController.h"

namespace {

typedef std::vector<std::string> Calls;

std::vector<int> wordsOf(int p_nLevel)
{
    CSL_IpipeEdgeEnhanceConfig config;
    EE().IpParaIntf_GetEdgeEnhanceCfg(0, p_nLevel, &config);
    return std::vector<int>(config.word, config.word + 19);
}

TEST(EE, RecordsForATableOfLevels)
{
    const struct {
        int level;
        int words[5];  // 13 to 17
        int row4;
    } cases[] = {
        {0, {31, 30, 312, 24, 45}, 8},      {10, {25, 48, 275, 25, 72}, 12},   {25, {17, 75, 220, 28, 112}, 16},
        {49, {4, 118, 131, 31, 127}, 48},   {50, {4, 120, 128, 32, 127}, 64},  {75, {4, 160, 114, 33, 127}, 96},
        {100, {4, 200, 100, 34, 127}, 144}, {150, {4, 200, 100, 34, 127}, 144},
    };
    for (const auto& entry : cases) {
        const std::vector<int> words = wordsOf(entry.level);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(words[13 + i], entry.words[i]) << "level " << entry.level << " word " << 13 + i;
        }
        EXPECT_EQ(words[4], entry.row4) << entry.level;
        EXPECT_EQ(words[3], 4);
        EXPECT_EQ(words[0], 1);
        EXPECT_EQ(words[18], 24);
    }
    EXPECT_EQ(wordsOf(150), wordsOf(100));
    CSL_IpipeEdgeEnhanceConfig config;
    EE().IpParaIntf_GetEdgeEnhanceCfg(0, 7, &config);
    EXPECT_EQ(config.table, SensorEEDefine::SensorEdgeEnhanceTbl);
}

TEST(EE, TheLookupTableHasItsShape)
{
    const std::int32_t* t = SensorEEDefine::SensorEdgeEnhanceTbl;
    EXPECT_EQ(t[32], 31);
    EXPECT_EQ(t[64], 63);
    EXPECT_EQ(t[128], 88);
    EXPECT_EQ(t[256], 114);
    EXPECT_EQ(t[349], 128);
    EXPECT_EQ(t[511], 128);
    EXPECT_EQ(t[673], 384);
    EXPECT_EQ(t[674], 385);
    EXPECT_EQ(t[768], 399);
    EXPECT_EQ(t[1018], 511);
    EXPECT_EQ(t[1020], 0);
    for (int i = 1; i < 512; ++i) {
        EXPECT_LE(t[i - 1], t[i]) << i;
    }
}

class ISPDriverTest : public ::testing::Test {
protected:
    ISPDriverTest() : m_controller(30) {}
    ~ISPDriverTest() noexcept override {}

    Calls pass()
    {
        DriverCallLog::clear();
        testing::internal::CaptureStdout();
        m_controller.ISPParamBody();
        m_output = testing::internal::GetCapturedStdout();
        return DriverCallLog::callTexts("DRV_");
    }

    void load(const std::string& p_strSections, const std::string& p_strAttributes = "time=\"2\"")
    {
        m_bed.writeISPTable(p_strAttributes, p_strSections);
        testing::internal::CaptureStdout();
        ASSERT_EQ(m_controller.ISPParamThreadInit(), 1);
        testing::internal::GetCapturedStdout();
    }

    SensorTestBed m_bed;
    TestSenseController m_controller;
    std::string m_output;
};

const char* const kDayNight =
    "<Configure name=\"DN\" enable=\"true\">\n"
    "  <Configure name=\"night\" min=\"0\" max=\"1\">\n"
    "    <ConfigItem name=\"EE\" value=\"0\"/><ConfigItem name=\"DC\" value=\"65541\"/>\n"
    "    <ConfigItem name=\"A0\" value=\"40\"/><ConfigItem name=\"TM\" value=\"7\"/>\n"
    "  </Configure>\n"
    "  <Configure name=\"day\" min=\"1\" max=\"2\">\n"
    "    <ConfigItem name=\"EE\" value=\"-1\"/><ConfigItem name=\"DC\" value=\"5\"/>\n"
    "    <ConfigItem name=\"A0\" value=\"-1\"/><ConfigItem name=\"TM\" value=\"9\"/>\n"
    "  </Configure>\n"
    "</Configure>\n";

TEST_F(ISPDriverTest, DayNightSectionReachesTheDriverOnlyWhenValuesChange)
{
    load(kDayNight);
    m_controller.setTNFMode(0);
    m_controller.m_nDNState = -1;
    EXPECT_EQ(pass(), Calls());  // state not known: no unit
    EXPECT_EQ(m_bed.waits().count(2, 0), 1);
    m_controller.m_nDNState = 0;
    EXPECT_EQ(pass(), (Calls{"DRV_ipipeSetEdgeEnhance(0,4,31,30,312,24,45)", "DRV_isifSetDcSub(5)",
                             "DRV_SetKTNFWorkMode(1)", "DRV_SetKTNF_TYPE(1)", "DRV_SetKTNF_TNF_A0(40)",
                             "DRV_SetKTNF_TNF_TM(-100)", "DRV_SetKTNFWorkMode(1)", "DRV_SetKTNF_TYPE(1)",
                             "DRV_SetKTNF_TNF_A0(40)", "DRV_SetKTNF_TNF_TM(7)"}));
    EXPECT_EQ(pass(), Calls());
    m_controller.m_nDNState = 1;
    EXPECT_EQ(pass(), (Calls{"DRV_ipipeSetEEEnable(0)", "DRV_isifSetDcSub(5)", "DRV_SetKTNFWorkMode(0)",
                             "DRV_SetKTNFWorkMode(0)"}));
    EXPECT_NE(m_output.find("close EE"), std::string::npos);
    EXPECT_EQ(m_controller.m_nLastDC, 5);
}

TEST_F(ISPDriverTest, EdgeEnhanceValuesOfTheTable)
{
    const struct {
        const char* value;
        Calls calls;
    } cases[] = {
        {"-2", {"DRV_ipipeSetEEEnable(1)"}},
        {"-100", {}},
        {"-7", {}},
        {"150", {"DRV_ipipeSetEdgeEnhance(1,4,4,200,100,34,127)"}},
    };
    for (const auto& entry : cases) {
        load(std::string("<Configure name=\"DN\" enable=\"true\"><Configure name=\"u\" min=\"0\" max=\"2\">"
                         "<ConfigItem name=\"EE\" value=\"") +
             entry.value + "\"/></Configure></Configure>");
        m_controller.m_nLastEE = -100;
        m_controller.m_nDNState = 1;
        EXPECT_EQ(pass(), entry.calls) << entry.value;
    }
}

TEST_F(ISPDriverTest, ModulesWithTheirOwnEdgeEnhanceAndModule21)
{
    TestSenseController isp(5);
    load(kDayNight);
    isp.ISPParamThreadInit();
    isp.m_nDNState = 0;
    DriverCallLog::clear();
    testing::internal::CaptureStdout();
    isp.ISPParamBody();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(DriverCallLog::callTexts("DRV_ipipe"), Calls());
    EXPECT_EQ(DriverCallLog::callTexts("DRV_isif"), Calls{"DRV_isifSetDcSub(5)"});

    TestSenseController block(21);
    block.ISPParamThreadInit();
    block.m_nDNState = 0;
    for (int i = 0; i < 2; ++i) {
        DriverCallLog::clear();
        testing::internal::CaptureStdout();
        block.ISPParamBody();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(DriverCallLog::callTexts("DRV_ipipe"), i == 0 ? Calls{"DRV_ipipeSetEEEnable(0)"} : Calls()) << i;
    }
}

TEST_F(ISPDriverTest, GainSectionAndItsFailures)
{
    load("<Configure name=\"GAIN\" enable=\"true\"><Configure name=\"low\" min=\"0\" max=\"10\">"
         "<ConfigItem name=\"DC\" value=\"3\"/></Configure></Configure>",
         "time=\"-4\"");
    EXPECT_EQ(pass(), Calls());
    EXPECT_NE(m_output.find("get current gain failed"), std::string::npos);
    // A negative time still paces the pass with the shortest wait.
    EXPECT_EQ(m_bed.waits().count(0, 0), 0);
    EXPECT_EQ(m_bed.waits().count(0, 100000), 1);
    m_controller.setGain(1, 4);
    EXPECT_EQ(pass(), Calls{"DRV_isifSetDcSub(3)"});
}

TEST_F(ISPDriverTest, NoiseFilterModeAndLevel)
{
    const struct {
        int level;
        Calls calls;
    } levels[] = {
        {0, {"DRV_SetKTNFWorkMode(0)"}},
        {1, {"DRV_SetKTNFWorkMode(1)", "DRV_SetKTNF_TYPE(1)", "DRV_SetKTNF_TNF_A0(255)"}},
        {50, {"DRV_SetKTNFWorkMode(1)", "DRV_SetKTNF_TYPE(1)", "DRV_SetKTNF_TNF_A0(129)"}},
        {100, {"DRV_SetKTNFWorkMode(1)", "DRV_SetKTNF_TYPE(1)", "DRV_SetKTNF_TNF_A0(0)"}},
    };
    for (const auto& entry : levels) {
        DriverCallLog::clear();
        testing::internal::CaptureStdout();
        m_controller.setTNF(entry.level);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(DriverCallLog::callTexts(), entry.calls) << entry.level;
        EXPECT_EQ(m_controller.m_nTNFLevel, entry.level);
    }
    DriverCallLog::clear();
    m_controller.setTNFMode(1);
    EXPECT_EQ(DriverCallLog::callTexts(), Calls{"DRV_SetKTNFWorkMode(0)"});
    EXPECT_EQ(m_controller.m_nLastA0, -1);
    EXPECT_EQ(m_controller.m_nLastTM, -1);
    DriverCallLog::clear();
    testing::internal::CaptureStdout();
    m_controller.setTNFMode(2);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(DriverCallLog::callTexts().back(), "DRV_SetKTNF_TNF_A0(0)");
    int mode = -1;
    m_controller.getTNFMode(mode);
    EXPECT_EQ(mode, 0);
    TestSenseController block(16);
    block.getTNFMode(mode);
    EXPECT_EQ(mode, 1);
    int level = -1;
    m_controller.getTNF(level);
    EXPECT_EQ(level, 50);
    m_controller.m_nTNFEnable = 0;
    m_controller.getTNF(level);
    EXPECT_EQ(level, 0);
}

TEST_F(ISPDriverTest, RealTimeUpdateReloadsInEveryPass)
{
    load(kDayNight, "realTimeUpdate=\"true\" time=\"1\"");
    m_controller.m_nDNState = 1;
    pass();
    m_bed.writeISPTable("realTimeUpdate=\"true\"",
                        "<Configure name=\"DN\" enable=\"true\"><Configure name=\"u\" min=\"0\" max=\"2\">"
                        "<ConfigItem name=\"DC\" value=\"77\"/></Configure></Configure>");
    EXPECT_EQ(pass(), Calls{"DRV_isifSetDcSub(77)"});
    EXPECT_EQ(m_controller.m_nISPDelayTime, 0);
}

}  // namespace
