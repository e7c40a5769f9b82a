#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sensor/core/SenseControllerFactory.h"
#include "sensor/core/SensorCache.h"
#include "sensor/modules/CMD7300SenseController.h"
#include "sensor/modules/CMD7300_TOOL.h"
#include "sensor/modules/CMD8100SenseController.h"
#include "sensor/modules/CMD8100_OldSenseController.h"
#include "sensor/modules/CMD8100_Old_TOOL.h"
#include "sensor/modules/CMD8300SenseController.h"
#include "sensor/modules/CMD8300_TOOL.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/ViscaEmulatedLink.h"

namespace {

typedef std::vector<std::string> Frames;

template <class C>
class Under : public WithLogs<C> {
public:
    using C::m_bInitFinished;
    using C::m_nDayNightMode;
    using C::m_nIsInfrared;
    using C::m_pSensorUserValueCache;
    using C::m_SensorStatus;
};

enum Twin { k7300 = 1, kOld = 2, k8100 = 4, kAll = 7 };

// One controller of the family on a VISCA block emulator, brought up by its
// initController and marked initialised (the core's init is tested apart).
template <class C>
struct Block {
    explicit Block(const std::string& p_strDetail = "isInfrared=0;generation=3")
        : emulator(std::unique_ptr<EmulatedLink>(new ViscaEmulatedLink()))
    {
        emulator.setLateMilliseconds(60);
        rig.attach(controller);
        initResult = controller.initController(0, module(p_strDetail));
        controller.m_SensorStatus = ISensorController::InitSuccess;
        emulator.clearTranscript();
        rig.bed.waits().clear();
    }
    ModuleConfigure module(const std::string& p_strDetail)
    {
        return rig.module("RS485=" + emulator.slaveName() + ";" + p_strDetail, "RS485=9600,8,1,0");
    }
    ViscaEmulatedLink& link()
    {
        ViscaEmulatedLink* result = nullptr;
        emulator.withLink([&result](EmulatedLink& p_link) { result = static_cast<ViscaEmulatedLink*>(&p_link); });
        return *result;
    }
    void cache(const std::vector<std::pair<int, int> >& p_values)
    {
        controller.m_pSensorUserValueCache->clear();
        for (const auto& pair : p_values) {
            controller.m_pSensorUserValueCache->setSensorValue(pair.first, pair.second);
        }
    }
    std::string errors()
    {
        return rig.bed.errorLog();
    }

