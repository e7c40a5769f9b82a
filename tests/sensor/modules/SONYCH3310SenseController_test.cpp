/*
 * Drives the CH3310 controller against an emulated camera and compares the bytes on the line with
 * expected hex text. Most tests open the controller with inter sync already on, fill its parameter
 * cache, set or read a parameter by id and look at the frames sent since the last mark. Because
 * many settings share a frame or depend on another setting, the cache contents decide what is sent
 * as much as the value does. Other tests preset camera registers or inject faults before or after
 * opening, and the last one runs the whole init through the factory.
 */
#include <gtest/gtest.h>

#include "platform/sensorhost/SerialUARTController.h"
#include "sensor/core/SenseControllerFactory.h"
#include "sensor/core/SensorCache.h"
#include "sensor/core/SensorLog.h"
#include "sensor/modules/SONYCH3310SenseController.h"
#include "technic/FirmwarePath.h"
#include "tests/sensor/support/ScriptedUART.h"
#include "tests/sensor/modules/SonyBlockUnderTest.h"
#include "tests/sensor/support/SensorTestBed.h"
#include "tests/sensor/support/SonyModuleRig.h"

namespace {

// Opens the block the way init does, without the core's files and thread,
// and lets the test fill the parameter caches.
class TestCH3310 : public SonyBlockUnderTest<SONYCH3310SenseController> {
public:
    // Until this flag is set the exposure mode is answered with 0 without asking the camera, and
    // open leaves the flag unset.
    void setInitFinished()
    {
        m_bInitFinished = true;
    }
    int isInfrared() const
    {
        return m_nIsInfrared;
    }
};

// The constructor only hands over the port and the GPIO. Opening is left to the test, since some
// need other registers or a fault in place first.
class CH3310Test : public ::testing::Test {
protected:
    CH3310Test()
    {
        m_controller.setOperator(m_rig.uart(), m_rig.gpio());
    }
    ~CH3310Test() noexcept override {}

    void openWithAck(int p_nInfrared = 0)
    {
        // With register 0x56 at 1, open finds inter sync on, so it neither writes the register nor
        // leaves a restart pending that would add a frame to a later video system call.
        m_rig.block([](SonyBlockEmulatedLink& p_block) { p_block.setRegister(0x56, 0x01); });
        // An ASSERT leaves only this helper: after a failed open the test body still goes on, and
        // the mark is not set.
        ASSERT_EQ(m_controller.open(m_rig.module(p_nInfrared)), 1);
        m_rig.mark();
    }

    // Gives the frames since the last mark as hex text, each closed by a bar, so an empty string
    // means that nothing was sent.
    std::string sent() const
    {
        return m_rig.sinceMark();
    }

