/*
 * Checks the EH4300 controller against an emulated module: the frames it sends, its answers, and
 * what it then keeps in its cache, its region and its pending restart. The fixture prepares
 * registers 56 and 72 but does not open the controller, so a test can change the module first;
 * open() then marks the frame log behind the opening frames. What opening finds in register 56
 * decides whether the next set of the video system must restart the camera.
 */
#include <gtest/gtest.h>

#include "sensor/core/SensorCache.h"
#include "sensor/core/SensorLog.h"
#include "sensor/modules/SONYEH4300SenseController.h"
#include "technic/FirmwarePath.h"
#include "tests/sensor/modules/SonyBlockUnderTest.h"
#include "tests/sensor/support/SensorTestBed.h"
#include "tests/sensor/support/SonyModuleRig.h"

namespace {

class TestEH4300 : public SonyBlockUnderTest<SONYEH4300SenseController> {
public:
    // Raises the flag directly, since the tests open the controller without running its init;
    // until it is up, setting a region sends nothing.
    void setInitFinished()
    {
        m_bInitFinished = true;
    }
    int region() const
    {
        return m_nRegion;
    }
};

class EH4300Test : public ::testing::Test {
protected:
    EH4300Test()
    {
        m_controller.setOperator(m_rig.uart(), m_rig.gpio());
        // 56 at 01 lets open() finish with no restart pending, and 72 at 08 is already the value
        // of system 1, so this module needs no write.
        m_rig.block([](SonyBlockEmulatedLink& p_block) {
            p_block.setRegister(0x56, 0x01);
            p_block.setRegister(0x72, 0x08);
        });
    }
    ~EH4300Test() noexcept override {}

    void open(int p_nInfrared = 0)
    {
        ASSERT_EQ(m_controller.open(m_rig.module(p_nInfrared)), 1);
        m_rig.mark();
    }

