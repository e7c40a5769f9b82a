/*
 * Drives a controller's log and debug output through real calls and compares what reaches the
 * console with what lands in the log below the test bed's directory. The fixture initialises a
 * controller on a fake GPIO and a scripted UART, stops its threads and empties the error log, so a
 * test starts from silence. Each test then wraps the call under test in gtest's stdout capture,
 * which has to be closed before the next one is opened. The last test builds its controller by
 * hand, because there the moment of construction is what matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sensorhost/FakeGPIO.h"
#include "sensor/core/SensorLog.h"
#include "tests/sensor/support/ScriptedUART.h"
#include "tests/sensor/support/SensorTestBed.h"
#include "tests/sensor/support/TestSenseController.h"
#include "tests/support/LogLine.h"

namespace {

const char* const kErrorLog = "/mnt/mtd/log/SensorError.log";

// Member order matters: C++ destroys members in reverse, so the controller goes first, while the
// bed, GPIO and UART it was given are still there.
class SensorLogTest : public ::testing::Test {
protected:
    SensorLogTest() : m_gpio(new FakeGPIO()), m_uart(new ScriptedUART())
    {
        // The operators have to be in place before init runs, since init works with a controller
        // that already has its port and GPIO.
        m_controller.setOperator(m_uart, m_gpio);
        m_controller.m_nParamMode = 0;
        ModuleConfigure module;
        module.setModuleId(30);
        testing::internal::CaptureStdout();
        m_controller.init(0, module, VideoResolution());
        // Stopping the threads keeps them from printing into a later capture or adding lines to
        // the log while a test compares exact text.
        m_controller.stopControllerThreads();
        testing::internal::GetCapturedStdout();
        // Start-up may have logged something; writing an empty text makes the first line a test
        // finds its own.
        m_bed.dir().writeFile(kErrorLog, "");
    }
    ~SensorLogTest() noexcept override {}

    SensorTestBed m_bed;
    SafePointer<IGPIO> m_gpio;
    SafePointer<IUARTController> m_uart;
    TestSenseController m_controller;
};

TEST_F(SensorLogTest, ErrorLinesAreDatedAndEchoed)
{
    testing::internal::CaptureStdout();
    m_controller.ErrorPrintf("initController failed");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "initController failed\n");
    EXPECT_TRUE(isLogLine(m_bed.read(kErrorLog), "SensorError", "initController failed"));
    EXPECT_EQ(m_bed.initLog(), "");  // nothing went wrong in init
}

// Both printers cut silently and still end the line. Of 150 characters ErrorPrintf keeps 99 and
// Debug_Printf 49, each followed by the newline.
TEST_F(SensorLogTest, LongMessagesAreCut)
{
    const std::string longText(150, 'x');
    testing::internal::CaptureStdout();
    m_controller.ErrorPrintf("%s", longText.c_str());
    m_controller.Debug_Printf("%s", longText.c_str());  // normal mode: silent
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string(99, 'x') + "\n");
    m_controller.m_nDebugMode = 1;
    testing::internal::CaptureStdout();
    // The number comes after 150 characters of text, so it falls behind the cut at 49 and must not
    // show up in the output.
    m_controller.Debug_Printf("%s%d", longText.c_str(), 5);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string(49, 'x') + "\n");
}

// Bytes are printed as unsigned hex without padding: 0x01 gives "0x1", and 0xFF gives "0xff" with
// no sign extension. A zero or negative length prints nothing, not even a newline.
TEST_F(SensorLogTest, HexDumps)
{
    const struct {
        // A std::string with an explicit size is needed for rows that contain a zero byte; a plain
        // literal would end there.
        std::string bytes;
        int length;
        std::string text;
    } cases[] = {
        {"\x90\x41\xFF", 3, "0x90,0x41,0xff\n"},
        {std::string("\x81\x01\x04\x00\xFF", 5), 5, "0x81,0x1,0x4,0x0,0xff\n"},
        {std::string("\x00", 1), 1, "0x0\n"},
        {"ab", 0, ""},
        {"ab", -3, ""},
    };
    for (const auto& entry : cases) {
        testing::internal::CaptureStdout();
        m_controller.recodeArray(entry.bytes.data(), entry.length);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), entry.text) << entry.text;
    }
    // A long block is split into lines of 20 bytes, none cut.
    const std::string block(45, '\xFF');
    testing::internal::CaptureStdout();
    m_controller.recodeArray(block.data(), 45);
    // Starts with one value and appends 19 more, so the separators stand only between values. The
    // 45 bytes then give lines of 20, 20 and 5.
    std::string line20 = "0xff";
    for (int i = 1; i < 20; ++i) {
        line20 += ",0xff";
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), line20 + "\n" + line20 + "\n0xff,0xff,0xff,0xff,0xff\n");
}

// Backups are numbered upwards: the first full log becomes .1 and the next one .2, so the higher
// number is the newer one. The message that triggers the change goes into the fresh log. 10240
// bytes already count as full.
TEST_F(SensorLogTest, FullLogTurnsIntoTheNextBackup)
{
    m_bed.dir().writeFile(kErrorLog, std::string(10240, 'a'));
    testing::internal::CaptureStdout();
    m_controller.ErrorPrintf("first");
    EXPECT_EQ(m_bed.read("/mnt/mtd/log/SensorError.log.1"), std::string(10240, 'a'));
    EXPECT_TRUE(isLogLine(m_bed.read(kErrorLog), "SensorError", "first"));
    m_bed.dir().writeFile(kErrorLog, std::string(10300, 'b'));
    m_controller.ErrorPrintf("second");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(m_bed.read("/mnt/mtd/log/SensorError.log.2"), std::string(10300, 'b'));
    EXPECT_TRUE(isLogLine(m_bed.read(kErrorLog), "SensorError", "second"));
}

TEST_F(SensorLogTest, SchemeDumpOnEveryThirdPassWhileTheSwitchFileExists)
{
    testing::internal::CaptureStdout();
    m_controller.printDebugMessage();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    m_bed.dir().writeFile("/mnt/mtd/sign/Debug.sign", "");
    std::vector<bool> printed;
    // With a dump on every third pass, four passes hold at least one. If it comes first at pass 0,
    // another follows at pass 3; if first at 1 or 2, the next lies beyond the loop.
    for (int i = 0; i < 4; ++i) {
        testing::internal::CaptureStdout();
        m_controller.printDebugMessage();
        printed.push_back(!testing::internal::GetCapturedStdout().empty());
    }
    // The counter is shared by all controllers, so only the spacing is fixed.
    int firstPrinted = -1;
    for (int i = 0; i < 4; ++i) {
        if (printed[i]) {
            firstPrinted = i;
            break;
        }
    }
    ASSERT_GE(firstPrinted, 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(printed[i], i == firstPrinted || i == firstPrinted + 3) << i;
    }
    // The four passes above may have ended anywhere in the cycle, so this goes on until a pass
    // prints and then checks the content of that dump.
    while (true) {
        testing::internal::CaptureStdout();
        m_controller.printDebugMessage();
        const std::string out = testing::internal::GetCapturedStdout();
        if (out.empty()) {
            continue;
        }
        EXPECT_NE(out.find("m_nParamMode(0) m_nCurrentParamScheme(-2)\n"), std::string::npos) << out;
        EXPECT_NE(out.find("m_pUsrFileOperatorList[2]  (500,0)"), std::string::npos) << out;
        EXPECT_NE(out.find("m_pParamSchemeList[0]: nEnable(1) 0 -- 2400 \n\n"), std::string::npos) << out;
        EXPECT_NE(out.find(std::string(75, '-') + "\n"), std::string::npos);
        break;
    }
}

TEST(SensorLog, DebugSwitchFileAtConstruction)
{
    SensorTestBed bed;
    // The switch file has to exist before the controller is built, because the constructor is what
    // looks for it and prints the notice.
    bed.dir().writeFile("/factory_setting/SensorControlDebug", "");
    testing::internal::CaptureStdout();
    TestSenseController controller;
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "*********In sensor debug mode (/factory_setting/SensorControlDebug)*********\n");
    EXPECT_EQ(controller.m_nDebugMode, 1);
    // Before init a message reaches only the console.
    testing::internal::CaptureStdout();
    controller.ErrorPrintf("DRV_init Failed!");
    const std::string out = testing::internal::GetCapturedStdout();
    // The message has 16 characters, so 17 takes in its newline. The logger's own complaint
    // follows, and only a part of that is checked.
    EXPECT_EQ(out.substr(0, 17), "DRV_init Failed!\n");
    EXPECT_NE(out.find("Logger is not inition,"), std::string::npos);
    EXPECT_FALSE(bed.exists("/mnt/mtd/log/SensorError.log"));
}

}  // namespace
