/*
 * Drives a CMD8300SenseController through its parameter interface against an emulated VISCA module
 * and compares the frames the emulator recorded, byte for byte, with the expected ones. The
 * fixture brings the controller up over the emulator's serial line, then empties the transcript
 * and the recorded waits, so a test sees just its own traffic. Within a test, thresholds, the
 * stored day/night mode and the transcript carry over from step to step until something changes or
 * clears them, so the order of the checks matters. Return codes are checked too: 1 means accepted,
 * 0 refused or failed, and ids 0 and 33 give -1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sensor/core/SensorCache.h"
#include "sensor/modules/CMD8300SenseController.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/ViscaEmulatedLink.h"

namespace {

typedef std::vector<std::string> Frames;

// The using-declarations make these inherited members public, so the tests can preset the cache
// and the status and read the stored mode directly.
class CMD8300UnderTest : public WithLogs<CMD8300SenseController> {
public:
    using CMD8300SenseController::m_nDayNightMode;
    using CMD8300SenseController::m_pSensorUserValueCache;
    using CMD8300SenseController::m_SensorStatus;
};

// Wraps a body in the header 81 01 04 and the terminator FF: cmd({0x5B, 5}) gives 81 01 04 5B 05
// FF. Inquiries (81 09) and light board frames (FE) start differently, so tests spell those out
// with frameBytes.
std::string cmd(std::initializer_list<int> p_body)
{
    std::string frame = frameBytes({0x81, 0x01, 0x04});
    for (int value : p_body) {
        frame += static_cast<char>(value);
    }
    return frame + frameBytes({0xFF});
}

class CMD8300Test : public ::testing::Test {
protected:
    CMD8300Test()
        : m_emulator(std::unique_ptr<EmulatedLink>(new ViscaEmulatedLink()))
    {
        m_rig.attach(m_controller);
        // The result is kept rather than asserted here, because gtest's ASSERT macros cannot be
        // used in a constructor.
        m_nInit = m_controller.initController(0, module("isInfrared=0;generation=3"));
        m_controller.m_SensorStatus = ISensorController::InitSuccess;
        // Clearing comes after the init, so frames and waits from bringing the module up do not
        // count in a test's expectations.
        m_emulator.clearTranscript();
        m_rig.bed.waits().clear();
    }
    ~CMD8300Test() noexcept override {}

    ModuleConfigure module(const std::string& p_strDetail)
    {
        return m_rig.module("RS485=" + m_emulator.slaveName() + ";" + p_strDetail, "RS485=9600,8,1,0");
    }
    // The downcast holds because the constructor gives the emulator a ViscaEmulatedLink; a fixture
    // built on another link type would need its own accessor.
    ViscaEmulatedLink& link()
    {
        ViscaEmulatedLink* result = nullptr;
        m_emulator.withLink([&result](EmulatedLink& p_link) { result = static_cast<ViscaEmulatedLink*>(&p_link); });
        return *result;
    }
    // Replaces the whole cache instead of adding to it, so an empty list leaves no value from an
    // earlier case behind.
    void cache(const std::vector<std::pair<int, int> >& p_values)
    {
        m_controller.m_pSensorUserValueCache->clear();
        for (const auto& pair : p_values) {
            m_controller.m_pSensorUserValueCache->setSensorValue(pair.first, pair.second);
        }
    }
    std::string errors()
    {
        return m_rig.bed.errorLog();
    }

    // Members are destroyed in reverse order, so the controller goes before the emulator and the
    // rig it is attached to. Keep it declared after them.
    SerialModuleRig m_rig;
    ModuleEmulator m_emulator;
    CMD8300UnderTest m_controller;
    int m_nInit = 0;
};

TEST_F(CMD8300Test, EveryIdSendsItsFrames)
{
    ASSERT_EQ(m_nInit, 1);
    // A result of 1 with no frames means the value was accepted but not sent: id 11 sends 21 while
    // id 10 is cached as 2, yet sends nothing while it is 3. Larger values travel as nibbles, so
    // 21 (0x15) ends in 1, 5. Percentages are scaled per id: 50 becomes 7 for id 1 but 8 for id
    // 25.
    const struct {
        int id;
        int value;
        std::vector<std::pair<int, int> > cached;
        int result;
        Frames frames;
    } cases[] = {
        {0, 5, {}, -1, {}},
        {1, 50, {}, 1, {cmd({0xA1, 0, 0, 0, 7})}},
        {1, 101, {}, 0, {}},
        {2, 100, {}, 1, {cmd({0xA2, 0, 0, 0, 15})}},
        {3, 100, {}, 1, {cmd({0x42, 0, 0, 0, 15})}},
        {4, 5, {}, 1, {cmd({0x5B, 5})}},
        {4, 6, {}, 0, {}},
        {5, 77, {}, 1, {}},
        {6, 1, {}, 1, {cmd({0xA5, 1})}},
        {7, 100, {}, 1, {cmd({0xA3, 15})}},
        {8, 1, {}, 1, {cmd({0x61, 2}), cmd({0x66, 3})}},
        {9, 2, {}, 1, {cmd({0x62, 2})}},
        {10, 4, {}, 1, {cmd({0x39, 0x0D})}},
        {10, 5, {}, 0, {}},
        {11, 21, {{10, 2}}, 1, {cmd({0x4A, 0, 0, 1, 5})}},
        {11, 21, {{10, 3}}, 1, {}},
        {11, 22, {{10, 1}}, 0, {}},
        {11, 3, {}, 0, {}},
        {12, 13, {{10, 3}}, 1, {cmd({0x4B, 0, 0, 0, 13})}},
        {12, 13, {{10, 2}}, 1, {}},
        {13, 3, {{10, 1}}, 0, {}},
        {13, 3, {{10, 0}}, 0, {}},
        {13, 31, {{10, 4}}, 1, {cmd({0x4D, 0, 0, 1, 15})}},
        {14, 15, {{10, 1}}, 1, {cmd({0x4C, 0, 0, 0, 15})}},
        {15, 3, {}, 0, {}},
        {15, 15, {}, 1, {cmd({0x2C, 15})}},
        {16, 3, {}, 1, {cmd({0x5A, 3})}},
        {17, 2, {}, 1, {cmd({0x33, 2})}},
        {18, 8, {}, 1, {cmd({0x35, 8})}},
        {18, 6, {}, 0, {}},
        {19, 300, {{18, 0}}, 0, {}},
        {19, 300, {{18, 5}}, 0, {}},
        {19, 0xAB, {{18, 5}}, 1, {cmd({0x43, 0, 0, 0x0A, 0x0B})}},
        {20, 0x12, {{18, 5}}, 1, {cmd({0x44, 0, 0, 1, 2})}},
        {21, 0, {}, 1, {cmd({0x51, 2}), cmd({0x01, 3})}},
        {21, 3, {}, 1, {cmd({0x51, 3}), cmd({0x01, 3})}},
        {21, 4, {}, 1, {cmd({0x51, 2}), cmd({0x01, 2})}},
        {21, 1, {}, 0, {}},
        {21, 2, {}, 0, {}},
        {21, 5, {}, 0, {}},
        {22, 2, {}, 0, {}},
        {23, 3, {}, 1, {cmd({0x3D, 3})}},
        {24, 1, {}, 1, {cmd({0xA6, 1})}},
        {25, 50, {}, 1, {cmd({0xA4, 0, 0, 0, 8})}},
        {26, 2, {}, 1, {cmd({0x06, 2})}},
        {27, 1, {}, 1, {cmd({0x38, 2}), cmd({0x57, 2})}},
        {27, 2, {}, 1, {cmd({0x38, 2}), cmd({0x57, 0})}},
        {27, 3, {}, 1, {cmd({0x38, 3})}},
        {27, 0, {}, 0, {}},
        {28, 0, {}, 1, {cmd({0x18, 1})}},
        {29, 3, {}, 1, {cmd({0x58, 3})}},
        {30, 4, {}, 1, {cmd({0x28, 4, 0, 0, 0})}},
        {30, 5, {}, 1, {cmd({0x18, 2})}},
        {33, 0, {}, -1, {}},
        {65, 3, {}, 1, {cmd({0x53, 3})}},
        {66, 0xFF, {}, 0, {}},
    };
    for (const auto& entry : cases) {
        // Cache and transcript are reset per row, but the controller is shared, so any other state
        // it keeps passes on to the next row.
        cache(entry.cached);
        m_emulator.clearTranscript();
        EXPECT_EQ(m_controller.setParameterToSensor(entry.id, entry.value), entry.result)
            << entry.id << "," << entry.value;
        EXPECT_EQ(m_emulator.frames(), entry.frames) << entry.id << "," << entry.value;
    }
    EXPECT_TRUE(m_emulator.refused().empty());
    EXPECT_NE(errors().find("setInfrared(1) out of range"), std::string::npos);
    EXPECT_NE(errors().find("setInfrared failed,value is 2"), std::string::npos);
    // Every command is traced.
    EXPECT_NE(errors().find("===~~~~~~~~~~~~~~~~~~send(1 times) setParameterValue send:"), std::string::npos);
}

TEST_F(CMD8300Test, ThresholdsStayTenApart)
{
    // The threshold of id 32 starts at 15, and 15 - 10 = 5 is too close. Raising it to 40 first
    // lets the same set through, with a gap of 30.
    EXPECT_EQ(m_controller.setParameterToSensor(31, 10), 0);
    EXPECT_NE(errors().find("m_nDtoNSensitivity(15) - p_nNtoDSensitivity(10) < 10"), std::string::npos);
    EXPECT_EQ(m_controller.setParameterToSensor(32, 40), 1);
    EXPECT_EQ(m_controller.setParameterToSensor(31, 10), 1);
    // The refused first set left no frame. 40 is 0x28 and goes out as 2, 8.
    EXPECT_EQ(m_emulator.frames(), (Frames{cmd({0x21, 1, 0, 2, 8}), cmd({0x21, 0, 0, 0, 10})}));
    EXPECT_EQ(m_controller.setParameterToSensor(32, 19), 0);
    EXPECT_NE(errors().find("p_nDtoNSensitivity(19) - m_nNtoDSensitivity(10) < 10"), std::string::npos);
    // Refused by the block: the threshold stays.
    m_emulator.injectFault(ModuleEmulator::Silent, -1);
    // 60 - 10 = 50 passes the gap check, so this failure comes from the silent module and not from
    // the range rule.
    EXPECT_EQ(m_controller.setParameterToSensor(32, 60), 0);
    EXPECT_EQ(m_controller.getDtoNThreshold(), 40);
    int value = -1;
    EXPECT_EQ(m_controller.getParameterFromSensor(32, value), 1);
    // The parameter read gives 15 while the threshold in force is 40, so it cannot be used to
    // confirm a set.
    EXPECT_EQ(value, 15);
}

TEST_F(CMD8300Test, OnlyItsOwnAcknowledgesCount)
{
    const std::string frame = cmd({0x3D, 3});
    // Completion first: not an acknowledge here, the try is repeated.
    m_emulator.injectFault(ModuleEmulator::Stale);
    EXPECT_EQ(m_controller.setParameterToSensor(23, 3), 1);
    EXPECT_EQ(m_emulator.frames(), Frames(2, frame));
    EXPECT_NE(errors().find("===setParameterValue(1 times) recv error,recv:0x90,0x51,0xff"), std::string::npos);
    m_emulator.clearTranscript();
    // In VISCA the low digit of an acknowledge is the socket number, so 0x42 must count as well,
    // on the first try.
    link().setAckByte(0x42);
    EXPECT_EQ(m_controller.setParameterToSensor(23, 3), 1);
    EXPECT_EQ(m_emulator.frames(), Frames(1, frame));
    m_emulator.clearTranscript();
    // Without the completion, the 0x51 is the sole reply and never passes as an acknowledge; the
    // set gives up after three tries.
    link().setCompletion(false);
    link().setAckByte(0x51);
    EXPECT_EQ(m_controller.setParameterToSensor(23, 3), 0);
    EXPECT_EQ(m_emulator.frames(), Frames(3, frame));
    EXPECT_NE(errors().find("setWDRMode error,value is 3"), std::string::npos);
}

TEST_F(CMD8300Test, DayAndNight)
{
    EXPECT_EQ(m_controller.turnPictureToDay(), 1);
    EXPECT_EQ(m_emulator.frames(), (Frames{cmd({0x51, 2}), cmd({0x01, 2}), cmd({0x01, 2})}));
    // Counted before the night and auto calls, which could add waits of their own.
    EXPECT_EQ(m_rig.bed.waits().count(1, 0), 1);
    m_emulator.clearTranscript();
    EXPECT_EQ(m_controller.turnPictureToNight(), 1);
    EXPECT_EQ(m_controller.enterAutoMode(), 1);
    EXPECT_EQ(m_emulator.frames(), (Frames{cmd({0x51, 3}), cmd({0x01, 3}), cmd({0x01, 3}), cmd({0x51, 2}),
                                           cmd({0x01, 3}), cmd({0x01, 3})}));
    // The rows depend on their order: refused modes 2 and 0 must leave the 3 stored by mode 5.
    const struct {
        int mode;
        int result;
        int stored;
    } modes[] = {{1, 1, 4}, {3, 1, 1}, {4, 1, 2}, {5, 1, 3}, {2, 0, 3}, {0, 0, 3}};
    for (const auto& entry : modes) {
        EXPECT_EQ(m_controller.setParameterToSensor(22, entry.mode), entry.result) << entry.mode;
        EXPECT_EQ(m_controller.m_nDayNightMode.load(), entry.stored) << entry.mode;
    }
    int state = -1;
    link().setDayNightByte(0x02);
    EXPECT_EQ(m_controller.getDNStatusFromSensor(state), 1);
    EXPECT_EQ(state, 0);
    link().setDayNightByte(0x03);
    EXPECT_EQ(m_controller.getDNStatusFromSensor(state), 1);
    EXPECT_EQ(state, 1);
    m_emulator.injectFault(ModuleEmulator::Silent, -1);
    EXPECT_EQ(m_controller.getDNStatusFromSensor(state), 0);
    EXPECT_NE(errors().find("get dn failed"), std::string::npos);
    int value = -1;
    EXPECT_EQ(m_controller.getParameterFromSensor(5, value), 1);
    EXPECT_EQ(value, 0);
    // Reads as 1 although the last accepted set was 5, so this value does not reflect the stored
    // mode.
    EXPECT_EQ(m_controller.getParameterFromSensor(22, value), 1);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(m_controller.getParameterFromSensor(27, value), 1);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(m_controller.getParameterFromSensor(28, value), 0);
}

// With isInfrared=1, night goes out as one light board frame instead of the 51 and 01 commands.
// The detail names no generation, which reads back as 0.
TEST_F(CMD8300Test, LightBoardWhenInfrared)
{
    CMD8300UnderTest board;
    m_rig.attach(board);
    ASSERT_EQ(board.initController(0, module("isInfrared=1")), 1);
    EXPECT_EQ(board.getGeneration(), 0);
    m_emulator.clearTranscript();
    EXPECT_EQ(board.turnPictureToNight(), 1);
    EXPECT_EQ(m_emulator.frames(), (Frames{frameBytes({0xFE, 1, 0x1E, 2, 0, 1, 0x22, 0xFF})}));
}

TEST_F(CMD8300Test, VideoSystemAndStartScript)
{
    VideoResolution resolution;
    // With register 72 at 06, system 0 needs just the inquiry. System 1 finds a different value,
    // so it writes 08 as nibbles 0, 8 and then restarts the module, with one wait of (20, 0).
    link().setRegister(0x72, 0x06);
    EXPECT_EQ(m_controller.setSensorVideoSystem(0, resolution), 1);
    EXPECT_EQ(m_controller.setSensorVideoSystem(1, resolution), 1);
    EXPECT_EQ(m_emulator.frames(), (Frames{frameBytes({0x81, 0x09, 0x04, 0x24, 0x72, 0xFF}),
                                           frameBytes({0x81, 0x09, 0x04, 0x24, 0x72, 0xFF}),
                                           cmd({0x24, 0x72, 0x00, 0x08}), cmd({0x19, 0x03})}));
    EXPECT_EQ(m_rig.bed.waits().count(20, 0), 1);
    EXPECT_EQ(link().restarts(), 1);
    EXPECT_EQ(m_controller.setSensorVideoSystem(2, resolution), 0);

    // All three updates succeed, yet two copy commands are expected, PAL before NTSC, so one of
    // the values copies no script.
    EXPECT_EQ(m_controller.updateSensorVideoSystem(1, resolution), 1);
    EXPECT_EQ(m_controller.updateSensorVideoSystem(2, resolution), 1);
    EXPECT_EQ(m_controller.updateSensorVideoSystem(0, resolution), 1);
    const std::string root = m_rig.bed.dir().path();
    EXPECT_EQ(m_rig.bed.daemon().commands(),
              (std::vector<std::string>{
                  "cp " + root + "/mnt/mtd/hd1/system/modules/sensor/cmd8300/cmd8300_PAL.sh " + root +
                      "/mnt/mtd/code/config_file/sensorInit.sh -rf",
                  "cp " + root + "/mnt/mtd/hd1/system/modules/sensor/cmd8300/cmd8300_NTSC.sh " + root +
                      "/mnt/mtd/code/config_file/sensorInit.sh -rf"}));
}

}  // namespace
