/*
 * Checks how a module's configuration texts become an open serial port, GPIO line triples and
 * plain numbers. ModuleSerialPort parses the detail, picks the device and the settings, then scans
 * the settings, opens the device and sets its attributes on a ScriptedUART that records the calls.
 * ModuleGpioLines and ModuleDetail read the remaining keys from the same kind of text. The tests
 * pin down three things at each failure: the result, the text told and where it goes, and what was
 * left untouched.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "sensor/host/ModuleParameterParser.h"
#include "sensor/modules/ModuleDetail.h"
#include "sensor/modules/ModuleGpioLines.h"
#include "sensor/modules/ModuleSerialPort.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/ScriptedUART.h"
#include "tests/sensor/support/SensorTestBed.h"
#include "tests/sensor/support/TestSenseController.h"

namespace {

// Each failure has wording of its own, so a test can tell from the log which step failed. The
// failure texts carry no newline, as the console sink ends the line itself; the settings line
// brings its own.
const ModuleSerialPort::Texts kLogged = {ModuleSerialPort::kErrorLog,
                                         "detail unparsed",
                                         "device missing",
                                         "parameters unparsed",
                                         "settings missing",
                                         "scan gave nRet=%d",
                                         "LINE(%s) param is (%d,%d,%d,%d)\n",
                                         "no port (%s)",
                                         "refused(%s,%d,%d,%d,%d)",
                                         false};

class ModuleSerialPortTest : public ::testing::Test {
protected:
    // m_pointer is initialised from m_uart, so m_uart must stay declared ahead of it: members are
    // built in declaration order, not in the order of this list.
    ModuleSerialPortTest() : m_uart(new ScriptedUART()), m_pointer(m_uart) {}
    ~ModuleSerialPortTest() noexcept override {}

    // Builds a new ModuleSerialPort for each call, so one test can switch texts between calls
    // while the UART's records add up.
    int open(const ModuleSerialPort::Texts& p_texts, const std::string& p_strDevice,
             const std::string& p_strSettings, const std::string* p_pShown = nullptr)
    {
        return ModuleSerialPort(m_controller, p_texts).open(m_pointer, p_strDevice, p_strSettings, m_nHandle, p_pShown);
    }

    SensorTestBed m_bed;
    WithLogs<TestSenseController> m_controller;
    ScriptedUART* m_uart;
    SafePointer<IUARTController> m_pointer;
    // A value no scripted open returns, so the 7 checked later can only have come from open().
    int m_nHandle = -100;
};

TEST_F(ModuleSerialPortTest, OpensTheDeviceAndSetsTheLineWithTheLastTwoSwapped)
{
    // The settings line goes to stdout even though the sink is the error log, so both places are
    // checked.
    testing::internal::CaptureStdout();
    const std::string shown = "9600,8,1,2";
    EXPECT_EQ(open(kLogged, "/dev/ttyS1", "9600,8,1,2"), 1);
    // The shown text replaces the device name in the settings line only; the port opened is still
    // /dev/ttyS2.
    EXPECT_EQ(open(kLogged, "/dev/ttyS2", "4800,7,2,1", &shown), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "LINE(/dev/ttyS1) param is (9600,8,1,2)\nLINE(9600,8,1,2) param is (4800,7,2,1)\n");
    EXPECT_EQ(m_nHandle, 7);
    EXPECT_EQ(m_uart->openedDevices(), (std::vector<std::string>{"/dev/ttyS1", "/dev/ttyS2"}));
    // The UART takes the last two numbers the other way round: "9600,8,1,2" is set as 9600, 8, 2,
    // 1 on handle 7.
    EXPECT_EQ(m_uart->attributes(), (std::vector<std::vector<int> >{{7, 9600, 8, 2, 1}, {7, 4800, 7, 1, 2}}));
    EXPECT_EQ(m_bed.errorLog(), "");
}

TEST(ModuleSerialPort, EveryFailureTellsItsOwnText)
{
    // The rows follow the order of the steps. Three numbers or an empty text (counts 3 and -1)
    // fail before the UART is touched. A path outside /dev, or one climbing out with "..", is
    // turned down without an open call but tells the same text as an open that fails. The refusal
    // of the attributes shows the numbers already swapped: 8,1,0 appears as 8,0,1.
    const struct {
        const char* device;
        const char* settings;
        int openResult;
        int attributesResult;
        const char* told;
        bool opened;
    } cases[] = {
        {"/dev/ttyS1", "9600,8,1", 7, 1, "scan gave nRet=3", false},
        {"/dev/ttyS1", "", 7, 1, "scan gave nRet=-1", false},
        {"/tmp/ttyS1", "9600,8,1,0", 7, 1, "no port (/tmp/ttyS1)", false},
        {"/dev/../etc/passwd", "9600,8,1,0", 7, 1, "no port (/dev/../etc/passwd)", false},
        {"/dev/ttyS1", "9600,8,1,0", -1, 1, "no port (/dev/ttyS1)", true},
        {"/dev/ttyS1", "9600,8,1,0", 7, 0, "refused(/dev/ttyS1,9600,8,0,1)", true},
    };
    for (const auto& entry : cases) {
        SensorTestBed bed;
        WithLogs<TestSenseController> controller;
        ScriptedUART* uart = new ScriptedUART();
        SafePointer<IUARTController> pointer(uart);
        uart->setOpenResult(entry.openResult);
        uart->setAttributesResult(entry.attributesResult);
        int handle = 0;
        EXPECT_EQ(ModuleSerialPort(controller, kLogged).open(pointer, entry.device, entry.settings, handle), 0)
            << entry.told;
        EXPECT_NE(bed.errorLog().find(entry.told), std::string::npos) << entry.told << " in " << bed.errorLog();
        // Tells a path turned down beforehand from a device that was tried and failed, which the
        // shared text cannot.
        EXPECT_EQ(uart->openedDevices().empty(), !entry.opened) << entry.told;
    }
}

TEST_F(ModuleSerialPortTest, ConsoleTextsAndTheCountShownAtZero)
{
    ModuleSerialPort::Texts texts = kLogged;
    texts.sink = ModuleSerialPort::kConsole;
    texts.settingsLine = nullptr;
    // A null text mutes just that message: the second open below still returns 0, but adds nothing
    // to the captured output.
    texts.attributesFailed = nullptr;
    texts.countNotBelowZero = true;
    m_uart->setAttributesResult(0);
    testing::internal::CaptureStdout();
    // "x" starts with no number, so the scan counts 0; an empty text would count -1.
    EXPECT_EQ(open(texts, "/dev/ttyS1", "x"), 0);
    EXPECT_EQ(open(texts, "/dev/ttyS1", "9600,8,1,0"), 0);
    // An empty pointer is reported like a port that does not open, and open() returns 0.
    SafePointer<IUARTController> none;
    EXPECT_EQ(ModuleSerialPort(m_controller, texts).open(none, "/dev/ttyS1", "9600,8,1,0", m_nHandle), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "scan gave nRet=0\nno port (/dev/ttyS1)\n");
    EXPECT_EQ(m_bed.errorLog(), "");
}

TEST_F(ModuleSerialPortTest, ReadsTheDeviceAndTheSettingsText)
{
    const ModuleSerialPort port(m_controller, kLogged);
    ModuleParameterParser detail;
    std::string device;
    std::string settings;
    // Fills the parser that readDevice looks into, so it has to come first; readSettings takes the
    // raw text and parses it itself.
    EXPECT_EQ(port.parseDetail("RS232=/dev/ttyS3;GPIO=1,2,3", detail), 1);
    EXPECT_EQ(port.readDevice(detail, "RS232", device), 1);
    EXPECT_EQ(device, "/dev/ttyS3");
    EXPECT_EQ(port.readSettings("RS232=9600,8,1,0", "RS232", settings), 1);
    EXPECT_EQ(settings, "9600,8,1,0");
    EXPECT_EQ(m_bed.errorLog(), "");

    EXPECT_EQ(port.readDevice(detail, "RS485", device), 0);
    EXPECT_EQ(port.readSettings("RS485=9600,8,1,0", "RS232", settings), 0);
    const std::string log = m_bed.errorLog();
    EXPECT_NE(log.find("device missing"), std::string::npos) << log;
    EXPECT_NE(log.find("settings missing"), std::string::npos) << log;
}

TEST(ModuleGpioLines, ScansTriplesAndKeepsWhatATextLeavesOut)
{
    int lines[3] = {5, 6, 7};
    EXPECT_EQ(ModuleGpioLines::scan("1,20,0", lines), 3);
    EXPECT_EQ((std::vector<int>{lines[0], lines[1], lines[2]}), (std::vector<int>{1, 20, 0}));
    // The count is 1, yet the 4 is not stored: the lines change together or not at all.
    EXPECT_EQ(ModuleGpioLines::scan("4,x", lines), 1);
    EXPECT_EQ((std::vector<int>{lines[0], lines[1], lines[2]}), (std::vector<int>{1, 20, 0}));
    EXPECT_EQ(ModuleGpioLines::scan("", lines), -1);

    ModuleParameterParser detail;
    // Entries are parsed as key=value; parse gives nonzero on success.
    ASSERT_NE(detail.parse("GPIODNLevel=1,12,1"), 0);
    int infrared[3] = {9, 9, 9};
    int level[3] = {0, 0, 0};
    testing::internal::CaptureStdout();
    // A missing key is reported and leaves the caller's defaults, here the nines, in place.
    ModuleGpioLines::readOptional(detail, "GPIOInfraredLight", infrared);
    ModuleGpioLines::readOptional(detail, "GPIODNLevel", level);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "get GPIOInfraredLight from detail failed\n");
    EXPECT_EQ((std::vector<int>{infrared[0], infrared[1], infrared[2]}), (std::vector<int>{9, 9, 9}));
    EXPECT_EQ((std::vector<int>{level[0], level[1], level[2]}), (std::vector<int>{1, 12, 1}));
}

TEST_F(ModuleSerialPortTest, ASilentSinkTellsNothingYetFailsTheSame)
{
    ModuleSerialPort::Texts texts = kLogged;
    texts.sink = ModuleSerialPort::kNone;
    const ModuleSerialPort port(m_controller, texts);
    ModuleParameterParser detail;
    std::string device;
    testing::internal::CaptureStdout();
    EXPECT_EQ(port.parseDetail("RS232=/dev/ttyS3", detail), 1);
    EXPECT_EQ(port.readDevice(detail, "RS485", device), 0);
    EXPECT_EQ(port.readSettings("RS485=9600,8,1,0", "RS232", device), 0);
    EXPECT_EQ(port.open(m_pointer, "/tmp/ttyS1", "9600,8,1,0", m_nHandle), 0);
    // The settings line does not pass through the sink, so kNone leaves it on; settingsLine has to
    // be null to silence it.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "LINE(/tmp/ttyS1) param is (9600,8,1,0)\n");
    EXPECT_EQ(m_bed.errorLog(), "");
    EXPECT_TRUE(m_uart->openedDevices().empty());
}

TEST(ModuleGpioLines, ARequiredTripleTellsItsCountWhereItFails)
{
    // The last two rows differ only in the flag: an empty text counts -1, which is told as 0 when
    // counts below zero are not wanted. The result is 0 either way.
    const struct {
        const char* text;
        bool countNotBelowZero;
        int result;
        const char* told;
    } cases[] = {
        {"1,2,3", false, 1, nullptr},
        {"1,2", false, 0, "parse GPIO param failed,nRet=2"},
        {"", false, 0, "parse GPIO param failed,nRet=-1"},
        {"", true, 0, "parse GPIO param failed,nRet=0"},
    };
    for (const auto& entry : cases) {
        SensorTestBed bed;
        WithLogs<TestSenseController> controller;
        int lines[3] = {0, 0, 0};
        EXPECT_EQ(ModuleGpioLines::readRequired(controller, ModuleSerialPort::kErrorLog, entry.text, lines,
                                                entry.countNotBelowZero),
                  entry.result)
            << entry.text;
        if (entry.told == nullptr) {
            EXPECT_EQ(bed.errorLog(), "") << entry.text;
        } else {
            EXPECT_NE(bed.errorLog().find(entry.told), std::string::npos) << entry.told << " in " << bed.errorLog();
        }
    }
    SensorTestBed bed;
    WithLogs<TestSenseController> controller;
    int lines[3] = {0, 0, 0};
    testing::internal::CaptureStdout();
    // Without the flag argument the call still fails on one number of three, and the console text
    // gains a newline.
    EXPECT_EQ(ModuleGpioLines::readRequired(controller, ModuleSerialPort::kConsole, "7", lines), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "parse GPIO param failed,nRet=1\n");
    EXPECT_EQ(bed.errorLog(), "");
}

TEST(ModuleGpioLines, AnOptionalTripleQuietOrOnlyWhole)
{
    ModuleParameterParser detail;
    ASSERT_NE(detail.parse("GPIODNLevel=1,12;GPIOInfraredLight=3,4,5"), 0);
    int part[3] = {9, 9, 9};
    int whole[3] = {9, 9, 9};
    int infrared[3] = {9, 9, 9};
    int missing[3] = {9, 9, 9};
    testing::internal::CaptureStdout();
    // With false as the last argument nothing is printed. "1,12" holds two numbers only, so part
    // stays 9, 9, 9 and does not become 1, 12, 9.
    ModuleGpioLines::readOptional(detail, "GPIODNLevel", part, false);
    ModuleGpioLines::readOptional(detail, "GPIODNLevel", whole, false);
    ModuleGpioLines::readOptional(detail, "GPIOInfraredLight", infrared, false);
    // Keys match whole: "GPIO" is not found although two keys of the detail begin with it.
    ModuleGpioLines::readOptional(detail, "GPIO", missing, false);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ((std::vector<int>{part[0], part[1], part[2]}), (std::vector<int>{9, 9, 9}));
    EXPECT_EQ((std::vector<int>{whole[0], whole[1], whole[2]}), (std::vector<int>{9, 9, 9}));
    EXPECT_EQ((std::vector<int>{infrared[0], infrared[1], infrared[2]}), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ((std::vector<int>{missing[0], missing[1], missing[2]}), (std::vector<int>{9, 9, 9}));
}

// A triple is taken only as three whole decimal numbers within int; the
// count is that of the numbers leading the text, as sscanf gave it, so a
// required triple fails just where it failed before.
TEST(ModuleGpioLines, OnlyThreeWholeDecimalNumbersMakeATriple)
{
    // Count and acceptance are separate: "3,20,1junk" counts 3 but is not taken. The numbers above
    // 4294967296 are chosen so that wrapping to 32 bits would give a believable triple: 4294967299
    // would become 3, 4294967316 would become 20 and 4294967297 would become 1. "3,20,0x1" also
    // counts 3, as the 0 is a number and "x1" is left over.
    const struct {
        const char* text;
        int count;
        std::vector<int> lines;  // {9, 9, 9}: left as they were
    } cases[] = {
        {"3,20,1", 3, {3, 20, 1}},
        {" 3 , 20 , 1 ", 3, {3, 20, 1}},
        {"\t3,\t20,1\r\n", 3, {3, 20, 1}},
        {"+3,-20,0", 3, {3, -20, 0}},
        {"2147483647,-2147483648,1", 3, {INT_MAX, INT_MIN, 1}},
        {"3,20,4294967297", 3, {9, 9, 9}},
        {"4294967299,20,1", 3, {9, 9, 9}},
        {"3,4294967316,1", 3, {9, 9, 9}},
        {"3,2147483648,1", 3, {9, 9, 9}},
        {"-2147483649,20,1", 3, {9, 9, 9}},
        {"3,20,0x1", 3, {9, 9, 9}},
        {"3,20,1junk", 3, {9, 9, 9}},
        {"3,20,1,5", 3, {9, 9, 9}},
        {"3,20,1.5", 3, {9, 9, 9}},
        {"3,20,", 2, {9, 9, 9}},
        {"3,,1", 1, {9, 9, 9}},
        {"3;20;1", 1, {9, 9, 9}},
        {"+,20,1", 0, {9, 9, 9}},
        {"x", 0, {9, 9, 9}},
        {"   ", -1, {9, 9, 9}},
    };
    for (const auto& entry : cases) {
        // Set anew for each row, so a triple stored by one row cannot pass for the result of the
        // next.
        int lines[3] = {9, 9, 9};
        EXPECT_EQ(ModuleGpioLines::scan(entry.text, lines), entry.count) << entry.text;
        EXPECT_EQ((std::vector<int>{lines[0], lines[1], lines[2]}), entry.lines) << entry.text;
    }
}

TEST(ModuleDetail, NumbersOfTheDetailAndTheirFailureLines)
{
    SensorTestBed bed;
    WithLogs<TestSenseController> controller;
    ModuleDetail detail(controller);
    EXPECT_EQ(detail.parse("bad"), 0);
    EXPECT_NE(bed.errorLog().find("parse detail failed"), std::string::npos) << bed.errorLog();
    // The same object parses again after its failure; a bad text does not spoil it for a later
    // good one.
    ASSERT_EQ(detail.parse("isInfrared=1;autoIris=12"), 1);
    int infrared = -1;
    int iris = -1;
    EXPECT_EQ(detail.readNumber("isInfrared", infrared), 1);
    EXPECT_EQ(detail.readNumber("autoIris", iris), 1);
    EXPECT_EQ(infrared, 1);
    EXPECT_EQ(iris, 12);
    // A missing key returns 0 and leaves the caller's 7 alone, so a default can be set before the
    // call. The failure line names the key.
    int missing = 7;
    EXPECT_EQ(detail.readNumber("TNF", missing), 0);
    EXPECT_EQ(missing, 7);
    EXPECT_NE(bed.errorLog().find("get TNF from detail failed"), std::string::npos) << bed.errorLog();
}

}  // namespace
