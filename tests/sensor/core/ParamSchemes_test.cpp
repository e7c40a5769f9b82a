/*
 * Checks how a sensor controller chooses among three stored parameter schemes: by the clock, by
 * hand, and after a refused send or a reset. The fixture initialises a controller, stops its
 * threads, then writes the scheme files and loads them. From there the tests run the automatic
 * step themselves through schemeAt, so no thread competes with the checks. They compare the scheme
 * index in memory with the stored one, since the two can differ.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sensorhost/FakeGPIO.h"
#include "platform/sensorhost/HostClock.h"
#include "tests/sensor/support/ScriptedUART.h"
#include "tests/sensor/support/SensorTestBed.h"
#include "tests/sensor/support/TestSenseController.h"

namespace {

const std::string kDir = "/mnt/mtd/code/config_file/";

class SchemeController : public TestSenseController {
public:
    SchemeController()
    {
        addIds(1, 1, 2);
        setModuleValue(1, 11);
        setModuleValue(2, 12);
        m_nParamMode = 0;
    }
    // Threads stop while the object is still whole; one running past this body could call into a
    // partly destroyed controller.
    ~SchemeController() noexcept(false) override { stopControllerThreads(); }
};

// Windows: scheme 0 00:00-12:00, scheme 1 08:00-20:00, scheme 2 disabled.
class ParamSchemesTest : public ::testing::Test {
protected:
    ParamSchemesTest() : m_gpio(new FakeGPIO()), m_uart(new ScriptedUART())
    {
        m_controller.setOperator(m_uart, m_gpio);
        ModuleConfigure module;
        module.setModuleId(30);
        testing::internal::CaptureStdout();
        m_controller.init(0, module, VideoResolution());
        m_controller.stopControllerThreads();
        // 500 enables a scheme, 501 and 503 are its start and end hours: 8 and 20 in sensor1.cfg
        // give 08:00-20:00. Id 1 differs in each file (100, 101, 102), so reading it tells which
        // scheme was applied.
        m_bed.dir().writeFile(kDir + "sensor0.cfg", "(1,100)(2,0)(500,1)(501,0)(502,0)(503,12)(504,0)");
        m_bed.dir().writeFile(kDir + "sensor1.cfg", "(1,101)(2,1)(500,1)(501,8)(502,0)(503,20)(504,0)");
        m_bed.dir().writeFile(kDir + "sensor2.cfg", "(1,102)(2,2)(500,0)(501,0)(502,0)(503,24)(504,0)");
        m_controller.loadSchemeParamToMemory();
        m_controller.m_nParamMode = 1;
        testing::internal::GetCapturedStdout();
    }
    ~ParamSchemesTest() noexcept override {}

    // Runs one automatic step at the given time and returns the index then in memory: -2 while no
    // scheme was ever chosen, -1 when no window fits. Not to be called while stdout is captured,
    // as gtest allows one capture at a time.
    int schemeAt(int p_nHour, int p_nMinute)
    {
        HostClock::setTimeOfDay(p_nHour, p_nMinute);
        testing::internal::CaptureStdout();
        m_controller.paramSchemeSwitchBody();
        testing::internal::GetCapturedStdout();
        return m_controller.m_nCurrentParamScheme;
    }

    // Any name but "SchemeIndex" reads the mode. The getters' results are dropped; a value they
    // leave untouched shows as "-99".
    std::string fileValue(const char* p_szName)
    {
        int value = -99;
        std::string text;
        if (std::string(p_szName) == "SchemeIndex") {
            m_controller.getParamSchemeFromFile(value);
        } else {
            m_controller.getParamSchemeModeFromFile(value);
        }
        return std::to_string(value);
    }

    // Declared before the controller, so the test bed is destroyed after it.
    SensorTestBed m_bed;
    SafePointer<IGPIO> m_gpio;
    SafePointer<IUARTController> m_uart;
    SchemeController m_controller;
};

// 09:00 lies in windows 0 and 1, and the lower index wins; 13:00 lies in window 1 alone. At 21:00
// id 1 goes back to 11, the module's value at init.
TEST_F(ParamSchemesTest, TheClockChoosesTheFirstEnabledWindow)
{
    EXPECT_EQ(schemeAt(9, 0), 0);
    EXPECT_EQ(fileValue("SchemeIndex"), "0");
    int value = 0;
    m_controller.getParameter(1, value);
    EXPECT_EQ(value, 100);
    EXPECT_EQ(schemeAt(13, 0), 1);
    m_controller.getParameter(1, value);
    EXPECT_EQ(value, 101);
    EXPECT_EQ(schemeAt(21, 0), -1);  // no window: the factory parameters
    m_controller.getParameter(1, value);
    EXPECT_EQ(value, 11);
    EXPECT_EQ(fileValue("SchemeIndex"), "-1");
}

TEST_F(ParamSchemesTest, TheCurrentSchemeIsNotAppliedAgain)
{
    EXPECT_EQ(schemeAt(9, 0), 0);
    m_controller.clearRecords();
    // A marker: storing the index again would have to replace or reject this text, so finding it
    // unchanged shows that the file was left alone.
    m_bed.dir().writeFile(kDir + "sensor.xml", "not xml");
    EXPECT_EQ(schemeAt(10, 0), 0);
    EXPECT_TRUE(m_controller.sent().empty());
    EXPECT_EQ(m_bed.read(kDir + "sensor.xml"), "not xml");
}

TEST_F(ParamSchemesTest, ManualModeAndResettingStopTheAutomaticStep)
{
    m_controller.m_nParamMode = 0;
    EXPECT_EQ(schemeAt(13, 0), -2);
    // Automatic mode is any non-zero value tried here, not 1 alone: with 7 the last step switches,
    // so only m_bResetting holds back the one before.
    m_controller.m_nParamMode = 7;
    m_controller.m_bResetting = true;
    EXPECT_EQ(schemeAt(13, 0), -2);
    m_controller.m_bResetting = false;
    EXPECT_EQ(schemeAt(13, 0), 1);
}

TEST_F(ParamSchemesTest, ChoosingBySetParamScheme)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(m_controller.setParamScheme(2), 1);  // disabled, but chosen by hand
    EXPECT_EQ(m_controller.m_nCurrentParamScheme, 2);
    m_controller.clearRecords();
    EXPECT_EQ(m_controller.setParamScheme(2), 1);  // current: only the flush
    EXPECT_TRUE(m_controller.sent().empty());
    // There is no scheme 5: the call is refused, and scheme 2 stays current in memory and in the
    // file.
    EXPECT_EQ(m_controller.setParamScheme(5), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(m_controller.m_nCurrentParamScheme, 2);
    EXPECT_EQ(fileValue("SchemeIndex"), "2");
}

TEST_F(ParamSchemesTest, AFailedSchemeKeepsTheNewIndexAndStopsTheAutomaticStep)
{
    // The module refuses id 1, so scheme 1 fails while being applied. Memory already says 1, but
    // the file keeps -2 because the index is stored only after success.
    m_controller.setSendResult(1, 0);
    EXPECT_EQ(schemeAt(13, 0), 1);
    EXPECT_TRUE(m_controller.m_bResetting);
    EXPECT_EQ(fileValue("SchemeIndex"), "-2");
    EXPECT_NE(m_bed.errorLog().find("Auto switch  Scheme error"), std::string::npos);
    m_controller.setSendResult(1, 1);
    EXPECT_EQ(schemeAt(9, 0), 1);  // nothing happens while resetting stays on
    testing::internal::CaptureStdout();
    EXPECT_EQ(m_controller.resetParameters(), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(m_controller.m_bResetting);
    EXPECT_EQ(m_controller.m_nCurrentParamScheme, 0);
    EXPECT_EQ(fileValue("SchemeMode"), "0");
    EXPECT_EQ(m_bed.read(kDir + "sensor1.cfg"), "(1,11)(2,12)(500,0)(501,0)(502,0)(503,24)(504,0)");
    EXPECT_EQ(schemeAt(21, 0), 0);  // scheme 0 now covers the whole day
}

TEST_F(ParamSchemesTest, ModeAndFileItems)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(m_controller.setParamMode(7), 1);
    int mode = 0;
    EXPECT_EQ(m_controller.getParamMode(mode), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(mode, 7);
    EXPECT_EQ(fileValue("SchemeMode"), "7");
    // Text that is no number is stored, and reads back as 0 with a successful result.
    EXPECT_EQ(m_controller.setValueToParamSchemeNode("SchemeMode", "abc"), 1);
    EXPECT_EQ(m_controller.getParamSchemeModeFromFile(mode), 1);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(m_controller.setValueToParamSchemeNode("Missing", "1"), 0);
    // An existing sensor.xml is left as it is.
    const std::string before = m_bed.read(kDir + "sensor.xml");
    EXPECT_EQ(m_controller.createSensorXML(), 1);
    EXPECT_EQ(m_bed.read(kDir + "sensor.xml"), before);
    // Well-formed, but without a SchemeMode node: the mode cannot be stored, so setParamMode fails
    // and memory keeps 7.
    m_bed.dir().writeFile(kDir + "sensor.xml", "<Configure name=\"sensor\"/>");
    testing::internal::CaptureStdout();
    EXPECT_EQ(m_controller.setParamMode(3), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(m_controller.m_nParamMode, 7);
    // One that is not there and cannot be made (its folder is gone) is no success.
    std::filesystem::remove_all(m_bed.dir().under(kDir));
    testing::internal::CaptureStdout();
    EXPECT_EQ(m_controller.createSensorXML(), 0);
    testing::internal::GetCapturedStdout();
}

}  // namespace
