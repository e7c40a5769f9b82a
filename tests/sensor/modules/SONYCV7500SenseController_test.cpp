/*
 * Runs the CV7500 controller against an emulated module and compares its answers and the frames it
 * sends, as hex text with a bar after each frame. The fixture hands the controller the rig's uart
 * and gpio, opens it and marks the frame log, so sinceMark() leaves out the opening frames. Tests
 * steer it from two sides: cache() presets values it keeps itself, and m_rig.block() changes what
 * it finds in the module.
 */
#include <gtest/gtest.h>

#include "platform/sensorhost/RebootRecord.h"
#include "sensor/host/SystemHelper.h"
#include "sensor/core/SensorCache.h"
#include "sensor/core/SensorLog.h"
#include "sensor/modules/SONYCV7500SenseController.h"
#include "technic/FirmwarePath.h"
#include "tests/sensor/modules/SonyBlockUnderTest.h"
#include "tests/sensor/support/SensorTestBed.h"
#include "tests/sensor/support/SonyModuleRig.h"

namespace {

class TestCV7500 : public SonyBlockUnderTest<SONYCV7500SenseController> {};

// Bank 0B registers of the point-light focus set: address, open and closed value.
const int kPointLight[9][3] = {
    {0x0409, 0x30, 0xF0}, {0x040B, 0x30, 0xF0}, {0x040C, 0x35, 0xFF}, {0x040D, 0x05, 0xFF}, {0x0408, 0x01, 0x00},
    {0x0F06, 0xA0, 0xE0}, {0x0F07, 0x98, 0xD0}, {0x0F08, 0xE0, 0xFF}, {0x0F09, 0x02, 0x00},
};

class CV7500Test : public ::testing::Test {
protected:
    CV7500Test()
    {
        // The record is reached through static calls and so outlives a fixture. Tests compare the
        // whole list of reasons, and an entry from an earlier test would make them fail.
        RebootRecord::clear();
        m_controller.setOperator(m_rig.uart(), m_rig.gpio());
    }
    ~CV7500Test() noexcept override {}

    void SetUp() override
    {
        ASSERT_EQ(m_controller.open(m_rig.module()), 1);
        m_rig.mark();
    }

    // Puts the open (1) or closed (0) values into the block's registers,
    // register p_nOdd (1-9) getting p_nOddValue instead.
    void loadPointLight(int p_nState, int p_nOdd = 0, int p_nOddValue = 0x77)
    {
        m_rig.block([=](SonyBlockEmulatedLink& p_block) {
            for (int i = 0; i < 9; ++i) {
                // Registers count from 1 here, so the default p_nOdd of 0 matches none. With
                // p_nState 0 and p_nOdd 5, register 0408 gets p_nOddValue and the other eight
                // their closed values.
                const int value = i + 1 == p_nOdd ? p_nOddValue : kPointLight[i][p_nState == 1 ? 1 : 2];
                p_block.setDirectRegister(0x0B, kPointLight[i][0] >> 8, kPointLight[i][0] & 0xFF, value);
            }
        });
    }

