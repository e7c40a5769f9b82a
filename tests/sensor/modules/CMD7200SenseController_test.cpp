/*
 * Tests the CMD7200 controller against an emulated module on a pseudo-terminal, comparing the
 * exact frames each call sends. The fixture runs initController, stops the day/night poll thread
 * and clears transcript and recorded waits, so what a test sees was caused by its own calls. From
 * there the tests cover settings, echo checking with retries, the video system and single rounds
 * of the poll. Malformed replies come from a scripted peer instead of the emulator, and one test
 * goes through the factory and the full init with the poll running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sensor/core/SenseControllerFactory.h"
#include "sensor/core/SensorCache.h"
#include "sensor/modules/CMD7200SenseController.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/AsciiRegisterEmulatedLink.h"
#include "tests/sensor/support/ModuleEmulator.h"

namespace {

typedef std::vector<std::string> Frames;

// Opens up inherited members so that tests can preset the state and the cache and look at them
// directly, without going through a serial exchange.
class CMD7200UnderTest : public WithLogs<CMD7200SenseController> {
public:
    using CMD7200SenseController::m_bBaseDNSwitch;
    using CMD7200SenseController::m_nDNState;
    using CMD7200SenseController::m_pSensorUserValueCache;
    using CMD7200SenseController::m_SensorStatus;
};

// The registers given to the emulated link, covering those that the W and R frames in these tests
// address. When a setting starts using another register, add it here. The start-up notice's E1ED
// is not part of the set.
const std::set<int> kRegisters = {0xFD9E, 0xFBF6, 0xFF30, 0xFF31, 0xFCC8, 0xFFE6, 0xFCC9,
                                  0xFF0E, 0xE139, 0xFBFF, 0xFFFE, 0xFFE7};

// The controller is declared last and so destroyed first, while the emulator and the rig it talks
// through still exist.
class CMD7200Test : public ::testing::Test {
protected:
    CMD7200Test()
        : m_emulator(std::unique_ptr<EmulatedLink>(new AsciiRegisterEmulatedLink(kRegisters)))
    {
        m_rig.attach(m_controller);
        // The result is stored and asserted in a test, because gtest's fatal assertions cannot be
        // used in a constructor.
        m_nInit = m_controller.initController(0, module());
        // With the thread running, its register reads would mix with the frames under test, and it
        // could change the state behind a test's back.
        m_controller.stopGetDNThread();
        // Set by hand because the fixture calls initController and not the full init; in the state
        // NotInit settings are turned down without a frame.
        m_controller.m_SensorStatus = ISensorController::InitSuccess;
        m_emulator.clearTranscript();
        m_rig.bed.waits().clear();
    }
    ~CMD7200Test() noexcept override {}

    ModuleConfigure module()
    {
        return m_rig.module("RS485=" + m_emulator.slaveName() + ";isInfrared=0", "RS485=9600,8,1,0");
    }
    void setRegister(int p_nRegister, int p_nValue)
    {
        // The cast holds because the constructor above created the link with exactly this type.
        m_emulator.withLink([&](EmulatedLink& p_link) {
            static_cast<AsciiRegisterEmulatedLink&>(p_link).setRegister(p_nRegister, p_nValue);
        });
    }
    // Clears first, so an empty list really means an empty cache and no value survives from the
    // row before.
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

    SerialModuleRig m_rig;
    ModuleEmulator m_emulator;
    CMD7200UnderTest m_controller;
    int m_nInit = 0;
};

// The rows must stay in this order, because the controller remembers night mode and fixed shutter
// between them: id 4 with value 0 sends 20 at first, but 0A once the shutter is fixed. A result of
// 1 is success, 0 a value out of range and -1 an id that cannot be set.
TEST_F(CMD7200Test, EveryIdSendsItsCommands)
{
    ASSERT_EQ(m_nInit, 1);
    EXPECT_FALSE(m_controller.m_bBaseDNSwitch);
    const struct {
        int id;
        int value;
        // Ids 5 and 6 depend on each other through these cached values. Id 6 sends its frame only
        // while id 5 is cached as 1; with 0 cached, a valid value succeeds silently. Id 5 set to 1
        // also sends the cached id 6 value, but again only if 1 is cached for id 5.
        std::vector<std::pair<int, int> > cached;
        int result;
        // The value is scaled to the register's range for id 1: 50 * 255 / 100 = 127.5, cut to 127
        // = 7F, and 100 gives FF. Id 3 also fixes the order: value 2 writes FF31 before FF30,
        // value 0 the other way round.
        Frames frames;
    } cases[] = {
        {1, 0, {}, 1, {":WFD9E00"}},
        {1, 50, {}, 1, {":WFD9E7F"}},
        {1, 100, {}, 1, {":WFD9EFF"}},
        {1, 101, {}, 0, {}},
        {1, -1, {}, 0, {}},
        {2, 100, {}, 1, {":WFBF63F"}},
        {3, 0, {}, 1, {":WFF3000", ":WFF3100"}},
        {3, 2, {}, 1, {":WFF3102", ":WFF3001"}},
        {3, 4, {}, 0, {}},
        {4, 1, {}, 1, {":WFCC808", ":WFFE6C0"}},
        {4, 2, {}, 1, {":WFCC808", ":WFFE680"}},
        {5, 0, {}, 1, {":WFCC808"}},  // night flag set by the row before
        {4, 0, {}, 1, {":WFCC820"}},
        {4, 3, {}, 0, {}},
        {5, 1, {{5, 0}, {6, 5}}, 1, {":WFCC80A"}},
        {6, 5, {{5, 1}}, 1, {":WFCC90A"}},
        {6, 5, {{5, 0}}, 1, {}},
        {6, 99, {{5, 0}}, 0, {}},
        {6, 11, {{5, 1}}, 0, {}},
        {6, 10, {}, 0, {}},
        {5, 1, {{5, 1}, {6, 0}}, 1, {":WFCC80A", ":WFCC902"}},
        {4, 0, {}, 1, {":WFCC80A"}},  // fixed shutter now
        {5, 2, {}, 0, {}},
        {7, 0, {}, 1, {":WFF0E00"}},
        {7, 2, {}, 1, {":WFF0E09"}},
        {7, 3, {}, 0, {}},
        {8, 1, {}, 1, {":WE13900"}},
        {8, 5, {}, 1, {":WE139F4"}},
        {8, 0, {}, 0, {}},
        {9, 1, {}, 1, {":WFBFF08"}},
        {9, 2, {}, 0, {}},
        {11, 0, {}, -1, {}},
        {0, 0, {}, -1, {}},
    };
    for (const auto& entry : cases) {
        cache(entry.cached);
        m_emulator.clearTranscript();
        m_rig.bed.waits().clear();
        EXPECT_EQ(m_controller.setParameterToSensor(entry.id, entry.value), entry.result)
            << entry.id << "," << entry.value;
        EXPECT_EQ(m_emulator.frames(), entry.frames) << entry.id << "," << entry.value;
        // The pause belongs to success, not to sending: the row that succeeds without a frame has
        // it too, while refused values and unknown ids go without.
        EXPECT_EQ(m_rig.bed.waits().count(0, 30000), entry.result == 1 ? 1 : 0) << entry.id;
    }
    EXPECT_TRUE(m_emulator.refused().empty());
    for (const char* text : {"mirror value out of range", "setDNMode is out of range", "setShutterMode out of range",
                             "setFixShutter out of range", "setFocusMode out of range",
                             "setFocusLimit is out of range"}) {
        EXPECT_NE(errors().find(text), std::string::npos) << text;
    }
    // Left over from the last accepted id 5 row; the refused value 2 did not change it.
    EXPECT_EQ(m_controller.getShutterMode(), 1);
}

// Reading answers with constants and sends nothing, so these numbers do not follow what was set
// before. An id without a constant gives 0 here, where setting it gives -1.
TEST_F(CMD7200Test, ReadsAreFixed)
{
    const int expected[][2] = {{1, 15}, {2, 76}, {3, 0}, {4, 0}, {5, 0}, {6, 1}, {7, 0}, {8, 1}, {9, 0}};
    for (const auto& pair : expected) {
        int value = -1;
        EXPECT_EQ(m_controller.getParameterFromSensor(pair[0], value), 1) << pair[0];
        EXPECT_EQ(value, pair[1]) << pair[0];
    }
    int value = -1;
    EXPECT_EQ(m_controller.getParameterFromSensor(11, value), 0);
    EXPECT_TRUE(m_emulator.frames().empty());
}

// A command is sent up to three times until its echo matches. One fault costs one repeat, so two
// frames and success; a fault on every answer ends after three frames with 0.
TEST_F(CMD7200Test, EchoesAreChecked)
{
    const struct {
        ModuleEmulator::Fault fault;
        int count;
        int result;
        std::size_t sent;
        // The error log is not emptied between rows, so each row looks for a text of its own. The
        // 7 is the length received when one character of the eight in :WFD9E7F is missing.
        const char* logged;
    } cases[] = {
        {ModuleEmulator::Garbage, 1, 1, 2, "===check(1 times) @sendData failed,send:"},
        {ModuleEmulator::Silent, 1, 1, 2, "===recv(1 times) @sendData failed,send:"},
        {ModuleEmulator::Short, 1, 1, 2, "===recv(7):"},
        {ModuleEmulator::Garbage, -1, 0, 3, "===check(3 times) @sendData failed,send:"},
    };
    for (const auto& entry : cases) {
        // Faults of the row before are removed first, so that only the one injected below is
        // active.
        m_emulator.clearFaults();
        m_emulator.clearTranscript();
        m_emulator.injectFault(entry.fault, entry.count);
        EXPECT_EQ(m_controller.setParameterToSensor(1, 50), entry.result) << entry.fault;
        EXPECT_EQ(m_emulator.frames(), Frames(entry.sent, ":WFD9E7F")) << entry.fault;
        EXPECT_NE(errors().find(entry.logged), std::string::npos) << entry.logged;
    }
    m_emulator.clearFaults();
    // The start-up notice is not echoed and not waited for.
    m_emulator.clearTranscript();
    EXPECT_EQ(m_controller.NotifySensorInitComplate(), 1);
    // The controller does not wait for an answer here, so the call may return before the emulator
    // has read the frame; comparing at once would be a race.
    ASSERT_TRUE(m_emulator.waitForFrames(1, 1000));
    EXPECT_EQ(m_emulator.frames(), (Frames{":rE1ED0000"}));
}

// The register is read first and written only if the system has to change, so asking for the
// current one costs a single read and no wait. A change writes 03 and then waits five seconds.
TEST_F(CMD7200Test, VideoSystem)
{
    VideoResolution resolution;
    setRegister(0xFFFE, 1);
    EXPECT_EQ(m_controller.setSensorVideoSystem(1, resolution), 1);
    EXPECT_EQ(m_emulator.frames(), (Frames{":RFFFE00"}));
    EXPECT_TRUE(m_rig.bed.waits().spans().empty());
    EXPECT_EQ(m_controller.setSensorVideoSystem(0, resolution), 1);
    // The transcript was not cleared in between, so the first read belongs to the call before;
    // this call adds one read and one write.
    EXPECT_EQ(m_emulator.frames(), (Frames{":RFFFE00", ":RFFFE00", ":WFFFE03"}));
    EXPECT_EQ(m_rig.bed.waits().count(5, 0), 1);
    m_emulator.clearTranscript();
    EXPECT_EQ(m_controller.setSensorVideoSystem(2, resolution), 0);
    EXPECT_NE(errors().find("setSensorVideoSystem is out of range"), std::string::npos);
    m_emulator.injectFault(ModuleEmulator::Silent, -1);
    EXPECT_EQ(m_controller.setSensorVideoSystem(1, resolution), 0);
    EXPECT_NE(errors().find("get video system failed"), std::string::npos);
    // Three unanswered reads and nothing else. The out-of-range call after the last clearing is
    // covered too: had it sent a frame, it would be in this list.
    EXPECT_EQ(m_emulator.frames(), (Frames(3, ":RFFFE00")));
}

// Calls the body of the poll directly, one round at a time. Only 0 and 1 are taken as a state; a 2
// or a failed read leaves the last one in place. The return value is 0 in every round, so success
// shows only in m_nDNState and the log.
TEST_F(CMD7200Test, DayNightPoll)
{
    setRegister(0xFFE7, 1);
    EXPECT_EQ(m_controller.getDNbody(), 0);
    EXPECT_EQ(m_controller.m_nDNState.load(), 1);
    EXPECT_EQ(m_rig.bed.waits().count(1, 0), 1);
    setRegister(0xFFE7, 2);
    EXPECT_EQ(m_controller.getDNbody(), 0);
    EXPECT_EQ(m_controller.m_nDNState.load(), 1);
    EXPECT_NE(errors().find("get nGetValue failed ,nGetValue = 2"), std::string::npos);
    setRegister(0xFFE7, 0);
    EXPECT_EQ(m_controller.getDNbody(), 0);
    EXPECT_EQ(m_controller.m_nDNState.load(), 0);
    // A reply for another register is no state.
    m_emulator.injectFault(ModuleEmulator::Garbage, -1);
    EXPECT_EQ(m_controller.getDNbody(), 0);
    EXPECT_EQ(m_controller.m_nDNState.load(), 0);
    EXPECT_NE(errors().find("recvData 1@getDNbody failed"), std::string::npos);
    // 1 s after a state, 3 s (in one-second slices) after anything else.
    EXPECT_EQ(m_rig.bed.waits().count(1, 0), 1 + 3 + 1 + 3);
}

TEST(CMD7200Poll, TheStateDigitsAreReadAsHexDigitsOnly)
{
    // ":RFFE7 1" carries no digit where the state should be: it reads 0,
    // night, as do a sign or a blank before the digit.
    const struct {
        const char* reply;
        int state;
    } cases[] = {{":RFFE7 1", 0}, {":RFFE7-1", 0}, {":RFFE7+1", 0}, {":RFFE701", 1}, {":RFFE71 ", 1}};
    for (const auto& entry : cases) {
        // Uses the rig's scripted peer, which sends back any text as the reply, including ones
        // that a well-behaved register would not produce.
        SerialModuleRig rig;
        CMD7200UnderTest controller;
        rig.attach(controller);
        ASSERT_EQ(controller.initController(
                      0, rig.module("RS485=" + rig.peer.slaveName() + ";isInfrared=0", "RS485=9600,8,1,0")),
                  1);
        controller.stopGetDNThread();
        rig.peer.addReply(":RFFE700", entry.reply);
        // Starts from the opposite state, so the check cannot pass just because the reply was
        // ignored.
        controller.m_nDNState = entry.state == 0 ? 1 : 0;
        controller.getDNbody();
        EXPECT_EQ(controller.m_nDNState.load(), entry.state) << entry.reply;
    }
}

// Uses a rig and an emulator of its own, because the fixture's controller has its poll already
// stopped. This one comes from the factory by id and is started with init, which also sends the
// notice that initController alone leaves out.
TEST_F(CMD7200Test, ThePollThreadRunsAfterInit)
{
    SerialModuleRig rig;
    ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(new AsciiRegisterEmulatedLink(kRegisters)));
    emulator.withLink([](EmulatedLink& p_link) {
        AsciiRegisterEmulatedLink& link = static_cast<AsciiRegisterEmulatedLink&>(p_link);
        // The registers are filled before init, so the first reads already find defined values.
        link.setRegister(0xFFFE, 3);
        link.setRegister(0xFFE7, 0);
    });
    SafePointer<ISensorController> controller = SenseControllerFactory::create(22);
    ASSERT_EQ(controller->getSensorType(), 22);
    rig.attach(*controller);
    ModuleConfigure module = rig.module("RS485=" + emulator.slaveName() + ";isInfrared=0", "RS485=9600,8,1,0");
    module.setModuleId(22);
    VideoResolution resolution;
    EXPECT_EQ(controller->init(0, module, resolution), 1);
    controller->stopControllerThreads();
    // The poll reads the state register over and over.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int state = -1;
    while (std::chrono::steady_clock::now() < deadline) {
        controller->getDayNightState(state);
        if (emulator.received().find(":RFFE700") != std::string::npos) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_NE(emulator.received().find(":RFFE700"), std::string::npos);
    EXPECT_NE(emulator.received().find(":rE1ED0000"), std::string::npos);
    // With the poll still sharing the port, a setting from this thread has to get through as well.
    EXPECT_EQ(controller->setParameter(1, 50), 1);
}

}  // namespace

namespace {

// Takes back the status that the fixture set. Both directions must then return 0 without a frame,
// and the output value must keep its -1.
TEST_F(CMD7200Test, NothingBeforeInit)
{
    m_controller.m_SensorStatus = ISensorController::NotInit;
    int value = -1;
    EXPECT_EQ(m_controller.setParameterToSensor(1, 50), 0);
    EXPECT_EQ(m_controller.getParameterFromSensor(1, value), 0);
    EXPECT_EQ(value, -1);
    EXPECT_TRUE(m_emulator.frames().empty());
}

}  // namespace