    SerialModuleRig rig;
    ModuleEmulator emulator;
    Under<C> controller;
    int initResult = 0;
};

std::string cmd(std::initializer_list<int> p_body)
{
    std::string frame = frameBytes({0x81, 0x01, 0x04});
    for (int value : p_body) {
        frame += static_cast<char>(value);
    }
    return frame + frameBytes({0xFF});
}

struct SetCase {
    int twins;
    int id;
    int value;
    std::vector<std::pair<int, int> > cached;
    int result;
    Frames frames;
};

const std::vector<SetCase>& setCases()
{
    static const std::vector<SetCase> cases = {
        {kAll, 0, 0, {}, 1, {cmd({0x39, 0x00})}},
        {kAll, 0, 1, {{0, 1}, {7, 5}}, 1, {cmd({0x39, 0x0A}), cmd({0x4A, 0, 0, 0, 5})}},
        {kAll, 0, 2, {{0, 0}, {5, 10}}, 1, {cmd({0x39, 0x0B})}},
        {kAll, 0, 1, {}, 0, {cmd({0x39, 0x0A})}},
        {k7300 | k8100, 0, 3, {}, 1, {cmd({0x39, 0xA0})}},
        {kOld, 0, 3, {}, 0, {}},
        {kAll, 0, -1, {}, 0, {}},
        {k7300 | k8100, 1, 50, {}, 1, {cmd({0x4E, 0, 0, 0, 7})}},
        {k7300 | k8100, 1, 100, {}, 1, {cmd({0x4E, 0, 0, 0, 14})}},
        {kOld, 1, 100, {}, 1, {cmd({0x4E, 0, 0, 0, 12})}},
        {kOld, 1, 7, {}, 1, {cmd({0x4E, 0, 0, 0, 2})}},
        {kAll, 1, 101, {}, 0, {}},
        {k7300 | k8100, 2, 100, {}, 1, {cmd({0x42, 0, 0, 0, 14})}},
        {kOld, 2, 100, {}, 1, {cmd({0x42, 0, 0, 0, 15})}},
        {kAll, 3, 50, {}, 1, {cmd({0x49, 0, 0, 0, 7})}},
        {kAll, 4, 0, {}, 1, {cmd({0x61, 3}), cmd({0x66, 3})}},
        {kAll, 4, 1, {}, 1, {cmd({0x61, 2}), cmd({0x66, 3})}},
        {kAll, 4, 3, {}, 1, {cmd({0x61, 2}), cmd({0x66, 2})}},
        {kAll, 4, 4, {}, 0, {}},
        {kAll, 5, 10, {{0, 0}}, 1, {}},
        {kAll, 5, 10, {{0, 2}}, 1, {cmd({0x4B, 0, 0, 0, 10})}},
        {kAll, 5, 4, {{0, 2}}, 0, {}},
        {kAll, 5, 10, {}, 0, {}},
        {kAll, 6, 3, {}, 1, {cmd({0xA2, 3})}},
        {kAll, 6, 1, {}, 0, {}},
        {k7300 | k8100, 7, 18, {{0, 1}}, 1, {cmd({0x4A, 0, 0, 1, 2})}},
        {kOld, 7, 18, {{0, 1}}, 0, {}},
        {k7300 | k8100, 7, 18, {{0, 3}}, 1, {}},
        // The range comes before the mode's gate: out of it, refused in any mode.
        {kOld, 7, 18, {{0, 3}}, 0, {}},
        {kAll, 7, 99, {{0, 0}}, 0, {}},
        {kAll, 5, 4, {{0, 0}}, 0, {}},
        // A kept value out of range (a file of an older version) is skipped:
        // the mode is set all the same.
        {kAll, 0, 1, {{0, 1}, {7, 99}}, 1, {cmd({0x39, 0x0A})}},
        {kAll, 0, 2, {{0, 2}, {5, 4}}, 1, {cmd({0x39, 0x0B})}},
        {kAll, 8, 1, {}, -1, {}},
        {kAll, 9, 2, {}, 1, {cmd({0x3D, 2})}},
        {kAll, 10, 3, {}, 1, {cmd({0xA1, 3})}},
        {kAll, 11, 6, {}, 1, {cmd({0x53, 6})}},
        {kAll, 11, 7, {}, 0, {}},
        {kAll, 12, 2, {}, 1, {}},
        // The day/night thread knows the modes 0-4 only.
        {kAll, 12, 5, {}, 0, {}},
        {kAll, 12, -1, {}, 0, {}},
        {kAll, 13, 20, {}, 1, {cmd({0x21, 0, 0, 1, 4})}},
        {kAll, 13, 29, {}, 0, {}},
        {k7300 | k8100, 14, 37, {}, 1, {cmd({0x2C, 0x0F})}},
        {k7300 | k8100, 14, 3, {}, 1, {cmd({0x2C, 0x01})}},
        {k7300 | k8100, 14, 4, {}, 1, {cmd({0x2C, 0x02})}},
        {k7300 | k8100, 14, 21, {}, 1, {cmd({0x2C, 0x09})}},
        {kOld, 14, 37, {}, 0, {}},
        {kOld, 14, 28, {}, 1, {cmd({0x2C, 0x0F})}},
        {kOld, 14, 2, {}, 1, {cmd({0x2C, 0x02})}},
        {kAll, 15, 0, {}, 1, {cmd({0x38, 2}), cmd({0x57, 2})}},
        {kAll, 15, 1, {}, 1, {cmd({0x38, 2}), cmd({0x57, 0})}},
        {kAll, 15, 2, {}, 1, {cmd({0x38, 3})}},
        // A focus mode without a frame of its own is refused.
        {kAll, 15, 9, {}, 0, {}},
        {kAll, 15, -1, {}, 0, {}},
        {kAll, 16, 4, {}, 1, {cmd({0x28, 0, 0, 0, 4})}},
        {k7300 | k8100, 17, 6, {}, 1, {cmd({0x58, 5})}},
        {kOld, 17, 3, {}, 1, {cmd({0x58, 3})}},
        {kOld, 17, 4, {}, 0, {}},
        {k8100, 18, 1, {}, -1, {}},
        {k7300 | k8100, 19, 9, {}, 1, {cmd({0x35, 9})}},
        {kOld, 19, 9, {}, 0, {}},
        {kAll, 19, 4, {}, 1, {cmd({0x35, 4})}},
        {k7300 | k8100, 20, 12, {}, 1, {cmd({0xA3, 0, 0, 0, 12})}},
        {k7300 | k8100, 20, 13, {}, 0, {}},
        {kOld, 20, 1, {}, -1, {}},
        {kAll, 21, 1, {}, -1, {}},
        {kAll, 52, 0, {}, 1, {cmd({0x0B, 2})}},
        {kAll, 53, 0, {}, 1, {cmd({0x0B, 3})}},
        {kAll, 54, 0, {}, 1, {cmd({0x08, 3})}},
        {kAll, 55, 0, {}, 1, {cmd({0x08, 2})}},
        {kAll, 64, 0, {}, 1, {cmd({0x18, 1})}},
        {k7300 | kOld, 65, 1, {}, -1, {}},
    };
    return cases;
}

template <class C>
void checkSetFrames(int p_nTwin)
{
    Block<C> block;
    ASSERT_EQ(block.initResult, 1);
    for (const SetCase& entry : setCases()) {
        if ((entry.twins & p_nTwin) == 0) {
            continue;
        }
        block.cache(entry.cached);
        block.emulator.clearTranscript();
        block.rig.bed.waits().clear();
        EXPECT_EQ(block.controller.setParameterToSensor(entry.id, entry.value), entry.result)
            << p_nTwin << ": " << entry.id << "," << entry.value;
        EXPECT_EQ(block.emulator.frames(), entry.frames) << p_nTwin << ": " << entry.id << "," << entry.value;
        EXPECT_EQ(block.rig.bed.waits().count(0, 30000), entry.result == 1 ? 1 : 0) << entry.id;
    }
    EXPECT_TRUE(block.emulator.refused().empty());
}

TEST(ViscaCameraBlocks, EveryIdSendsItsFrames)
{
    checkSetFrames<CMD7300SenseController>(k7300);
    checkSetFrames<CMD8100_OldSenseController>(kOld);
    checkSetFrames<CMD8100SenseController>(k8100);
}

// The IR light ids every block shares (the board is on the same line); the
// power mode is id 56 on the twins and 64 on the CMD8300.
template <class C>
void checkLightIds(int p_nPowerId)
{
    Block<C> block;
    ASSERT_EQ(block.initResult, 1);
    const struct {
        int id;
        int value;
        int result;
        const char* logged;
        const char* notLogged;
    } cases[] = {
        {57, 101, 0, "setNearLight error,value is 101", nullptr},
        {58, 101, 0, "setMiddleLight(101) out of range", "setMiddleLight error"},
        {59, 40, 1, nullptr, nullptr},
        {p_nPowerId, 2, 0, "setPowerMode error,value is 2", nullptr},
    };
    for (const auto& entry : cases) {
        block.rig.bed.waits().clear();
        EXPECT_EQ(block.controller.setParameterToSensor(entry.id, entry.value), entry.result) << entry.id;
        EXPECT_EQ(block.rig.bed.waits().count(0, 30000), entry.result) << entry.id;
        if (entry.logged != nullptr) {
            EXPECT_NE(block.errors().find(entry.logged), std::string::npos) << entry.logged;
        }
        if (entry.notLogged != nullptr) {
            EXPECT_EQ(block.errors().find(entry.notLogged), std::string::npos) << entry.notLogged;
        }
    }
    int value = -1;
    EXPECT_EQ(block.controller.getParameterFromSensor(57, value), 1);
    EXPECT_EQ(value, 50);
    EXPECT_TRUE(block.emulator.frames().empty());
}

TEST(ViscaCameraBlocks, LightIdsOfEveryBlock)
{
    checkLightIds<CMD7300SenseController>(56);
    checkLightIds<CMD8100SenseController>(56);
    checkLightIds<CMD8300SenseController>(64);
}

TEST(ViscaCameraBlocks, GenerationFourTurnsTheMirrorFramesRound)
{
    Block<CMD7300SenseController> inverted("isInfrared=0;generation=4");
    EXPECT_EQ(inverted.controller.setParameterToSensor(4, 0), 1);
    EXPECT_EQ(inverted.emulator.frames(), (Frames{cmd({0x61, 2}), cmd({0x66, 2})}));
    Block<CMD8100_OldSenseController> old("isInfrared=0;generation=4");
    EXPECT_EQ(old.controller.setParameterToSensor(4, 0), 1);
    EXPECT_EQ(old.emulator.frames(), (Frames{cmd({0x61, 3}), cmd({0x66, 3})}));
    Block<CMD8100SenseController> without("isInfrared=0");
    EXPECT_EQ(without.initResult, 1);
    EXPECT_EQ(without.controller.getGeneration(), 0);
}

TEST(ViscaCameraBlocks, RefusalsAndFailuresAreLogged)
{
    Block<CMD7300SenseController> block;
    EXPECT_EQ(block.controller.setParameterToSensor(1, 101), 0);
    EXPECT_NE(block.errors().find("p_nBrightness(101) is out of range"), std::string::npos);
    EXPECT_NE(block.errors().find("setBrightness error,value is 101"), std::string::npos);
    EXPECT_EQ(block.controller.setParameterToSensor(12, 0), 1);
    EXPECT_EQ(block.controller.m_nDayNightMode.load(), 4);
    EXPECT_EQ(block.controller.setParameterToSensor(17, 0), 0);
    EXPECT_NE(block.errors().find("setSensitivity(0) out of range"), std::string::npos);
    // The infrared board holds the threshold on two of the twins.
    Block<CMD7300SenseController> infrared("isInfrared=1;generation=3");
    EXPECT_EQ(infrared.controller.setParameterToSensor(13, 20), 1);
    EXPECT_TRUE(infrared.emulator.frames().empty());
    Block<CMD8100_OldSenseController> old("isInfrared=1");
    EXPECT_EQ(old.controller.setParameterToSensor(13, 20), 1);
    EXPECT_EQ(old.emulator.frames(), (Frames{cmd({0x21, 0, 0, 1, 4})}));
    // Before init everything is refused.
    block.controller.m_SensorStatus = ISensorController::NotInit;
    int value = -1;
    EXPECT_EQ(block.controller.setParameterToSensor(1, 50), 0);
    EXPECT_EQ(block.controller.getParameterFromSensor(1, value), 0);
    EXPECT_EQ(value, -1);
}

template <class C>
void checkReads(const std::vector<std::pair<int, int> >& p_expected)
{
    Block<C> block;
    for (const auto& pair : p_expected) {
        int value = -1;
        EXPECT_EQ(block.controller.getParameterFromSensor(pair.first, value), pair.second >= 0 ? 1 : 0)
            << pair.first;
        if (pair.second >= 0) {
            EXPECT_EQ(value, pair.second) << pair.first;
        }
    }
    EXPECT_TRUE(block.emulator.frames().empty());
}

TEST(ViscaCameraBlocks, ReadsAreTheFixedValues)
{
    checkReads<CMD7300SenseController>({{0, 0}, {1, 50}, {2, 40}, {3, 90}, {5, 16}, {6, 2}, {9, 3}, {11, 6},
                                        {13, 10}, {14, 30}, {15, 1}, {16, 2}, {17, 2}, {19, 4}, {20, 0},
                                        {8, -1}, {21, -1}, {64, -1}, {65, -1}});
    checkReads<CMD8100_OldSenseController>({{1, 50}, {2, 55}, {5, 17}, {13, 0}, {14, 28}, {20, -1}, {65, -1}});
    checkReads<CMD8100SenseController>({{2, 40}, {13, 10}, {14, 30}, {18, -1}, {20, 0}, {65, 0}});
}

TEST(ViscaCameraBlocks, RetriesDrainAndGiveUp)
{
    const std::string frame = cmd({0x4E, 0, 0, 0, 7});
    const struct {
        ModuleEmulator::Fault fault;
        int count;
        int result;
        std::size_t sent;
        const char* logged;
    } cases[] = {
        {ModuleEmulator::Silent, 1, 1, 2, "===recv(1 times) @setParameterValue failed,send:"},
        {ModuleEmulator::Short, 1, 1, 2, "===recv(2):"},
        {ModuleEmulator::Garbage, 2, 1, 3, "===setParameterValue(2 times) recv error,recv:0x55,0x55,0x55"},
        // The late reply comes in during a later try (which one depends on the timing).
        {ModuleEmulator::Late, 1, 1, 0, "===recv(1 times) @setParameterValue failed,send:"},
        {ModuleEmulator::Silent, -1, 0, 3, "===recv(3 times) @setParameterValue failed,send:"},
    };
    for (const auto& entry : cases) {
        Block<CMD7300SenseController> block;
        // Wait unit 5 ms: a late reply (100 ms) misses a reply wait (4 x 5 ms) by far.
        block.rig.serial->setWaitUnitMs(5);
        block.emulator.injectFault(entry.fault, entry.count);
        EXPECT_EQ(block.controller.setParameterToSensor(1, 50), entry.result) << entry.fault;
        if (entry.sent == 0) {
            EXPECT_GE(block.emulator.frames().size(), 2u);
        } else {
            EXPECT_EQ(block.emulator.frames(), Frames(entry.sent, frame)) << entry.fault;
        }
        EXPECT_NE(block.errors().find(entry.logged), std::string::npos) << entry.fault << block.errors();
        if (entry.result == 0) {
            EXPECT_NE(block.errors().find("setBrightness error,value is 50"), std::string::npos);
        }
        // Whatever the fault left on the line, the next exchange gets its own reply.
        block.emulator.clearFaults();
        block.link().setDayNightByte(0x03);
        int state = -1;
        EXPECT_EQ(block.controller.getDNStatusFromSensor(state), 1) << entry.fault;
        EXPECT_EQ(state, 1) << entry.fault;
    }
}

TEST(ViscaCameraBlocks, LateRepliesOfAnExchangeAreNeverTakenByTheNextOne)
{
    // Wait unit 25 ms: reply wait 100 ms, drain 25 ms. The first command's
    // two replies come 175 ms late: its second try takes the first try's
    // acknowledgement (the same frame's), its own is still on the way when
    // it ends. The second command is not answered at all, so the only bytes
    // it could take are that late acknowledgement.
    Block<CMD7300SenseController> block;
    block.rig.serial->setWaitUnitMs(25);
    block.emulator.setLateMilliseconds(175);
    block.emulator.injectFault(ModuleEmulator::Late, 2);
    block.emulator.injectFault(ModuleEmulator::Silent, 3);
    EXPECT_EQ(block.controller.setParameterToSensor(1, 50), 1);
    EXPECT_EQ(block.controller.setParameterToSensor(3, 50), 0);
    EXPECT_NE(block.errors().find("===recv(3 times) @setParameterValue failed,send:"), std::string::npos);
    ASSERT_TRUE(block.emulator.waitForFrames(5, 1000));
    EXPECT_EQ(block.emulator.frames(),
              (Frames{cmd({0x4E, 0, 0, 0, 7}), cmd({0x4E, 0, 0, 0, 7}), cmd({0x49, 0, 0, 0, 7}),
                      cmd({0x49, 0, 0, 0, 7}), cmd({0x49, 0, 0, 0, 7})}));
    // Once the module answers in time again, each exchange gets its own reply.
    block.link().setDayNightByte(0x03);
    int state = -1;
    EXPECT_EQ(block.controller.getDNStatusFromSensor(state), 1);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(block.controller.setParameterToSensor(3, 50), 1);
}

TEST(ViscaCameraBlocks, CompletionsNeverPassForLaterReplies)
{
    Block<CMD7300SenseController> block;
    int state = -1;
    // Acknowledge and completion come together: the completion is taken off
    // the line, the inquiry reads its own reply.
    block.link().setDayNightByte(0x02);
    EXPECT_EQ(block.controller.setParameterToSensor(3, 50), 1);
    EXPECT_EQ(block.controller.getDNStatusFromSensor(state), 1);
    EXPECT_EQ(state, 0);
    // A stale completion ahead of the inquiry's reply: refused, not read as a state.
    block.emulator.injectFault(ModuleEmulator::Stale);
    state = -1;
    EXPECT_EQ(block.controller.getDNStatusFromSensor(state), 0);
    EXPECT_EQ(state, -1);
    EXPECT_NE(block.errors().find("get daynight value out of range:0x90,0x51,0xff,0x90"), std::string::npos);
    EXPECT_EQ(block.controller.getDNStatusFromSensor(state), 1);
    EXPECT_EQ(state, 0);
    // A stale completion ahead of a command's acknowledge: the leftovers are
    // dropped before the next exchange.
    block.emulator.injectFault(ModuleEmulator::Stale);
    EXPECT_EQ(block.controller.setParameterToSensor(3, 50), 1);
    EXPECT_EQ(block.controller.getDNStatusFromSensor(state), 1);
    // A block that sends no completion costs one wait and no failure.
    block.link().setCompletion(false);
    EXPECT_EQ(block.controller.setParameterToSensor(3, 50), 1);
    EXPECT_TRUE(block.emulator.refused().empty());
}

TEST(ViscaCameraBlocks, DayAndNight)
{
    const std::string night = cmd({0x51, 3});
    Block<CMD7300SenseController> block;
    EXPECT_EQ(block.controller.turnPictureToNight(), 1);
    EXPECT_EQ(block.controller.turnPictureToDay(), 1);
    EXPECT_EQ(block.controller.enterAutoMode(), 1);
    EXPECT_EQ(block.emulator.frames(),
              (Frames{night, cmd({0x01, 2}), night, cmd({0x01, 3}), cmd({0x51, 2})}));
    Block<CMD8100SenseController> board("isInfrared=1");
    EXPECT_EQ(board.controller.turnPictureToNight(), 1);
    EXPECT_EQ(board.controller.turnPictureToDay(), 1);
    EXPECT_EQ(board.controller.enterAutoMode(), 1);
    EXPECT_EQ(board.emulator.frames(), (Frames{frameBytes({0xFE, 1, 0x1E, 2, 0, 1, 0x22, 0xFF}),
                                               frameBytes({0xFE, 1, 0x1E, 2, 0, 2, 0x23, 0xFF}),
                                               frameBytes({0xFE, 1, 0x1E, 2, 0, 0, 0x21, 0xFF})}));
    // The state byte: 02 is night on two twins, day on the old one.
    Block<CMD8100_OldSenseController> old;
    block.link().setDayNightByte(0x02);
    old.link().setDayNightByte(0x02);
    int state = -1;
    EXPECT_EQ(block.controller.getDNStatusFromSensor(state), 1);
    EXPECT_EQ(state, 0);
    EXPECT_EQ(old.controller.getDNStatusFromSensor(state), 1);
    EXPECT_EQ(state, 1);
    old.link().setDayNightByte(0x07);
    EXPECT_EQ(old.controller.getDNStatusFromSensor(state), 0);
    EXPECT_NE(old.errors().find("get daynight value out of range value = 7"), std::string::npos);
    old.emulator.injectFault(ModuleEmulator::Silent, -1);
    EXPECT_EQ(old.controller.getDNStatusFromSensor(state), 0);
    EXPECT_NE(old.errors().find("get dn failed "), std::string::npos);
}

TEST(ViscaCameraBlocks, GainOfTheCMD7300)
{
    Block<CMD7300SenseController> block;
    block.link().setGain(0x2A);
    int gain = -1;
    EXPECT_EQ(block.controller.getCurrentGain(gain), 1);
    EXPECT_EQ(gain, 0x2A);
    block.emulator.injectFault(ModuleEmulator::Silent, -1);
    block.rig.bed.waits().clear();
    EXPECT_EQ(block.controller.getCurrentGain(gain), 1);
    EXPECT_EQ(gain, 0);
    EXPECT_NE(block.errors().find("get AGC failed "), std::string::npos);
    EXPECT_EQ(block.rig.bed.waits().count(3, 0), 1);
    Block<CMD8100SenseController> other;
    EXPECT_EQ(other.controller.getCurrentGain(gain), 0);
}

TEST(ViscaCameraBlocks, VideoSystem)
{
    const std::string inquiry = frameBytes({0x81, 0x09, 0x04, 0x24, 0x72, 0xFF});
    const std::string restart = frameBytes({0xFE, 0x05, 0x03, 0x01, 0x01, 0x0A, 0xFF});
    VideoResolution resolution;
    {
        Block<CMD7300SenseController> block;
        block.link().setRegister(0x72, 0x11);
        EXPECT_EQ(block.controller.setSensorVideoSystem(1, resolution), 1);
        EXPECT_EQ(block.emulator.frames(), (Frames{inquiry}));
        EXPECT_EQ(block.controller.setSensorVideoSystem(0, resolution), 1);
        EXPECT_EQ(block.emulator.frames(), (Frames{inquiry, inquiry, cmd({0x24, 0x72, 0x00, 0x0E}), restart}));
        EXPECT_EQ(block.rig.bed.waits().count(20, 0), 1);
        EXPECT_EQ(block.link().registerValue(0x72), 0x0E);
    }
    {
        Block<CMD8100SenseController> block;
        block.link().setRegister(0x72, 0x06);
        EXPECT_EQ(block.controller.setSensorVideoSystem(1, resolution), 1);
        EXPECT_EQ(block.emulator.frames(), (Frames{inquiry, cmd({0x24, 0x72, 0x00, 0x08}), restart}));
        EXPECT_EQ(block.link().restarts(), 1);
        // Unsupported systems and a dead line restart nothing.
        block.emulator.clearTranscript();
        EXPECT_EQ(block.controller.setSensorVideoSystem(2, resolution), 0);
        EXPECT_EQ(block.controller.setSensorVideoSystem(7, resolution), 0);
        EXPECT_TRUE(block.emulator.frames().empty());
        block.emulator.injectFault(ModuleEmulator::Silent, -1);
        EXPECT_EQ(block.controller.setSensorVideoSystem(0, resolution), 0);
        EXPECT_EQ(block.emulator.frames(), (Frames(3, inquiry)));
        EXPECT_NE(block.errors().find("get sensor video system failed"), std::string::npos);
        // A reply that is no inquiry reply is no register value either.
        block.emulator.clearFaults();
        block.emulator.injectFault(ModuleEmulator::Garbage);
        block.emulator.clearTranscript();
        EXPECT_EQ(block.controller.setSensorVideoSystem(0, resolution), 0);
        EXPECT_EQ(block.emulator.frames(), (Frames{inquiry}));
        EXPECT_EQ(block.link().restarts(), 1);
    }
    {
        // After one change the old block restarts on every call.
        Block<CMD8100_OldSenseController> block;
        block.link().setRegister(0x72, 0x08);
        EXPECT_EQ(block.controller.setSensorVideoSystem(1, resolution), 1);
        EXPECT_EQ(block.link().restarts(), 0);
        EXPECT_EQ(block.controller.setSensorVideoSystem(0, resolution), 1);
        EXPECT_EQ(block.controller.setSensorVideoSystem(0, resolution), 1);
        EXPECT_EQ(block.emulator.frames(), (Frames{inquiry, inquiry, cmd({0x24, 0x72, 0x00, 0x06}), restart, inquiry,
                                                   restart}));
        EXPECT_EQ(block.link().restarts(), 2);
    }
}

TEST(ViscaCameraBlocks, PrivacyMasksOfTheCMD8100)
{
    Block<CMD8100SenseController> block;
    block.controller.m_bInitFinished = true;
    EXPECT_EQ(block.controller.setParameterToSensor(66, 0), 0);
    EXPECT_NE(block.errors().find("0==m_nRegion"), std::string::npos);
    EXPECT_EQ(block.controller.setParameterToSensor(65, 3), 1);
    EXPECT_EQ(block.controller.setParameterToSensor(66, 0), 1);
    EXPECT_EQ(block.controller.setParameterToSensor(74, 0), 1);
    EXPECT_EQ(block.link().maskFrames(),
              frameBytes({0xA1, 0x00, 0x03, 0xFF, 0xA1, 0x01, 0x03, 0xFF, 0xA1, 0x20, 0x04, 0xFF}));
    int region = -1;
    EXPECT_EQ(block.controller.getParameterFromSensor(65, region), 1);
    EXPECT_EQ(region, 0);
}

TEST(ViscaCameraBlocks, StartUp)
{
    const struct {
        std::string detail;
        std::string parameters;
        const char* logged;
    } failures[] = {
        {"isInfrared=0", "RS485=9600,8,1,0", "get RS232DeviceName from detail failed"},
        {"RS485=/dev/null", "RS485=9600,8,1,0", "get isInfrared from detail failed"},
        {"RS485=/dev/null;isInfrared=0", "", "get RS232Parameter from senseParameter failed"},
        {"RS485=/dev/null;isInfrared=0", "RS485=9600,8", "parse RS485 param failed,nRet=2"},
        {"RS485=/dev/null;isInfrared=0", "RS485=9600,8,1,0", "open uart (/dev/null) failed"},
        {"RS485=/tmp/x;isInfrared=0", "RS485=9600,8,1,0", "open uart (/tmp/x) failed"},
        {"bad", "RS485=9600,8,1,0", "parse detail failed"},
    };
    for (const auto& entry : failures) {
        Block<CMD7300SenseController> block;
        EXPECT_EQ(block.controller.initController(0, block.rig.module(entry.detail, entry.parameters)), 0)
            << entry.logged;
        EXPECT_NE(block.errors().find(entry.logged), std::string::npos) << entry.logged;
    }
    // Brightness on at start-up: fatal on two twins only.
    Block<CMD7300SenseController> first;
    first.emulator.injectFault(ModuleEmulator::Silent, -1);
    EXPECT_EQ(first.controller.initController(0, first.module("isInfrared=0")), 0);
    Block<CMD8100SenseController> second;
    second.emulator.injectFault(ModuleEmulator::Silent, -1);
    EXPECT_EQ(second.controller.initController(0, second.module("isInfrared=0")), 1);
    EXPECT_NE(second.errors().find("Brightness on Failed."), std::string::npos);
    EXPECT_EQ(second.emulator.frames(), Frames(3, cmd({0x3E, 0x02})));
}

TEST(ViscaCameraBlocks, TheFactoryBuildsThemAndInitDrivesTheBlock)
{
    const struct {
        int id;
        int videoRegister;
    } cases[] = {{21, 0x11}, {24, 0x08}, {16, 0x08}};
    for (const auto& entry : cases) {
        SerialModuleRig rig;
        ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(new ViscaEmulatedLink()));
        emulator.withLink([&entry](EmulatedLink& p_link) {
            static_cast<ViscaEmulatedLink&>(p_link).setRegister(0x72, entry.videoRegister);
        });
        SafePointer<ISensorController> controller = SenseControllerFactory::create(entry.id);
        ASSERT_EQ(controller->getSensorType(), entry.id);
        rig.attach(*controller);
        ModuleConfigure module = rig.module("RS485=" + emulator.slaveName() + ";isInfrared=0", "RS485=9600,8,1,0");
        module.setModuleId(entry.id);
        VideoResolution resolution;
        EXPECT_EQ(controller->init(1, module, resolution), 1) << entry.id;
        controller->stopControllerThreads();
        EXPECT_EQ(controller->getSensorStatus(), ISensorController::InitSuccess);
        const Frames frames = emulator.frames();
        ASSERT_GE(frames.size(), 3u);
        EXPECT_EQ(frames[0], cmd({0x3E, 0x02})) << entry.id;
        EXPECT_EQ(frames[1], frameBytes({0x81, 0x09, 0x04, 0x24, 0x72, 0xFF})) << entry.id;
        EXPECT_NE(std::find(frames.begin(), frames.end(), frameBytes({0x81, 0x09, 0x04, 0x22, 0xFF})), frames.end());
        EXPECT_EQ(controller->setParameter(1, 50), 1);
    }
}

}  // namespace