    SensorTestBed m_bed;
    SonyModuleRig m_rig;
    // Declared last so that it is destroyed first, while the rig whose uart and gpio it was given
    // still exists.
    TestCV7500 m_controller;
};

TEST_F(CV7500Test, IdsAndFramesOfItsOwn)
{
    // The rows run in order on one controller, so a cached value stays until something replaces
    // it. Answer 1 with no frames means accepted but not sent, as for 28=3 while 10 is 1. The 2D
    // frame carries 44, 40 and 39 in that order, the one being set from the call and the others
    // from the cache: 44=4 with 40=2 and 39=1 gives 00 04 02 01. Values may be mapped: 13=27 goes
    // out as nibbles 01 0F, which is 31.
    const struct {
        int id;
        int value;
        std::vector<std::pair<int, int>> cache;
        int result;
        const char* frames;
    } cases[] = {
        {12, 5, {{10, 1}}, 1, "81 01 04 4B 00 00 00 05 FF|"},
        {12, 4, {{10, 1}}, 0, ""},
        {13, 27, {{10, 4}}, 1, "81 01 04 4D 00 00 01 0F FF|"},
        {13, 28, {{10, 4}}, 0, ""},
        {18, 48, {{10, 0}}, 1, "81 01 04 5D 30 FF|"},
        {28, 3, {{10, 0}}, 1, "81 01 04 3D 06 FF|"},
        {28, 3, {{10, 1}}, 1, ""},
        {28, 4, {{10, 0}}, 0, ""},
        {30, 2, {}, 1, "81 01 04 38 03 FF|"},
        {30, 3, {}, 0, ""},
        {34, 15, {}, 1, "81 01 04 28 0F 00 00 00 FF|"},
        {44, 4, {{39, 1}, {40, 2}}, 1, "81 01 04 2D 00 04 02 01 00 00 00 00 FF|"},
        {40, 3, {{39, 1}, {44, 6}}, 1, "81 01 04 2D 00 06 03 01 00 00 00 00 FF|"},
        {39, 2, {{40, 0}, {44, 0}}, 1, "81 01 04 2D 00 00 00 02 00 00 00 00 FF|"},
        {56, 3, {}, 1, "81 01 04 34 03 FF|"},
        {56, 1, {}, 0, ""},
        {57, 2, {{10, 0}}, 1, "81 01 04 37 02 00 FF|"},
        // The range comes before the exposure mode's gate.
        {57, 9, {{10, 1}}, 0, ""},
        {57, 3, {{10, 1}}, 1, ""},
        {52, 0, {}, 1, "81 01 04 0B 02 FF|"},
        {53, 0, {}, 1, "81 01 04 0B 03 FF|"},
        {54, 0, {}, 1, "81 01 04 08 03 FF|"},
        {55, 0, {}, 1, "81 01 04 08 02 FF|"},
        {58, 100, {{10, 0}, {17, 2}}, 1, "81 01 04 3E 02 FF|81 01 04 4E 00 00 00 0E FF|"},
        {50, 100, {{10, 4}}, 1, "81 01 04 4D 00 00 01 0F FF|"},
        {23, 10, {}, 1, "81 01 04 35 09 FF|"},
        {22, 1, {}, -1, ""},
        {41, 1, {}, -1, ""},
    };
    for (const auto& entry : cases) {
        for (const auto& pair : entry.cache) {
            m_controller.cache(pair.first, pair.second);
        }
        m_rig.mark();
        EXPECT_EQ(m_controller.setParameterToSensor(entry.id, entry.value), entry.result) << entry.id;
        EXPECT_EQ(m_rig.sinceMark(), entry.frames) << entry.id << "=" << entry.value;
    }
    EXPECT_EQ(m_controller.cached(13), 27);
    // No row sets 17 itself: 58=100 was turned into level 14, sent as 0E and left in 17's cache
    // over the preset 2.
    EXPECT_EQ(m_controller.cached(17), 14);
    EXPECT_NE(m_bed.errorLog().find("p_nStabilizer(1) is out of range"), std::string::npos);
    EXPECT_NE(m_bed.errorLog().find("p_nIri(4) is out of range"), std::string::npos);
    EXPECT_TRUE(m_rig.emulator().refused().empty());
}

TEST_F(CV7500Test, FullAutomaticReappliesWithoutTheBackLight)
{
    // The cached values come back as one frame each after the mode's own: 15=8 as 2C 08, 16=1 as
    // 5A 02, 17=-1 as 3E 03 with no 4E level after it, 18=2 as 5D 02.
    for (const auto& pair : std::vector<std::pair<int, int>>{{10, 0}, {15, 8}, {16, 1}, {17, -1}, {18, 2}}) {
        m_controller.cache(pair.first, pair.second);
    }
    EXPECT_EQ(m_controller.setParameterToSensor(10, 0), 1);
    EXPECT_EQ(m_rig.sinceMark(), "81 01 04 39 00 FF|81 01 04 2C 08 FF|81 01 04 5A 02 FF|81 01 04 3E 03 FF|"
                                 "81 01 04 5D 02 FF|");
}

TEST_F(CV7500Test, ReadsAreConstants)
{
    const struct {
        int id;
        int value;
    } cases[] = {{12, 17}, {10, 0}, {58, 50}, {50, 56}, {34, 4}, {2, 2}, {23, 1}, {44, 3}, {56, 3}, {66, 0}};
    for (const auto& entry : cases) {
        // Starts at a value no row expects, so a call that answers 1 without writing its output is
        // caught.
        int value = -1;
        EXPECT_EQ(m_controller.getParameterFromSensor(entry.id, value), 1) << entry.id;
        EXPECT_EQ(value, entry.value) << entry.id;
    }
    int value = 0;
    for (int id : {22, 37, 38, 53, 67}) {
        EXPECT_EQ(m_controller.getParameterFromSensor(id, value), 0) << id;
    }
    EXPECT_EQ(m_rig.sinceMark(), "");
}

TEST_F(CV7500Test, VideoFormatFollowsSystemAndPictureSize)
{
    auto resolution = [](int p_nWidth, int p_nHeight) {
        VideoResolution size;
        size.setVideoWidth(p_nWidth);
        size.setVideoHeight(p_nHeight);
        return size;
    };
    // current is what register 72 holds before the call. If the read finds the wanted value there,
    // nothing more is sent; otherwise the value is written as two nibbles and the camera
    // restarted. System 3 needs 13 hex, so 06 is replaced by 01 03. System 2 and the 640 x 480
    // picture are refused before the read.
    const struct {
        int system;
        int width;
        int height;
        int current;
        int result;
        const char* frames;
        int restarts;
    } cases[] = {
        {1, 1920, 1080, 0x08, 1, "81 09 04 24 72 FF|", 0},
        {0, 1280, 720, 0x08, 1, "81 09 04 24 72 FF|81 01 04 24 72 00 0E FF|81 01 04 19 03 FF|", 1},
        {0, 1280, 720, 0x0E, 1, "81 09 04 24 72 FF|", 0},
        {3, 1920, 1080, 0x06, 1, "81 09 04 24 72 FF|81 01 04 24 72 01 03 FF|81 01 04 19 03 FF|", 1},
        {4, 1280, 720, 0x0C, 1, "81 09 04 24 72 FF|", 0},
        {2, 1920, 1080, 0x08, 0, "", 0},
        {1, 640, 480, 0x08, 0, "", 0},
    };
    for (const auto& entry : cases) {
        m_rig.block([&entry](SonyBlockEmulatedLink& p_block) { p_block.setRegister(0x72, entry.current); });
        int before = 0;
        m_rig.block([&before](SonyBlockEmulatedLink& p_block) { before = p_block.cameraRestarts(); });
        m_rig.mark();
        EXPECT_EQ(m_controller.setSensorVideoSystem(entry.system, resolution(entry.width, entry.height)),
                  entry.result)
            << entry.system << " " << entry.width;
        EXPECT_EQ(m_rig.sinceMark(), entry.frames) << entry.system << " " << entry.width;
        m_rig.block([&](SonyBlockEmulatedLink& p_block) { EXPECT_EQ(p_block.cameraRestarts() - before, entry.restarts); });
    }
    // A block that does not answer is not restarted.
    m_rig.emulator().injectFault(ModuleEmulator::Silent, -1);
    m_rig.mark();
    EXPECT_EQ(m_controller.setSensorVideoSystem(0, resolution(1920, 1080)), 0);
    EXPECT_EQ(m_rig.sinceMark().find("19 03"), std::string::npos);
}

TEST_F(CV7500Test, PointLightCheck)
{
    // Register 2 is excused in a closed set: with its open value 30 the check still finds closed.
    // But 77 in register 1 or 5, or the closed value 00 in register 9 of an open set, fails the
    // check, and state must still be -1.
    const struct {
        int state;
        int odd;
        int oddValue;
        int result;
        int found;
    } cases[] = {
        {1, 0, 0, 1, 1}, {0, 0, 0, 1, 0}, {0, 2, 0x30, 1, 0}, {0, 5, 0x77, 0, -1}, {0, 1, 0x77, 0, -1},
        {1, 9, 0x00, 0, -1},
    };
    for (const auto& entry : cases) {
        loadPointLight(entry.state, entry.odd, entry.oddValue);
        int state = -1;
        EXPECT_EQ(m_controller.checkPointLightFocusMode(state), entry.result) << entry.state << " " << entry.odd;
        EXPECT_EQ(state, entry.found) << entry.state << " " << entry.odd;
    }
    EXPECT_TRUE(m_rig.emulator().refused().empty());
}

TEST_F(CV7500Test, PointLightSwitchesEndInAReboot)
{
    loadPointLight(0);
    m_bed.waits().clear();
    EXPECT_EQ(m_controller.setParameterToSensor(67, 0), 1);
    const std::string sent = m_rig.sinceMark();
    EXPECT_EQ(sent.find("81 01 7F 01 7F FF|81 01 7F 7F 02 00 00 01 00 01 FF|81 01 7F 7F 02 0B 04 09 03 00 FF|"), 0u);
    // The last write, 02 to register 0F09, is followed directly by a read of 0409: the check
    // starts once the whole set is written.
    EXPECT_NE(sent.find("81 01 7F 7F 02 0B 0F 09 00 02 FF|81 09 7F 7F 01 0B 04 09 FF|"), std::string::npos);
    EXPECT_EQ(m_bed.waits().count(0, 30000), 3);
    EXPECT_EQ(RebootRecord::reasons(), std::vector<std::string>{"SensorController OpenPointLightFocus mode"});
    EXPECT_NE(m_bed.errorLog().find("SensorController OpenPointLightFocus mode"), std::string::npos);
    // Switched once: a second request does nothing.
    m_rig.mark();
    // The repeat uses 68 rather than 67, so the two ids share the once-only state. The new
    // controller below does not, and switches again.
    EXPECT_EQ(m_controller.setParameterToSensor(68, 0), 1);
    EXPECT_EQ(m_rig.sinceMark(), "");

    TestCV7500 other;
    other.setOperator(m_rig.uart(), m_rig.gpio());
    ASSERT_EQ(other.open(m_rig.module()), 1);
    m_bed.waits().clear();
    EXPECT_EQ(other.ClosePointLightFocus(0), 1);
    EXPECT_EQ(m_bed.waits().count(0, 30000), 11);
    EXPECT_EQ(RebootRecord::reasons().back(), "SensorController ClosePointLightFocus mode");
}

TEST_F(CV7500Test, FailedPointLightSwitchCanBeRetried)
{
    // Everything up to the register writes is answered, the check is not.
    m_rig.emulator().injectFault(ModuleEmulator::Normal, 11);
    // Faults are used up in the order given. Eleven normal answers cover the two starting frames
    // and the nine register writes; after them the module stays silent until clearFaults().
    m_rig.emulator().injectFault(ModuleEmulator::Silent, -1);
    EXPECT_EQ(m_controller.setParameterToSensor(67, 0), 0);
    EXPECT_NE(m_bed.errorLog().find("checkPointLightFocusMode @openPointLightFocusMode failed"), std::string::npos);
    EXPECT_NE(m_bed.errorLog().find("setPointLightFocusMode failed"), std::string::npos);
    EXPECT_TRUE(RebootRecord::reasons().empty());
    // The flag was cleared: the host may try again.
    m_rig.emulator().clearFaults();
    EXPECT_EQ(m_controller.setParameterToSensor(67, 0), 1);
    EXPECT_EQ(RebootRecord::reasons(), std::vector<std::string>{"SensorController OpenPointLightFocus mode"});
}

TEST_F(CV7500Test, DayNightAndGainReplies)
{
    m_rig.block([](SonyBlockEmulatedLink& p_block) { p_block.setDayNightByte(0x05); });
    int state = -1;
    m_bed.waits().clear();
    EXPECT_EQ(m_controller.getDNStatusFromSensor(state), 0);
    EXPECT_EQ(m_bed.waits().spans().size(), 0u);
    EXPECT_EQ(m_rig.sinceMark(), "81 09 04 01 FF|");
    m_rig.block([](SonyBlockEmulatedLink& p_block) { p_block.setDayNightByte(0xA0); });
    EXPECT_EQ(m_controller.getDNStatusFromSensor(state), 0);
    EXPECT_NE(m_bed.errorLog().find("get daynight value out of range value = 160"), std::string::npos);
    m_rig.emulator().injectFault(ModuleEmulator::Garbage);
    int gain = 0;
    EXPECT_EQ(m_controller.getCurrentGain(gain), 0);
    EXPECT_NE(m_bed.errorLog().find("0x55"), std::string::npos);
    m_rig.block([](SonyBlockEmulatedLink& p_block) { p_block.setGain(0x12); });
    // The garbage reply was spent on the call before, so this read succeeds without clearFaults().
    // Gain byte 12 hex is 18 and comes out as 34, not as the raw byte.
    EXPECT_EQ(m_controller.getCurrentGain(gain), 1);
    EXPECT_EQ(gain, 34);
}

}  // namespace