    SensorTestBed m_bed;
    SonyModuleRig m_rig;
    TestEH4300 m_controller;
};

TEST_F(EH4300Test, InterSyncOnMeansNoRestart)
{
    open();
    EXPECT_EQ(m_controller.restartPending(), 0);
    // all() also holds the frames from before the mark, so this shows that open() sent one read of
    // 56 and no write.
    EXPECT_EQ(m_rig.all(), "81 09 04 24 56 FF|");
    EXPECT_EQ(m_controller.setSensorVideoSystem(1, VideoResolution()), 1);
    EXPECT_EQ(m_rig.sinceMark(), "81 09 04 24 72 FF|");
    EXPECT_EQ(m_bed.waits().count(0, 100), 1);
}

TEST_F(EH4300Test, InterSyncOffIsSwitchedOnAndForcesTheRestart)
{
    m_rig.block([](SonyBlockEmulatedLink& p_block) { p_block.setRegister(0x56, 0x00); });
    open();
    EXPECT_EQ(m_controller.restartPending(), 1);
    EXPECT_EQ(m_controller.setSensorVideoSystem(1, VideoResolution()), 1);
    // Register 72 already matches system 1 and is not written, yet the restart left pending by
    // open() is sent.
    EXPECT_EQ(m_rig.sinceMark(), "81 09 04 24 72 FF|81 01 04 19 03 FF|");
    EXPECT_EQ(m_bed.waits().count(20, 0), 1);
}

TEST_F(EH4300Test, DeadLinkNeverWritesInterSync)
{
    m_rig.emulator().injectFault(ModuleEmulator::Silent, -1);
    // Called directly because the fixture's open() asserts success. The read of 56 is tried three
    // times, and a missing answer must not be taken for an inter sync that is off: nothing is
    // written and no restart is pending.
    EXPECT_EQ(m_controller.open(m_rig.module()), 0);
    EXPECT_EQ(m_rig.sinceMarkWhen(3), "81 09 04 24 56 FF|81 09 04 24 56 FF|81 09 04 24 56 FF|");
    EXPECT_NE(m_bed.errorLog().find("get sync failed"), std::string::npos);
    EXPECT_EQ(m_controller.restartPending(), 0);
}

TEST_F(EH4300Test, VideoSystemChange)
{
    m_rig.block([](SonyBlockEmulatedLink& p_block) { p_block.setRestartReply(SonyModuleRig::hex("90 42 FF")); });
    open();
    EXPECT_EQ(m_controller.setSensorVideoSystem(0, VideoResolution()), 1);
    EXPECT_EQ(m_rig.sinceMark(), "81 09 04 24 72 FF|81 01 04 24 72 00 06 FF|81 01 04 19 03 FF|");
    m_rig.mark();
    EXPECT_EQ(m_controller.setSensorVideoSystem(7, VideoResolution()), 0);
    EXPECT_EQ(m_rig.sinceMark(), "");
    // The restart is pending for good: the same system restarts again.
    EXPECT_EQ(m_controller.setSensorVideoSystem(0, VideoResolution()), 1);
    EXPECT_EQ(m_rig.sinceMark(), "81 09 04 24 72 FF|81 01 04 19 03 FF|");
    m_rig.block([](SonyBlockEmulatedLink& p_block) { p_block.setRestartReply(std::string()); });
    m_rig.mark();
    // 72 already holds 06 for system 0, so it is the pending state that brings this call to the
    // restart; the reply that does not come then makes the answer 0.
    EXPECT_EQ(m_controller.setSensorVideoSystem(0, VideoResolution()), 0);
    EXPECT_NE(m_bed.errorLog().find("recv time out in restart sensor"), std::string::npos);
}

TEST_F(EH4300Test, ParameterFrames)
{
    open();
    // Rows share one cache, and the 38 row depends on it: it presets 39 alone and takes 40, 41 and
    // 44 from the row above. The 2D frame holds 38, 39, 40, 41 and then 44 as two nibbles: 38=1
    // goes out as 02, and 44=20 is 14 hex, sent as 01 04. Id 500 is answered 1 with no frame,
    // unlike 9, 35 and 75, which give -1.
    const struct {
        int id;
        int value;
        std::vector<std::pair<int, int>> cache;
        int result;
        const char* frames;
    } cases[] = {
        {11, 10, {{10, 0}}, 1, ""},
        {12, 3, {{10, 1}}, 0, ""},
        {12, 5, {{10, 1}}, 1, "81 01 04 4B 00 00 00 05 FF|"},
        {13, 27, {{10, 4}}, 1, "81 01 04 4D 00 00 01 0F FF|"},
        {13, 0, {{10, 4}}, 1, "81 01 04 4D 00 00 00 00 FF|"},
        {56, 100, {{10, 0}, {17, 1}}, 1, "81 01 04 3E 02 FF|81 01 04 4E 00 00 00 0E FF|"},
        {17, -1, {{10, 2}}, 1, "81 01 04 3E 03 FF|"},
        {6, 1, {}, 1, "81 01 04 61 02 FF|81 01 04 66 03 FF|"},
        {28, 3, {}, 1, "81 01 04 3D 00 FF|"},
        {28, 0, {}, 0, ""},
        {18, 48, {{10, 0}}, 1, "81 01 04 5D 30 FF|"},
        {39, 1, {{38, 1}, {40, 3}, {41, 0}, {44, 20}}, 1, "81 01 04 2D 02 01 03 00 01 04 00 00 FF|"},
        {38, 1, {{39, 0}}, 1, "81 01 04 2D 02 00 03 00 01 04 00 00 FF|"},
        {30, 3, {}, 1, "81 01 04 38 03 FF|81 01 04 18 01 FF|"},
        {52, 9, {}, 1, "81 01 04 0B 02 FF|"},
        {53, 9, {}, 1, "81 01 04 0B 03 FF|"},
        {54, 9, {}, 1, "81 01 04 08 03 FF|"},
        {55, 9, {}, 1, "81 01 04 08 02 FF|"},
        {9, 1, {}, -1, ""},
        {35, 1, {}, -1, ""},
        {75, 1, {}, -1, ""},
        {500, 1, {}, 1, ""},
    };
    for (const auto& entry : cases) {
        for (const auto& pair : entry.cache) {
            m_controller.cache(pair.first, pair.second);
        }
        m_rig.mark();
        EXPECT_EQ(m_controller.setParameterToSensor(entry.id, entry.value), entry.result) << entry.id;
        EXPECT_EQ(m_rig.sinceMark(), entry.frames) << entry.id << "=" << entry.value;
    }
    EXPECT_EQ(m_controller.cached(50), 0);
    // Left by 56=100, which sent level 14 as 0E. 17=-1 and 13=27 were accepted and sent too, yet
    // neither value is in the cache under its own id afterwards.
    EXPECT_EQ(m_controller.cached(17), 14);
    EXPECT_EQ(m_controller.cached(13), -1000);
    const std::string log = m_bed.errorLog();
    EXPECT_NE(log.find("p_nIri(3) is out of range"), std::string::npos);
    EXPECT_NE(log.find("setIri error,value is 3"), std::string::npos);
    EXPECT_NE(log.find("setWDMode error,value is 0"), std::string::npos);
    EXPECT_TRUE(m_rig.emulator().refused().empty());
}

TEST_F(EH4300Test, PausesAndReads)
{
    open(1);
    m_bed.waits().clear();
    EXPECT_EQ(m_controller.setParameterToSensor(57, 40), 1);
    EXPECT_EQ(m_controller.setParameterToSensor(64, 1), 1);
    EXPECT_EQ(m_bed.waits().count(0, 30000), 0);
    // The byte before FF is the sum of those after FE: 01+1E+02+06+28 is 4F hex, where 28 is the
    // value 40. The second frame adds up to 23 in the same way.
    EXPECT_EQ(m_rig.sinceMark(), "FE 01 1E 02 06 28 4F FF|FE 01 1E 02 01 01 23 FF|");
    const struct {
        int id;
        int value;
    } cases[] = {{34, 14}, {3, 5}, {40, 3}, {50, 56}, {65, 0}, {26, 1}, {30, 1}, {12, 17}};
    for (const auto& entry : cases) {
        int value = -1;
        EXPECT_EQ(m_controller.getParameterFromSensor(entry.id, value), 1) << entry.id;
        EXPECT_EQ(value, entry.value) << entry.id;
    }
    int value = 0;
    EXPECT_EQ(m_controller.getParameterFromSensor(37, value), 0);
    EXPECT_EQ(m_controller.getParameterFromSensor(66, value), 0);
}

TEST_F(EH4300Test, MasksThroughTheirIds)
{
    open();
    // With region 0 the set of 66 stops at its own check, with no frame and no setMask error. 70
    // is accepted all the same and sends 00 as its last byte.
    EXPECT_EQ(m_controller.setParameterToSensor(66, 0), 0);
    EXPECT_NE(m_bed.errorLog().find("0==m_nRegion"), std::string::npos);
    EXPECT_EQ(m_bed.errorLog().find("setMask error"), std::string::npos);
    EXPECT_EQ(m_controller.setParameterToSensor(70, 0), 1);
    EXPECT_EQ(m_rig.sinceMark(), "A1 07 00 FF|");
    // Before init has finished a region is only remembered.
    m_rig.mark();
    EXPECT_EQ(m_controller.setParameterToSensor(65, 3), 1);
    EXPECT_EQ(m_rig.sinceMark(), "");
    // The remembered region 3 goes out as the last byte of 67's frame.
    EXPECT_EQ(m_controller.setParameterToSensor(67, 0), 1);
    EXPECT_EQ(m_rig.sinceMark(), "A1 04 03 FF|");
    m_controller.setInitFinished();
    m_rig.mark();
    EXPECT_EQ(m_controller.setParameterToSensor(65, 2), 1);
    EXPECT_EQ(m_controller.setParameterToSensor(71, 0), 1);
    EXPECT_EQ(m_controller.setParameterToSensor(74, 0), 1);
    EXPECT_EQ(m_rig.sinceMark(), "A1 00 02 FF|A1 20 01 FF|A1 20 04 FF|");
    int value = 9;
    EXPECT_EQ(m_controller.getParameterFromSensor(65, value), 1);
    // The read answers 0, not the region 2 set above.
    EXPECT_EQ(value, 0);
}

TEST_F(EH4300Test, MaskEchoIsChecked)
{
    open();
    m_controller.setInitFinished();
    // One bad echo, garbled or short, costs one more frame and the set still succeeds. With -1 the
    // fault stays, and the third frame is the last before the set answers 0.
    const struct {
        ModuleEmulator::Fault fault;
        int count;
        int result;
        int frames;
        const char* line;
    } cases[] = {
        {ModuleEmulator::Garbage, 1, 1, 2, "===check(1 times) @DVSendParam failed,send:"},
        {ModuleEmulator::Short, 1, 1, 2, "===recv(1 times) @DVSendParam failed,send:"},
        {ModuleEmulator::Garbage, -1, 0, 3, "===check(3 times) @DVSendParam failed,send:"},
    };
    for (const auto& entry : cases) {
        m_rig.emulator().clearFaults();
        m_rig.emulator().injectFault(entry.fault, entry.count);
        m_rig.mark();
        const int before = m_controller.region();
        EXPECT_EQ(m_controller.setRegion(5), entry.result);
        std::string expected;
        for (int i = 0; i < entry.frames; ++i) {
            expected += "A1 00 05 FF|";
        }
        EXPECT_EQ(m_rig.sinceMark(), expected);
        EXPECT_NE(m_bed.errorLog().find(entry.line), std::string::npos) << entry.line;
        EXPECT_EQ(m_controller.region(), entry.result == 1 ? 5 : before);
    }
    EXPECT_NE(m_bed.errorLog().find("setRegion failed"), std::string::npos);
}

TEST_F(EH4300Test, DayNight)
{
    open();
    m_bed.waits().clear();
    EXPECT_EQ(m_controller.enterAutoMode(), 1);
    EXPECT_EQ(m_controller.turnPictureToNight(), 1);
    EXPECT_EQ(m_rig.sinceMark(), "81 01 04 01 03 FF|81 01 04 51 02 FF|81 01 04 01 02 FF|81 01 04 51 03 FF|");
    EXPECT_EQ(m_bed.waits().count(1, 0), 2);
    int state = -1;
    EXPECT_EQ(m_controller.getDNStatusFromSensor(state), 1);
    EXPECT_EQ(state, 0);
    m_rig.block([](SonyBlockEmulatedLink& p_block) {
        p_block.setDayNightByte(0x04);
        p_block.setGain(0);
    });
    EXPECT_EQ(m_controller.getDNStatusFromSensor(state), 0);
    EXPECT_NE(m_bed.errorLog().find("get daynight value out of range value = 4"), std::string::npos);
    // A byte above 7F is logged as the byte it is, not as a negative number.
    m_rig.block([](SonyBlockEmulatedLink& p_block) { p_block.setDayNightByte(0xA0); });
    EXPECT_EQ(m_controller.getDNStatusFromSensor(state), 0);
    EXPECT_NE(m_bed.errorLog().find("get daynight value out of range value = 160"), std::string::npos);
    int gain = 0;
    EXPECT_EQ(m_controller.getCurrentGain(gain), 1);
    // Gain byte 0 comes out as -2, so a negative gain is a valid reading and success must be
    // judged by the answer 1.
    EXPECT_EQ(gain, -2);
    EXPECT_EQ(m_controller.setParameterToSensor(26, 5), 1);
    int mode = 0;
    EXPECT_EQ(m_controller.getDayNightMode(mode), 1);
    EXPECT_EQ(mode, 1);
}

}  // namespace
