#include <gtest/gtest.h>

#include <chrono>
#include <termios.h>

#include "platform/sensorhost/FakeGPIO.h"
#include "platform/sensorhost/HostClock.h"
#include "sensor/host/ModuleConfigureParser.h"
#include "sensor/host/ModuleParameterParser.h"
#include "sensor/host/SensorLanguageConfigParser.h"
#include "sensor/host/SensorParameterParser.h"
#include "platform/sensorhost/SerialUARTController.h"
#include "platform/sensorhost/RebootRecord.h"
#include "sensor/host/SystemHelper.h"
#include "technic/DVDeviceTime.h"
#include "tests/sensor/support/PtyPeer.h"
#include "tests/support/TempDir.h"

namespace {

TEST(SensorParameterParser, PairTexts)
{
    const struct {
        const char* text;
        int result;
        std::map<int, int> values;
    } cases[] = {
        {"", 1, {}},
        {"(1,5)(2,-7)(-3,0)", 1, {{1, 5}, {2, -7}, {-3, 0}}},
        {"(1,5)(1,6)", 1, {{1, 6}}},
        {"(1,5) (2,6)", 0, {{9, 9}}},
        {"(1,5", 0, {{9, 9}}},
        {"(1,)", 0, {{9, 9}}},
        {"(1,99999999999)", 0, {{9, 9}}},
        {"(a,1)", 0, {{9, 9}}},
    };
    for (const auto& entry : cases) {
        std::map<int, int> values;
        if (entry.result == 0) {
            values[9] = 9;
        }
        EXPECT_EQ(SensorParameterParser::parseSensorParameter(entry.text, values) != 0, entry.result == 1)
            << entry.text;
        EXPECT_EQ(values, entry.values) << entry.text;
    }
    EXPECT_EQ(SensorParameterParser::createSensorParameterString({{5, -1}, {1, 2}}), "(1,2)(5,-1)");
    EXPECT_EQ(SensorParameterParser::createSensorParameterString({}), "");
    std::set<int> ids;
    EXPECT_NE(SensorParameterParser::parseParameterIdList("3,1,-2", ids), 0);
    EXPECT_EQ(ids, (std::set<int>{-2, 1, 3}));
    EXPECT_NE(SensorParameterParser::parseParameterIdList("", ids), 0);
    EXPECT_EQ(SensorParameterParser::parseParameterIdList("1,", ids), 0);
    EXPECT_EQ(SensorParameterParser::parseParameterIdList("1;2", ids), 0);
}

TEST(ModuleParameterParser, KeyValueTexts)
{
    ModuleParameterParser parser;
    EXPECT_NE(parser.parse("RS485=/dev/ttyS1;GPIO=1,2,0;;HDR="), 0);
    std::string value;
    EXPECT_NE(parser.getValue("GPIO", value), 0);
    EXPECT_EQ(value, "1,2,0");
    EXPECT_NE(parser.getValue("HDR", value), 0);
    EXPECT_EQ(value, "");
    EXPECT_EQ(parser.getValue("TNF", value), 0);
    EXPECT_EQ(parser.parse("RS485"), 0);
    EXPECT_EQ(parser.parse("=1"), 0);
    EXPECT_EQ(parser.getValue("GPIO", value), 0);
    EXPECT_NE(parser.parse(""), 0);
}

TEST(HostParsers, ModuleAndLanguageFiles)
{
    TempDir dir;
    dir.writeFile("/m.xml", "<ModuleConfig><Module id=\"22\" detail=\"d\" parameters=\"p\"/><Module id=\"-1\"/>"
                            "<Other id=\"9\"/></ModuleConfig>");
    std::vector<ModuleConfigure> modules;
    EXPECT_NE(ModuleConfigureParser::parse(dir.under("/m.xml"), "", "", modules), 0);
    ASSERT_EQ(modules.size(), 2u);
    EXPECT_EQ(modules[0].getModuleId(), 22);
    EXPECT_EQ(modules[0].getDetail(), "d");
    EXPECT_EQ(modules[1].getParameters(), "");
    dir.writeFile("/bad.xml", "<ModuleConfig><Module id=\"x\"/></ModuleConfig>");
    EXPECT_EQ(ModuleConfigureParser::parse(dir.under("/bad.xml"), "", "", modules), 0);
    EXPECT_EQ(ModuleConfigureParser::parse(dir.under("/none.xml"), "", "", modules), 0);
    EXPECT_EQ(modules.size(), 2u);

    dir.writeFile("/l.xml", "<SensorLanguageConfig><Language id=\"1\" folder=\"en\"/></SensorLanguageConfig>");
    std::vector<SensorLanguageConfig> languages;
    EXPECT_NE(SensorLanguageConfigParser::parse(dir.under("/l.xml"), languages), 0);
    ASSERT_EQ(languages.size(), 1u);
    EXPECT_EQ(languages[0].getFolderName(), "en");
    dir.writeFile("/l2.xml", "<SensorLanguageConfig><Language id=\"1\"/></SensorLanguageConfig>");
    EXPECT_EQ(SensorLanguageConfigParser::parse(dir.under("/l2.xml"), languages), 0);
}

TEST(SerialUARTController, RealTtyLineSettingsAndWaits)
{
    PtyPeer peer;
    ASSERT_TRUE(peer.isOpen());
    SerialUARTController uart;
    uart.setWaitUnitMs(10);
    EXPECT_LT(uart.openPort("/tmp/../dev/null"), 0);
    EXPECT_LT(uart.openPort("relative"), 0);
    EXPECT_LT(uart.openPort("/dev/null"), 0);  // not a tty
    const int handle = uart.openPort(peer.slaveName().c_str());
    ASSERT_GE(handle, 0);
    EXPECT_EQ(uart.setPortAttributes(handle, 9600, 8, 0, 1), 1);
    struct termios settings;
    ASSERT_EQ(::tcgetattr(handle, &settings), 0);
    EXPECT_EQ(::cfgetospeed(&settings), static_cast<speed_t>(B9600));
    EXPECT_EQ(settings.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(settings.c_cflag & (PARENB | CSTOPB), 0u);
    EXPECT_EQ(uart.setPortAttributes(handle, 19200, 7, 2, 2), 1);
    ASSERT_EQ(::tcgetattr(handle, &settings), 0);
    // A pseudo-terminal keeps the speed and the stop bits (not parity or data bits).
    EXPECT_EQ(::cfgetospeed(&settings), static_cast<speed_t>(B19200));
    EXPECT_EQ(settings.c_cflag & CSTOPB, static_cast<tcflag_t>(CSTOPB));
    EXPECT_EQ(uart.setPortAttributes(handle, 1234, 8, 0, 1), 0);
    EXPECT_EQ(uart.setPortAttributes(handle, 9600, 9, 0, 1), 0);

    peer.addReply("\x81\x09", "\x90\x50\xFF");
    EXPECT_EQ(uart.writePort(handle, "\x81\x09", 2), 2);
    char buffer[8] = {0};
    EXPECT_EQ(uart.readPort(handle, buffer, 3, 50), 3);
    EXPECT_EQ(std::string(buffer, 3), "\x90\x50\xFF");
    // Fewer bytes than asked: the wait runs out (5 units of 10 ms).
    peer.send("ab");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(uart.readPort(handle, buffer, 5, 5), 2);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(waited, 0.045);
    EXPECT_LT(waited, 1.0);
    EXPECT_EQ(uart.readPort(handle, buffer, 5, 0), 0);
    EXPECT_EQ(uart.closePort(handle), 0);
}

TEST(FakeGPIO, RecordsAndScripts)
{
    FakeGPIO gpio;
    int level = -1;
    EXPECT_EQ(gpio.getGPIOLevel(1, 2, level), 0);
    gpio.scriptLevels(1, 2, {0, 1});
    EXPECT_EQ(gpio.getGPIOLevel(1, 2, level), 1);
    EXPECT_EQ(level, 0);
    gpio.getGPIOLevel(1, 2, level);
    gpio.getGPIOLevel(1, 2, level);
    EXPECT_EQ(level, 1);  // the last level repeats
    EXPECT_EQ(gpio.setGPIOLevel(3, 4, 1), 1);
    gpio.setWriteFails(3, 4, true);
    EXPECT_EQ(gpio.setGPIOLevel(3, 4, 0), 0);
    EXPECT_EQ(gpio.levelOf(3, 4), 1);
    EXPECT_EQ(gpio.levelsSet().size(), 1u);
}

TEST(HostServices, ClockAndReboot)
{
    HostClock::setSeconds(50.5);
    EXPECT_EQ(DVDeviceTime::getSeconds(), 50.5);
    HostClock::advanceSeconds(2);
    EXPECT_EQ(DVDeviceTime::getSeconds(), 52.5);
    HostClock::setTimeOfDay(18, 30);
    DVSystemTime now = DVSystemTime();
    DVDeviceTime::getCurrentTime(now);
    EXPECT_EQ(now.wHour, 18);
    EXPECT_EQ(now.wMinute, 30);
    HostClock::release();
    const double first = DVDeviceTime::getSeconds();
    EXPECT_GE(DVDeviceTime::getSeconds(), first);
    RebootRecord::clear();
    SystemHelper::rebootDevice("SensorController OpenPointLightFocus mode");
    EXPECT_EQ(RebootRecord::reasons(), std::vector<std::string>{"SensorController OpenPointLightFocus mode"});
    RebootRecord::clear();
}

}  // namespace
