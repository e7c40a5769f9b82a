/*
 * Exercises the controller that has no picture settings of its own and only polls the camera for
 * its day/night state. The fixture lets initController start the poll thread, notes that it ran
 * and stops it, so that tests can call getDNbody one round at a time against scripted answers. The
 * remaining tests run the whole init with no GPIO configured and check what the factory builds for
 * module 17.
 */
#include <gtest/gtest.h>

#include "sensor/core/SenseControllerFactory.h"
#include "sensor/modules/NoSensorUIController.h"
#include "tests/sensor/modules/SerialModuleRig.h"

namespace {

// The using lines make these members public, so tests can set the state and see the thread.
class NoUIUnderTest : public WithLogs<NoSensorUIController> {
public:
    using NoSensorUIController::m_bBaseDNSwitch;
    using NoSensorUIController::m_nDNState;
    using NoSensorUIController::m_pGetDNThread;
};

const std::string kInquiry = frameBytes({0x81, 0x09, 0x04, 0x01, 0xFF});

class NoSensorUITest : public ::testing::Test {
protected:
    NoSensorUITest()
    {
        // Replies must arrive within three wait units; give a loaded machine time.
        m_rig.serial->setWaitUnitMs(20);
        m_rig.attach(m_controller);
        m_nInit = m_controller.initController(0, m_rig.module("RS485=" + m_rig.peer.slaveName(), "RS485=9600,8,1,0"));
        // Must be read before the stop below, or it would always be false.
        m_bRunning = m_controller.m_pGetDNThread->isRunning();
        // With the thread left running, its polls would take the scripted answers and add waits to
        // the ones counted; the waits made so far are cleared for the same reason.
        m_controller.stopGetDNThread();
        m_rig.bed.waits().clear();
    }
    ~NoSensorUITest() noexcept override {}

    SerialModuleRig m_rig;
    NoUIUnderTest m_controller;
    int m_nInit = 0;
    bool m_bRunning = false;
};

TEST_F(NoSensorUITest, InitStartsThePollAndEverySlotAnswersOne)
{
    EXPECT_EQ(m_nInit, 1);
    EXPECT_TRUE(m_bRunning);
    EXPECT_FALSE(m_controller.m_bBaseDNSwitch);
    // The slots answer 1 without touching the value, so 77 must survive both reads.
    int value = 77;
    EXPECT_EQ(m_controller.getParameterFromSensor(3, value), 1);
    EXPECT_EQ(value, 77);
    EXPECT_EQ(m_controller.setParameterToSensor(3, 1), 1);
    EXPECT_EQ(m_controller.getMirrorValue(value), 1);
    EXPECT_EQ(value, 77);
    NoSensorUIController other;
    m_rig.attach(other);
    EXPECT_EQ(other.initController(0, m_rig.module("RS485=" + m_rig.peer.slaveName(), "RS485=9600,8,1")), 0);
}

TEST_F(NoSensorUITest, ThePollFollowsByteTwoOfTheAnswer)
{
    // 02 gives state 0 and 03 gives state 1, each with one pause. Another value, or an answer
    // lacking its FF, leaves the state alone and pauses three times.
    const struct {
        std::string answer;
        int state;
        long pause;
    } cases[] = {
        {frameBytes({0x90, 0x50, 0x02, 0xFF}), 0, 1},
        {frameBytes({0x90, 0x50, 0x03, 0xFF}), 1, 1},
        {frameBytes({0x90, 0x50, 0x04, 0xFF}), 1, 3},
        {frameBytes({0x90, 0x50, 0x02}), 1, 3},
    };
    for (const auto& entry : cases) {
        SerialModuleRig rig;
        NoUIUnderTest controller;
        rig.attach(controller);
        ASSERT_EQ(controller.initController(0, rig.module("RS485=" + rig.peer.slaveName(), "RS485=9600,8,1,0")), 1);
        controller.stopGetDNThread();
        // Starting from 1 makes the change to 0 visible and shows that a bad answer keeps the old
        // state.
        controller.m_nDNState = 1;
        rig.peer.addReply(kInquiry, entry.answer);
        rig.bed.waits().clear();
        controller.getDNbody();
        EXPECT_EQ(controller.m_nDNState, entry.state);
        EXPECT_EQ(rig.bed.waits().count(1, 0), entry.pause);
    }
}

TEST_F(NoSensorUITest, LeftoverBytesAreDrainedBeforeTheNextPoll)
{
    // A bad answer with a surplus byte: the drain takes the surplus, so the
    // next answer is read in step.
    m_rig.peer.send(frameBytes({0x90, 0x50, 0x07, 0xFF, 0x55}));
    m_rig.receivedAfter(0, 50);
    m_controller.getDNbody();
    EXPECT_EQ(m_controller.m_nDNState, -1);
    // Scripted only now, so the first poll had just the bytes sent beforehand. Had 0x55 stayed in
    // the line, this answer would read 55 90 50 02 and byte two would be 50, not 02.
    m_rig.peer.addReply(kInquiry, frameBytes({0x90, 0x50, 0x02, 0xFF}));
    m_controller.getDNbody();
    EXPECT_EQ(m_controller.m_nDNState, 0);
}

TEST(NoSensorUIStart, TheDayEntryOfInitDrivesNoUnsetLine)
{
    // Module 17's configuration has no "GPIO" key: the day entry of init
    // must not drive group 0, pin 0.
    SerialModuleRig rig;
    rig.serial->setWaitUnitMs(20);
    NoUIUnderTest controller;
    rig.attach(controller);
    ModuleConfigure module = rig.module("RS485=" + rig.peer.slaveName(), "RS485=9600,8,1,0");
    module.setModuleId(17);
    testing::internal::CaptureStdout();
    EXPECT_EQ(controller.init(0, module, VideoResolution()), 1);
    controller.stopControllerThreads();
    controller.stopGetDNThread();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(controller.m_nDNState, 1);
    EXPECT_TRUE(rig.fakeGpio->levelsSet().empty());
    // -1 stands for a line that was never set, as opposed to one driven to 0.
    EXPECT_EQ(rig.fakeGpio->levelOf(0, 0), -1);
    const std::string errors = rig.bed.errorLog();
    const std::string named = "GPIO not set, the line is not driven or read";
    ASSERT_NE(errors.find(named), std::string::npos) << errors;
    // Searching on from just past the first hit proves that the message is logged exactly once.
    EXPECT_EQ(errors.find(named, errors.find(named) + 1), std::string::npos) << errors;
}

TEST(NoSensorUIFactory, Module17)
{
    SafePointer<ISensorController> controller = SenseControllerFactory::create(17);
    EXPECT_NE(dynamic_cast<NoSensorUIController*>(&*controller), nullptr);
    EXPECT_EQ(controller->getSensorType(), 17);
}

}  // namespace