    // Members are destroyed in reverse order, so the controller goes before the rig whose port it
    // was given, and the rig before the bed. Keep this order.
    SensorTestBed m_bed;
    SonyModuleRig m_rig;
    TestCH3310 m_controller;
};

TEST_F(CH3310Test, FramesPerIdWithTheirGates)
{
    openWithAck();
    // Larger values are split into nibbles: 28 for id 7 is 0x1C and goes out as 01 0C. Id 13 sends
    // 0 as 0 but 29 as 31, 01 0F. Ids 45 and 46 share one frame, and so do 20 and 21; the
    // partner's half comes from the cache. Switching on id 30 or 19 applies the dependent settings
    // again and sends such a shared frame twice, so the repeats in the strings are intended. White
    // balance mode 6 is followed by both cached gains, mode 4 by a trigger frame.
    const struct {
        int id;
        int value;
        std::vector<std::pair<int, int>> cache;
        const char* frames;
    } cases[] = {
        {1, 100, {}, "81 01 04 42 00 00 00 0F FF|"},
        {47, 99, {}, "81 01 04 49 00 00 00 0D FF|"},
        {48, 100, {}, "81 01 04 4F 00 00 00 0E FF|"},
        {7, 28, {}, "81 01 04 21 00 00 01 0C FF|"},
        {6, 2, {}, "81 01 04 61 02 FF|81 01 04 66 02 FF|"},
        {6, 3, {}, "81 01 04 61 03 FF|81 01 04 66 02 FF|"},
        {37, 12345, {}, "81 01 04 18 01 FF|"},
        {28, 3, {}, "81 01 04 3D 00 FF|"},
        {5, 1, {}, "81 01 04 52 02 FF|"},
        {34, 13, {}, "81 01 04 28 0D 00 00 00 FF|"},
        {14, 8, {{10, 1}}, "81 01 04 4C 00 00 00 08 FF|"},
        {15, 8, {{10, 1}}, ""},
        {15, 8, {{10, 0}}, "81 01 04 2C 08 FF|"},
        {16, 1, {{10, 1}}, ""},
        {11, 21, {{10, 2}}, "81 01 04 4A 00 00 01 05 FF|"},
        {12, 17, {{10, 3}}, "81 01 04 4B 00 00 01 01 FF|"},
        {13, 0, {{10, 4}}, "81 01 04 4D 00 00 00 00 FF|"},
        {13, 29, {{10, 4}}, "81 01 04 4D 00 00 01 0F FF|"},
        {17, -1, {{10, 2}}, "81 01 04 3E 03 FF|"},
        {52, 50, {{10, 0}, {17, 3}}, "81 01 04 3E 02 FF|81 01 04 4E 00 00 00 07 FF|"},
        {38, 1, {{39, 1}, {40, 2}, {41, 0}, {44, 20}}, "81 01 04 2D 02 01 02 00 01 04 00 00 FF|"},
        {39, 2, {{38, 1}, {40, 2}, {41, 0}, {44, 20}}, "81 01 04 2D 02 02 02 00 01 04 00 00 FF|"},
        {46, 10, {{32, 0}, {30, 1}, {45, 5}}, ""},
        {45, 0x12, {{32, 1}, {30, 1}, {46, 0x34}}, "81 01 04 27 01 02 03 04 FF|"},
        {20, 3, {{19, 1}, {21, 9}}, "81 01 04 29 00 03 00 09 FF|"},
        {21, 3, {{19, 0}, {20, 9}}, ""},
        {23, 6, {{23, 6}, {24, 0x12}, {25, 0xAB}},
         "81 01 04 35 05 FF|81 01 04 43 00 00 01 02 FF|81 01 04 44 00 00 0A 0B FF|"},
        {23, 4, {}, "81 01 04 35 03 FF|81 01 04 10 05 FF|"},
        {30, 1, {{30, 1}, {32, 1}, {33, 2}, {45, 3}, {46, 4}},
         "81 01 04 38 02 FF|81 01 04 57 01 FF|81 01 04 27 00 03 00 04 FF|81 01 04 27 00 03 00 04 FF|"
         "81 01 04 58 03 FF|"},
        {30, 3, {}, "81 01 04 38 03 FF|81 01 04 18 01 FF|"},
        {19, 1, {{19, 1}, {20, 2}, {21, 4}}, "81 01 04 59 02 FF|81 01 04 29 00 02 00 04 FF|81 01 04 29 00 02 00 04 FF|"},
    };
    for (const auto& entry : cases) {
        // Nothing empties the cache between rows, so a row also sees what earlier ones left there.
        // Moving a row can change the frames of those after it.
        for (const auto& pair : entry.cache) {
            m_controller.cache(pair.first, pair.second);
        }
        m_rig.mark();
        // The result is 1 even for rows that send nothing: a value whose gate is closed, such as
        // id 15 in exposure mode 1, counts as accepted.
        EXPECT_EQ(m_controller.setParameterToSensor(entry.id, entry.value), 1) << entry.id << "=" << entry.value;
        EXPECT_EQ(sent(), entry.frames) << entry.id << "=" << entry.value;
    }
    // No row sets or caches id 50, so its 100 was stored by the handler of another id.
    EXPECT_EQ(m_controller.cached(50), 100);
    // The brightness in per cent stores the compensation's level, not the bright's.
    EXPECT_EQ(m_controller.cached(17), 7);
    // Id 13 was written as 0 and as 29 above, yet neither is found here: setParameterToSensor does
    // not store the value it was given under that id.
    EXPECT_EQ(m_controller.cached(13), -1000);
}

TEST_F(CH3310Test, BrightnessHandlersStoreTheirValues)
{
    openWithAck();
    // Exposure mode 4 lets the brightness through. 100 per cent becomes level 29, which is sent as
    // 31 (01 0F).
    m_controller.cache(10, 4);
    EXPECT_EQ(m_controller.setParameterToSensor(50, 100), 1);
    EXPECT_EQ(sent(), "81 01 04 4D 00 00 01 0F FF|");
    EXPECT_EQ(m_controller.cached(13), 29);
    EXPECT_EQ(m_controller.cached(50), 100);
}

TEST_F(CH3310Test, RefusedValuesSendNothing)
{
    openWithAck();
    // The values lie mostly just past a limit: 28 is accepted for id 7 and 29 is not, -1 for id 17
    // and -2 is not. The iris range has a gap, as 0 and 17 are accepted elsewhere but 2 is refused
    // here. The last row fails for another reason: its value is fine, but without a cached
    // exposure mode the gate cannot be decided.
    const struct {
        int id;
        int value;
        const char* line;
    } cases[] = {
        {7, 29, "p_nThreshold(29) is out of range"},
        {11, -1, "p_nShutter(-1) is out of range"},
        {12, 2, "p_nIri(2) is out of range"},
        {17, -2, "p_nExpComp(-2) is out of range"},
        {34, 14, "p_nFocusNearLimit(14) is out of range"},
        {18, 33, "p_nAEResponse(33) is out of range"},
        {23, 10, "p_nWBMode(10) is out of range"},
        {5, 2, "setHR error,value is 2"},
        {10, 5, "setExposalMode error,value is 5"},
        {11, 5, "setShutter error,value is 5"},  // id 10 is in no cache
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(m_controller.setParameterToSensor(entry.id, entry.value), 0) << entry.id;
        EXPECT_NE(m_bed.errorLog().find(entry.line), std::string::npos) << entry.line;
    }
    // A wrong value for id 5 is reported by the setter's own line alone, not by a range message.
    EXPECT_EQ(m_bed.errorLog().find("p_nHR"), std::string::npos);
    EXPECT_EQ(sent(), "");
}

// Each field of the wide-dynamic frame and of the gated settings: the other
// fields come from the cache, the range of the field set is checked after
// them and a gate is checked before or after the range as the setting has it.
TEST_F(CH3310Test, SharedFramesTakeTheOtherFieldsFromTheCache)
{
    openWithAck();
    // The wide-dynamic frame carries ids 38, 39, 40, 41 and 44 in that order. Id 38 is sent as 0,
    // 2 or 3 for 0, 1 or 2, and id 44 as two nibbles: 150 is 0x96, so 09 06. The cache lasts over
    // the rows, while a value being set is used for its own frame only: after id 41 is set to 1,
    // the next frame again holds the cached 2. A cached field is checked as well, so id 39 fails
    // while id 38 is cached as 5.
    const struct {
        int id;
        int value;
        std::vector<std::pair<int, int>> cache;
        int result;
        const char* frames;
        const char* line;
    } cases[] = {
        {40, 3, {{38, 2}, {39, 1}, {41, 2}, {44, 150}}, 1, "81 01 04 2D 03 01 03 02 09 06 00 00 FF|", nullptr},
        {41, 1, {{40, 0}}, 1, "81 01 04 2D 03 01 00 01 09 06 00 00 FF|", nullptr},
        {44, 1, {}, 1, "81 01 04 2D 03 01 00 02 00 01 00 00 FF|", nullptr},
        {40, 4, {}, 0, "", "p_nBintens(4) is out of range"},
        {44, 151, {}, 0, "", "p_nShortTimeExp(151) is out of range"},
        {38, 3, {}, 0, "", "p_nDisplay(3) is out of range"},
        {39, 1, {{38, 5}}, 0, "", "p_nDisplay(5) is out of range"},
        {39, 1, {{38, 0}}, 1, "81 01 04 2D 00 01 00 02 09 06 00 00 FF|", nullptr},
        {16, 1, {{10, 0}}, 1, "81 01 04 5A 02 FF|", nullptr},
        {22, 0, {{10, 0}}, 1, "81 01 04 33 03 FF|", nullptr},
        // The range comes before the exposure mode's gate.
        {22, 5, {{10, 3}}, 0, "", "setBackLight error,value is 5"},
        {16, 7, {{10, 1}}, 0, "", nullptr},
        {22, 5, {{10, 0}}, 0, "", "setBackLight error,value is 5"},
        {15, 3, {{10, 3}}, 0, "", "p_nGainLimit(3) is out of range"},
        {24, 256, {{23, 1}}, 0, "", "p_nRGain(256) is out of range"},
        {24, 255, {{23, 1}}, 1, "", nullptr},
        {25, 0x10, {{23, 6}}, 1, "81 01 04 44 00 00 01 00 FF|", nullptr},
        {46, 0x21, {{32, 1}, {30, 1}, {45, 0x43}}, 1, "81 01 04 27 04 03 02 01 FF|", nullptr},
        {45, 256, {}, 0, "", "p_nMovement(256) is out of range"},
        {21, 16, {}, 0, "", "p_nY(16) is out of range"},
        {21, 15, {{19, 1}, {20, 2}}, 1, "81 01 04 29 00 02 00 0F FF|", nullptr},
        {49, 1, {}, 1, "81 01 04 5E 02 FF|", nullptr},
        {27, 1, {}, 1, "81 01 04 11 01 FF|", nullptr},
        {29, 0, {}, 1, "81 01 04 06 03 FF|", nullptr},
        {2, 3, {}, 1, "81 01 04 5F 03 FF|", nullptr},
        {3, 6, {}, 0, "", "p_nGamma(6) is out of range"},
        {4, 5, {}, 1, "81 01 04 53 05 FF|", nullptr},
        {8, 0, {}, 1, "81 01 04 62 03 FF|", nullptr},
    };
    for (const auto& entry : cases) {
        for (const auto& pair : entry.cache) {
            m_controller.cache(pair.first, pair.second);
        }
        m_rig.mark();
        EXPECT_EQ(m_controller.setParameterToSensor(entry.id, entry.value), entry.result)
            << entry.id << "=" << entry.value;
        EXPECT_EQ(sent(), entry.frames) << entry.id << "=" << entry.value;
        // Rows without a text check only the result and the frames.
        if (entry.line != nullptr) {
            EXPECT_NE(m_bed.errorLog().find(entry.line), std::string::npos) << entry.line;
        }
    }
}

TEST_F(CH3310Test, SwitchIdsAndPauses)
{
    openWithAck();
    // Ids without a handler give -1, which sets them apart from the 0 of a refused value.
    EXPECT_EQ(m_controller.setParameterToSensor(9, 5), -1);
    EXPECT_EQ(m_controller.setParameterToSensor(64, 5), -1);
    EXPECT_EQ(m_controller.setParameterToSensor(0, 5), -1);
    int value = 7;
    // A failed read of an unknown id still overwrites the output, here 7 with 0.
    EXPECT_EQ(m_controller.getParameterFromSensor(9, value), 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(m_controller.getParameterFromSensor(37, value), 0);
    m_bed.waits().clear();
    // Id 501 is accepted but skips the pause that the readings below take.
    EXPECT_EQ(m_controller.setParameterToSensor(501, 7), 1);
    EXPECT_EQ(m_bed.waits().count(0, 30000), 0);
    // These answers are fixed: nothing was preset for them in the camera or the cache, and the
    // empty string at the end shows that no frame was sent to get them.
    const struct {
        int id;
        int value;
    } readings[] = {{24, 203}, {25, 173}, {1, 67}, {13, 21}, {17, -1}, {26, 1}, {30, 1}, {34, 11}, {50, 73}, {52, 50}};
    for (const auto& entry : readings) {
        EXPECT_EQ(m_controller.getParameterFromSensor(entry.id, value), 1);
        EXPECT_EQ(value, entry.value) << entry.id;
    }
    // One pause for each of the ten readings, counted from the clear above.
    EXPECT_EQ(m_bed.waits().count(0, 30000), 10);
    EXPECT_EQ(sent(), "");
}

TEST_F(CH3310Test, RefusesEverythingBeforeInit)
{
    // This controller has neither port nor GPIO, so the refusal has to come before either is used.
    // Unlike the read of an unknown id after init, it leaves the output at 9.
    SONYCH3310SenseController controller;
    int value = 9;
    EXPECT_EQ(controller.setParameterToSensor(1, 50), 0);
    EXPECT_EQ(controller.setParameterToSensor(500, 1), 0);
    EXPECT_EQ(controller.getParameterFromSensor(24, value), 0);
    EXPECT_EQ(value, 9);
}

TEST_F(CH3310Test, ExposureModeChangeReappliesItsSettings)
{
    openWithAck();
    // The new mode is cached before it is set, because the settings applied after the mode frame
    // find their gates in the cache. For mode 1 those are ids 11, 12 and 14; id 13 is cached too
    // but only sent in mode 4.
    for (const auto& pair : std::vector<std::pair<int, int>>{{10, 1}, {11, 5}, {12, 0}, {14, 3}, {13, 10}}) {
        m_controller.cache(pair.first, pair.second);
    }
    EXPECT_EQ(m_controller.setParameterToSensor(10, 1), 1);
    EXPECT_EQ(sent(), "81 01 04 39 03 FF|81 01 04 4A 00 00 00 05 FF|81 01 04 4B 00 00 00 00 FF|"
                      "81 01 04 4C 00 00 00 03 FF|");
    m_controller.cache(10, 4);
    m_rig.mark();
    m_bed.waits().clear();
    EXPECT_EQ(m_controller.setParameterToSensor(10, 4), 1);
    // Mode 4 is reached through mode frame 00, with one pause of (0, 100000) during the change.
    // The cached level 10 follows as 12, 0x0C.
    EXPECT_EQ(sent(), "81 01 04 39 00 FF|81 01 04 39 0D FF|81 01 04 4D 00 00 00 0C FF|");
    EXPECT_EQ(m_bed.waits().count(0, 100000), 1);
    // A mode whose settings are not all cached stops after its mode frame.
    m_rig.mark();
    // Id 15, which mode 0 uses, was never cached in this test.
    EXPECT_EQ(m_controller.setParameterToSensor(10, 0), 0);
    EXPECT_EQ(sent(), "81 01 04 39 00 FF|");
}

TEST_F(CH3310Test, ExposureReadingsCheckTheReply)
{
    // The raw values differ from the parameter values: 0x12 is read as 18 for id 11, but 0x01 as 0
    // for id 12 and 0x0D as mode 4.
    m_rig.block([](SonyBlockEmulatedLink& p_block) {
        p_block.setValue(0x4A, 0x12);
        p_block.setValue(0x4B, 0x01);
        p_block.setValue(0x39, 0x0D);
    });
    openWithAck();
    int value = -1;
    EXPECT_EQ(m_controller.getParameterFromSensor(10, value), 1);
    EXPECT_EQ(value, 0);  // not asked before init has finished
    m_controller.setInitFinished();
    EXPECT_EQ(m_controller.getParameterFromSensor(10, value), 1);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(m_controller.getParameterFromSensor(11, value), 1);
    EXPECT_EQ(value, 18);
    EXPECT_EQ(m_controller.getParameterFromSensor(12, value), 1);
    EXPECT_EQ(value, 0);
    // A garbled reply must end in a failure, not in a gain made from its bytes.
    m_rig.emulator().injectFault(ModuleEmulator::Garbage);
    EXPECT_EQ(m_controller.getParameterFromSensor(14, value), 0);
    EXPECT_NE(m_bed.errorLog().find("getGain failed"), std::string::npos);
}

TEST_F(CH3310Test, InterSyncOffIsSwitchedOnAndForcesTheRestart)
{
    // Inter sync is off, while 0x11 in register 0x72 already stands for video system 1. Any
    // restart seen below is therefore due to inter sync and not to a new video system.
    m_rig.block([](SonyBlockEmulatedLink& p_block) {
        p_block.setRegister(0x56, 0x00);
        p_block.setRegister(0x72, 0x11);
    });
    EXPECT_EQ(m_controller.open(m_rig.module()), 1);
    EXPECT_EQ(m_controller.restartPending(), 1);
    m_rig.mark();
    // The register is read and found right, so it is not written again, but the pending restart is
    // still sent and followed by the long pause.
    EXPECT_EQ(m_controller.setSensorVideoSystem(1, VideoResolution()), 1);
    EXPECT_EQ(sent(), "81 09 04 24 72 FF|81 01 04 19 03 FF|");
    EXPECT_EQ(m_bed.waits().count(20, 0), 1);
    // The write to 0x56 happened during open, before the mark, so the whole record has to be
    // searched.
    EXPECT_NE(m_rig.all().find("81 01 04 24 56 00 01 FF|"), std::string::npos);
    m_rig.block([](SonyBlockEmulatedLink& p_block) {
        EXPECT_EQ(p_block.registerValue(0x56), 1);
        EXPECT_EQ(p_block.cameraRestarts(), 1);
    });
    EXPECT_TRUE(m_rig.emulator().refused().empty());
}

TEST_F(CH3310Test, VideoSystemChangeAndItsFailures)
{
    // 0x0E stands for system 0. The restart is set to be answered with a completion instead of the
    // acknowledgement the controller waits for.
    m_rig.block([](SonyBlockEmulatedLink& p_block) {
        p_block.setRegister(0x72, 0x0E);
        p_block.setRestartReply(SonyModuleRig::hex("90 51 FF"));
    });
    openWithAck();
    // NTSC already set, no restart pending: nothing is written.
    EXPECT_EQ(m_controller.setSensorVideoSystem(0, VideoResolution()), 1);
    EXPECT_EQ(sent(), "81 09 04 24 72 FF|");
    // Unsupported video systems change nothing.
    for (int system : {2, 7, -1}) {
        m_rig.mark();
        EXPECT_EQ(m_controller.setSensorVideoSystem(system, VideoResolution()), 0);
        EXPECT_EQ(sent(), "");
    }
    // PAL: the register is written, then the restart answered with a completion fails.
    m_rig.mark();
    EXPECT_EQ(m_controller.setSensorVideoSystem(1, VideoResolution()), 0);
    EXPECT_EQ(sent(), "81 09 04 24 72 FF|81 01 04 24 72 01 01 FF|81 01 04 19 03 FF|");
    EXPECT_NE(m_bed.errorLog().find("restart sensor recv failed"), std::string::npos);
    // The long pause belongs to a restart that was accepted; after the failure it is left out.
    EXPECT_EQ(m_bed.waits().count(20, 0), 0);
}

TEST_F(CH3310Test, DeadLinkNeverWritesInterSync)
{
    // The link stays silent for the whole test. openWithAck cannot be used, as it expects open to
    // succeed.
    m_rig.emulator().injectFault(ModuleEmulator::Silent, -1);
    EXPECT_EQ(m_controller.open(m_rig.module()), 0);
    EXPECT_NE(m_bed.errorLog().find("get sync failed"), std::string::npos);
    // All six frames are the same query. A missing answer is not taken for inter sync being off,
    // so no write to 0x56 may appear among them.
    EXPECT_EQ(m_rig.sinceMarkWhen(6),
              "81 09 04 24 56 FF|81 09 04 24 56 FF|81 09 04 24 56 FF|"
              "81 09 04 24 56 FF|81 09 04 24 56 FF|81 09 04 24 56 FF|");
    m_rig.mark();
    EXPECT_EQ(m_controller.setSensorVideoSystem(1, VideoResolution()), 0);
    // Without knowing the current video system the controller must not restart the camera.
    EXPECT_EQ(sent().find("19 03"), std::string::npos);
    EXPECT_NE(m_bed.errorLog().find("get videosystem failed"), std::string::npos);
}

TEST_F(CH3310Test, DescriptionErrors)
{
    // Each row gets one step further than those before it: infrared flag, device name, presence of
    // the port parameters, their number, and last the device path. 9600,8 has two of the four port
    // parameters, which the parser reports as nRet=2. The second message says RS232DeviceName
    // although the missing key is RS485; the text is matched as it is logged.
    const struct {
        std::string detail;
        std::string parameters;
        const char* line;
    } cases[] = {
        {"RS485=/dev/null", "RS485=9600,8,1,0", "get isInfrared from detail failed"},
        {"isInfrared=0", "RS485=9600,8,1,0", "get RS232DeviceName from detail failed"},
        {"RS485=/dev/null;isInfrared=0", "RS232=1", "get RS485Parameter from senseParameter failed"},
        {"RS485=/dev/null;isInfrared=0", "RS485=9600,8", "parse RS485 param failed,nRet=2"},
        {"RS485=/tmp/../etc/passwd;isInfrared=0", "RS485=9600,8,1,0", "open uart (/tmp/../etc/passwd) failed"},
    };
    for (const auto& entry : cases) {
        // The plain pointer is kept for looking at the fake afterwards. The SafePointer owns the
        // object, so it must not be deleted here.
        ScriptedUART* fake = new ScriptedUART();
        SafePointer<IUARTController> uart(fake);
        TestCH3310 controller;
        controller.initLogs();
        controller.setOperator(uart, m_rig.gpio());
        ModuleConfigure module;
        module.setDetail(entry.detail);
        module.setParameters(entry.parameters);
        EXPECT_EQ(controller.initController(1, module), 0);
        // No row may reach the port, not even the last one, whose device path contains a step
        // upwards.
        EXPECT_TRUE(fake->openedDevices().empty());
        EXPECT_NE(m_bed.errorLog().find(entry.line), std::string::npos) << entry.line;
    }
}

TEST_F(CH3310Test, DayNightFrames)
{
    openWithAck();
    m_bed.waits().clear();
    EXPECT_EQ(m_controller.turnPictureToNight(), 1);
    EXPECT_EQ(m_controller.turnPictureToDay(), 1);
    EXPECT_EQ(m_controller.enterAutoMode(), 1);
    // Each change takes two frames, and the second distinguishes automatic mode (51 02) from a
    // fixed state (51 03). Day and automatic share the same first frame.
    EXPECT_EQ(sent(), "81 01 04 01 02 FF|81 01 04 51 03 FF|81 01 04 01 03 FF|81 01 04 51 03 FF|"
                      "81 01 04 01 03 FF|81 01 04 51 02 FF|");
    EXPECT_EQ(m_bed.waits().count(1, 0), 3);
    // The reply byte 0x02 is reported as state 0, while 0xA0 below is outside the accepted values
    // and fails with its decimal form 160 in the log.
    m_rig.block([](SonyBlockEmulatedLink& p_block) { p_block.setDayNightByte(0x02); });
    int state = -1;
    EXPECT_EQ(m_controller.getDNStatusFromSensor(state), 1);
    EXPECT_EQ(state, 0);
    EXPECT_TRUE(m_rig.emulator().refused().empty());
    m_rig.block([](SonyBlockEmulatedLink& p_block) { p_block.setDayNightByte(0xA0); });
    EXPECT_EQ(m_controller.getDNStatusFromSensor(state), 0);
    EXPECT_NE(m_bed.errorLog().find("get daynight value out of range value = 160"), std::string::npos);

    const struct {
        int mode;
        int stored;
    } modes[] = {{1, 4}, {3, 1}, {4, 2}, {5, 3}, {2, 3}, {0, 3}};
    for (const auto& entry : modes) {
        EXPECT_EQ(m_controller.setParameterToSensor(26, entry.mode), 1);
        // Starts at 0 so that an output left untouched would fail; the reported mode is 1
        // whichever of the six was set.
        int reported = 0;
        EXPECT_EQ(m_controller.getDayNightMode(reported), 1);
        EXPECT_EQ(reported, 1);
    }
}

TEST_F(CH3310Test, LampBoardTakesTheDayNightFrames)
{
    // With the infrared flag the same call sends a lamp-board frame in place of the two camera
    // frames.
    openWithAck(1);
    EXPECT_EQ(m_controller.turnPictureToNight(), 1);
    EXPECT_EQ(sent(), "FE 01 1E 02 00 01 22 FF|");
    m_rig.mark();
    EXPECT_EQ(m_controller.setParameterToSensor(57, 50), 1);
    // The byte before FF is the sum of those after FE: 01 + 1E + 02 + 06 + 32 = 59, where 32 is
    // the 50 being set.
    EXPECT_EQ(sent(), "FE 01 1E 02 06 32 59 FF|");
    EXPECT_TRUE(m_rig.emulator().refused().empty());
}

TEST_F(CH3310Test, CurrentGainAndDayNightReplies)
{
    // The reported gain is twice the raw value less one: 0x08 gives 14, 0x01 gives 0 and 0x12
    // gives 34. With a garbled reply the output keeps its starting value of -100.
    const struct {
        int gain;
        bool garbage;
        int result;
        int reported;
    } cases[] = {
        {0x08, false, 1, 14},
        {0x01, false, 1, 0},
        {0x12, false, 1, 34},
        {0x08, true, 0, -100},
    };
    for (const auto& entry : cases) {
        // A rig and a controller of its own for each row, so that a fault from one cannot reach
        // the next. The pauses are still read from the fixture's bed.
        SonyModuleRig rig;
        TestCH3310 controller;
        controller.setOperator(rig.uart(), rig.gpio());
        rig.block([&entry](SonyBlockEmulatedLink& p_block) {
            p_block.setRegister(0x56, 0x01);
            p_block.setGain(entry.gain);
            p_block.setDayNightByte(0x05);
        });
        ASSERT_EQ(controller.open(rig.module()), 1);
        if (entry.garbage) {
            rig.emulator().injectFault(ModuleEmulator::Garbage);
        }
        int gain = -100;
        EXPECT_EQ(controller.getCurrentGain(gain), entry.result) << entry.gain;
        EXPECT_EQ(gain, entry.reported) << entry.gain;
        int state = -1;
        m_bed.waits().clear();
        // The preset byte 0x05 gives no state: the call fails after a single pause of (3, 0).
        EXPECT_EQ(controller.getDNStatusFromSensor(state), 0);
        EXPECT_EQ(m_bed.waits().count(3, 0), 1);
    }
}

TEST_F(CH3310Test, MirrorValueFromTheCache)
{
    openWithAck();
    int value = 5;
    // Without a cached id 6 the call fails and leaves the output alone, so a caller can tell this
    // from a stored 0.
    EXPECT_EQ(m_controller.getMirrorValue(value), 0);
    EXPECT_EQ(value, 5);
    m_controller.cache(6, 2);
    EXPECT_EQ(m_controller.getMirrorValue(value), 1);
    EXPECT_EQ(value, 2);
}

TEST_F(CH3310Test, FactoryMakesTheBlockAndInitDrivesIt)
{
    SafePointer<ISensorController> controller = SenseControllerFactory::create(18);
    EXPECT_EQ(controller->getSensorType(), 18);
    controller->setOperator(m_rig.uart(), m_rig.gpio());
    // Both registers already hold what init wants, inter sync on and video system 1, so init has
    // no cause to restart the camera.
    m_rig.block([](SonyBlockEmulatedLink& p_block) {
        p_block.setRegister(0x56, 0x01);
        p_block.setRegister(0x72, 0x11);
    });
    VideoResolution resolution;
    EXPECT_EQ(controller->init(1, m_rig.module(), resolution), 1);
    // Stops the threads before the record is read, so that they cannot add frames between the
    // checks.
    controller->stopControllerThreads();
    const std::string wire = m_rig.all();
    // Only the core's PTZ stop text is no VISCA frame.
    EXPECT_EQ(m_rig.emulator().refused(), std::vector<std::string>{"MENUON"});
    // Position 0 means that the inter sync query comes before anything else on the line, including
    // the PTZ text.
    EXPECT_EQ(wire.find("81 09 04 24 56 FF|"), 0u);
    EXPECT_NE(wire.find("4D 45 4E 55 4F 4E"), std::string::npos);  // "MENUON"
    EXPECT_NE(wire.find("81 01 04 01 03 FF|81 01 04 51 03 FF|"), std::string::npos);
    EXPECT_NE(wire.find("81 09 04 22 FF|"), std::string::npos);
    EXPECT_EQ(wire.find("19 03"), std::string::npos);
    EXPECT_EQ(controller->setParameterToSensor(1, 100), 1);
}

}  // namespace