namespace {

TEST(ViscaCameraBlocks, PrintTools)
{
    char bytes[] = {0x00, 0x0A, static_cast<char>(0xFF)};
    int values[] = {1, 0x2b};
    testing::internal::CaptureStdout();
    CMD8300_TOOL::printArray(bytes, 3);
    CMD7300_TOOL::printIntArray(values, 2);
    CMD8100_Old_TOOL::printArray(bytes, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "0x00\t0x0a\t0xff\t\n0x01\t0x2b\t\n\n");
}

}  // namespace

namespace {

TEST(ViscaCameraBlocks, InquiriesHandBackWhateverHasTheLength)
{
    Block<CMD8100_OldSenseController> block;
    const std::string inquiry = frameBytes({0x81, 0x09, 0x04, 0x01, 0xFF});
    char reply[4] = {0, 0, 0, 0};
    block.emulator.injectFault(ModuleEmulator::Garbage);
    EXPECT_EQ(block.controller.getParameterValue(inquiry.data(), 5, reply, 4), 1);
    EXPECT_EQ(std::string(reply, 4), std::string(4, '\x55'));
    char big[101];
    EXPECT_EQ(block.controller.getParameterValue(inquiry.data(), 5, big, 101), 0);
    EXPECT_EQ(block.emulator.frames(), (Frames{inquiry}));
    // Three silent tries: three drains, nothing cached.
    block.emulator.injectFault(ModuleEmulator::Silent, -1);
    block.cache({});
    EXPECT_EQ(block.controller.setParameter(3, 50), 0);
    int value = -1;
    EXPECT_EQ(block.controller.m_pSensorUserValueCache->getSensorValue(3, value), 0);
    EXPECT_NE(block.errors().find("===recv(3 times) @setParameterValue failed,send:"), std::string::npos);
}

}  // namespace
