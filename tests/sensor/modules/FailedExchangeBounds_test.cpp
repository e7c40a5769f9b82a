#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/sensorhost/SerialUARTController.h"
#include "sensor/modules/CMD7300SenseController.h"
#include "sensor/modules/IKMZ368ZoomSensorController.h"
#include "sensor/modules/SONYCH3310SenseController.h"
#include "sensor/modules/ViscaExchange.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/EmulatedLink.h"
#include "tests/sensor/support/LineBabbler.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/SonyModuleRig.h"
#include "tests/sensor/support/ViscaEmulatedLink.h"
#include "tests/sensor/support/WatchedUART.h"
#include "tests/support/Wait.h"

// How long a failed VISCA exchange (the CMD7300 family, the Sony link) or
// echo exchange (the zoom base's mask frames) holds the line: three tries,
// each failed one followed by the drain, and one drop at the end, not one
// per try. Wait units are counted on the watched port: a read that came
// back short lasted its whole wait.

namespace {

// A module that echoes each mask frame (A1 op byte FF).
class MaskEchoLink : public EmulatedLink {
public:
    const char* name() const override
    {
        return "mask echo";
    }
    ScanResult scan(const std::string& p_strPending, std::size_t& p_nLength) const override
    {
        const std::size_t end = p_strPending.find(static_cast<char>(0xFF));
        if (end == std::string::npos) {
            return NeedMore;
        }
        p_nLength = end + 1;
        return byteAt(p_strPending, 0) == 0xA1 && p_nLength == 4 ? Frame : Malformed;
    }
    bool answer(const std::string& p_strFrame, std::string& p_strReply, std::string&) override
    {
        p_strReply = p_strFrame;
        return true;
    }
    std::string staleReply() const override
    {
        return std::string("\xA1\x00\x00\xFF", 4);
    }
};

class ViscaBlock : public WithLogs<CMD7300SenseController> {
public:
    using CMD7300SenseController::m_SensorStatus;
};

class SonyBlock : public WithLogs<SONYCH3310SenseController> {
};

class ZoomBase : public WithLogs<IKMZ368ZoomSensorController> {
public:
    explicit ZoomBase(int p_nModuleId) : WithLogs<IKMZ368ZoomSensorController>(p_nModuleId) {}
    void openHandle(int p_nHandle)
    {
        m_nUartFd = p_nHandle;
        m_bInitFinished = true;
    }
};

// One exchange on its emulated module, the controller's port watched.
class Stand {
public:
    virtual ~Stand() {}
    virtual ModuleEmulator& emulator() = 0;
    virtual SerialUARTController& serial() = 0;
    // One exchange through the controller; 1 on success.
    virtual int exchange() = 0;
    // The controller's drain (the one after every failed try).
    virtual void drain() = 0;
    // The reply of the register inquiry 81 09 04 24 rr FF, empty when the
    // exchange failed (the inquiry stands).
    virtual std::string ask(int)
    {
        return std::string();
    }
    WatchedUART& watched()
    {
        return *m_pWatched;
    }
    bool ready = false;

protected:
    void watch(ISensorController& p_controller, const SafePointer<IGPIO>& p_gpio)
    {
        m_pWatched = new WatchedUART(serial());
        m_port = SafePointer<IUARTController>(m_pWatched);
        p_controller.setOperator(m_port, p_gpio);
    }

private:
    WatchedUART* m_pWatched = nullptr;
    SafePointer<IUARTController> m_port;
};

class ViscaStand : public Stand {
public:
    explicit ViscaStand(bool p_bInquiry)
        : m_emulator(std::unique_ptr<EmulatedLink>(new ViscaEmulatedLink())), m_bInquiry(p_bInquiry)
    {
        m_rig.attach(m_controller);
        ready = m_controller.initController(0, m_rig.module("RS485=" + m_emulator.slaveName() +
                                                                ";isInfrared=0;generation=3",
                                                            "RS485=9600,8,1,0")) == 1;
        m_controller.m_SensorStatus = ISensorController::InitSuccess;
        watch(m_controller, m_rig.gpio);
    }
    ModuleEmulator& emulator() override
    {
        return m_emulator;
    }
    SerialUARTController& serial() override
    {
        return *m_rig.serial;
    }
    int exchange() override
    {
        int state = -1;
        return m_bInquiry ? m_controller.getDNStatusFromSensor(state) : m_controller.setParameterToSensor(1, 50);
    }
    void drain() override
    {
        m_controller.clearUartBuffer();
    }
    std::string ask(int p_nRegister) override
    {
        const std::string frame = frameBytes({0x81, 0x09, 0x04, 0x24, p_nRegister, 0xFF});
        char reply[5] = {0, 0, 0, 0, 0};
        return m_controller.getParameterValue(frame.data(), 6, reply, 5) == 1 ? std::string(reply, 5) : std::string();
    }

private:
    SerialModuleRig m_rig;
    ModuleEmulator m_emulator;
    ViscaBlock m_controller;
    bool m_bInquiry;
};

class SonyStand : public Stand {
public:
    explicit SonyStand(bool p_bInquiry) : m_bInquiry(p_bInquiry)
    {
        m_controller.setOperator(m_rig.uart(), m_rig.gpio());
        ready = m_controller.initController(1, m_rig.module()) == 1;
        watch(m_controller, m_rig.gpio());
    }
    ModuleEmulator& emulator() override
    {
        return m_rig.emulator();
    }
    SerialUARTController& serial() override
    {
        return static_cast<SerialUARTController&>(*m_rig.uart());
    }
    int exchange() override
    {
        if (m_bInquiry) {
            const std::string frame = SonyModuleRig::hex("81 09 04 24 72 FF");
            char reply[5] = {0, 0, 0, 0, 0};
            return m_controller.getParameterValue(frame.data(), 6, reply, 5);
        }
        const std::string frame = SonyModuleRig::hex("81 01 04 53 02 FF");
        return m_controller.setParameterValue(frame.data(), static_cast<int>(frame.size()));
    }
    void drain() override
    {
        m_controller.clearUartBuffer();
    }
    std::string ask(int p_nRegister) override
    {
        const std::string frame = frameBytes({0x81, 0x09, 0x04, 0x24, p_nRegister, 0xFF});
        char reply[5] = {0, 0, 0, 0, 0};
        return m_controller.getParameterValue(frame.data(), 6, reply, 5) == 1 ? std::string(reply, 5) : std::string();
    }

private:
    SensorTestBed m_bed;
    SonyModuleRig m_rig;
    SonyBlock m_controller;
    bool m_bInquiry;
};

class EchoStand : public Stand {
public:
    EchoStand() : m_emulator(std::unique_ptr<EmulatedLink>(new MaskEchoLink())), m_controller(16)
    {
        m_rig.attach(m_controller);
        const int handle = m_rig.serial->openPort(m_emulator.slaveName().c_str());
        ready = handle >= 0 && m_rig.serial->setPortAttributes(handle, 9600, 8, 0, 1) != 0;
        m_controller.openHandle(handle);
        watch(m_controller, m_rig.gpio);
    }
    ModuleEmulator& emulator() override
    {
        return m_emulator;
    }
    SerialUARTController& serial() override
    {
        return *m_rig.serial;
    }
    int exchange() override
    {
        return m_controller.setRegion(3);
    }
    void drain() override
    {
        m_controller.clearUartBuffer();
    }

private:
    SerialModuleRig m_rig;
    ModuleEmulator m_emulator;
    ZoomBase m_controller;
};

struct Kind {
    const char* name;
    std::function<std::unique_ptr<Stand>()> make;
    int replyWait;
    bool checksReply;  // a wrong reply of the right length fails the try
    bool inquiry;      // the stand asks registers (Stand::ask)
};

const Kind kKinds[] = {
    {"VISCA command", [] { return std::unique_ptr<Stand>(new ViscaStand(false)); }, 4, true, false},
    {"VISCA inquiry", [] { return std::unique_ptr<Stand>(new ViscaStand(true)); }, 4, false, true},
    {"Sony command", [] { return std::unique_ptr<Stand>(new SonyStand(false)); }, 4, true, false},
    {"Sony inquiry", [] { return std::unique_ptr<Stand>(new SonyStand(true)); }, 4, false, true},
    {"mask echo", [] { return std::unique_ptr<Stand>(new EchoStand()); }, 5, true, false},
};

const int kDrainWait = 1;
const int kTries = 3;

// One failed exchange: its result, the wait units it spent and its seconds.
struct Outcome {
    int result;
    int units;
    double seconds;
};

Outcome failOnce(Stand& p_stand)
{
    p_stand.watched().clear();
    const auto start = std::chrono::steady_clock::now();
    const int result = p_stand.exchange();
    return Outcome{result, p_stand.watched().waitedUnits(), secondsSince(start)};
}

TEST(FailedExchangeBounds, ASilentModuleCostsOneReplyWaitMoreThanItsTriesAndDrains)
{
    const int unitMs = 10;
    for (const Kind& kind : kKinds) {
        std::unique_ptr<Stand> stand = kind.make();
        ASSERT_TRUE(stand->ready) << kind.name;
        stand->serial().setWaitUnitMs(unitMs);
        stand->emulator().injectFault(ModuleEmulator::Silent, -1);
        const Outcome outcome = failOnce(*stand);
        EXPECT_EQ(outcome.result, 0) << kind.name;
        // Three reply waits and three drains, then one drop; one drop per
        // try would be two reply waits more.
        const int tries = kTries * (kind.replyWait + kDrainWait);
        EXPECT_EQ(outcome.units, tries + kind.replyWait) << kind.name;
        EXPECT_LT(outcome.seconds, (tries + kind.replyWait) * unitMs / 1000.0 + 0.4) << kind.name;
    }
}

TEST(FailedExchangeBounds, AWrongAnsweringModuleCostsOneReplyWaitMoreThanItsDrains)
{
    const int unitMs = 10;
    for (const Kind& kind : kKinds) {
        if (!kind.checksReply) {
            continue;
        }
        std::unique_ptr<Stand> stand = kind.make();
        ASSERT_TRUE(stand->ready) << kind.name;
        stand->serial().setWaitUnitMs(unitMs);
        stand->emulator().injectFault(ModuleEmulator::Garbage, -1);
        const Outcome outcome = failOnce(*stand);
        EXPECT_EQ(outcome.result, 0) << kind.name;
        // The wrong reply comes at once: the drains' waits, then one drop
        // (one more reply wait allowed, should a loaded machine hold one
        // answer back past its wait; one drop per try costs two more).
        EXPECT_LE(outcome.units, kTries * kDrainWait + 2 * kind.replyWait) << kind.name;
        EXPECT_LT(outcome.seconds, (kTries * kDrainWait + 2 * kind.replyWait) * unitMs / 1000.0 + 0.4) << kind.name;
    }
}

// The reads after the last drain of a failed exchange: its end-of-exchange
// drop (a drain reads with the drain wait, nothing else does).
std::vector<WatchedUART::Read> dropReads(const std::vector<WatchedUART::Read>& p_reads)
{
    std::size_t first = 0;
    for (std::size_t i = 0; i < p_reads.size(); ++i) {
        if (p_reads[i].wait == kDrainWait) {
            first = i + 1;
        }
    }
    return std::vector<WatchedUART::Read>(p_reads.begin() + static_cast<std::ptrdiff_t>(first), p_reads.end());
}

// On a line that never stops talking every read comes back full: the drains
// end at their bound, the drop after one reply wait at the latest. The
// failed exchange takes about as long as its three drains; its drop is one
// read of one reply wait, however much the line sends.
TEST(FailedExchangeBounds, ALineThatNeverStopsTalkingEndsTheExchangeAfterItsDrains)
{
    const int unitMs = 10;
    for (const Kind& kind : kKinds) {
        if (!kind.checksReply) {
            continue;
        }
        std::unique_ptr<Stand> stand = kind.make();
        ASSERT_TRUE(stand->ready) << kind.name;
        stand->serial().setWaitUnitMs(unitMs);
        stand->emulator().injectFault(ModuleEmulator::Silent, -1);
        LineBabbler babbler(stand->emulator(), 115200);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        testing::internal::CaptureStdout();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kTries; ++i) {
            stand->drain();
        }
        const double drains = secondsSince(start);
        const Outcome outcome = failOnce(*stand);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(outcome.result, 0) << kind.name;
        EXPECT_GT(drains, 0.05) << kind.name << ": the line did not keep the drains busy";
        EXPECT_LT(outcome.seconds, drains + kind.replyWait * unitMs / 1000.0 + 0.35) << kind.name;
        const std::vector<WatchedUART::Read> drop = dropReads(stand->watched().reads());
        EXPECT_EQ(drop.size(), 1u) << kind.name;
        if (!drop.empty()) {
            EXPECT_EQ(drop[0].wait, kind.replyWait) << kind.name;
            EXPECT_GT(drop[0].result, 0) << kind.name << ": the line was quiet during the drop";
        }
    }
}

TEST(FailedExchangeBounds, AnEchoLateForAnExchangeIsNeverTakenByTheNextOne)
{
    // Wait unit 25 ms: echo wait 125 ms, drain 25 ms. The first two echoes
    // come 200 ms late: the second try takes the first try's echo, its own
    // is still on the way when the exchange ends. The same frame follows and
    // is never answered: only that late echo could pass for its own.
    EchoStand stand;
    ASSERT_TRUE(stand.ready);
    stand.serial().setWaitUnitMs(25);
    stand.emulator().setLateMilliseconds(200);
    stand.emulator().injectFault(ModuleEmulator::Late, 2);
    stand.emulator().injectFault(ModuleEmulator::Silent, 3);
    EXPECT_EQ(stand.exchange(), 1);
    EXPECT_EQ(stand.exchange(), 0);
    ASSERT_TRUE(stand.emulator().waitForFrames(5, 1000));
    EXPECT_EQ(stand.emulator().frames().size(), 5u);
    EXPECT_EQ(stand.exchange(), 1);
}

TEST(FailedExchangeBounds, AModuleAnsweringEveryFrameLateNeverAnswersTheNextExchange)
{
    // Every reply leaves as long after its frame came in as the middle of
    // the third try's reply window: two tries and their drains, then half a
    // reply wait (360 ms, 435 ms for the echo, at 30 ms a unit: a margin of
    // 60 ms or more each way). The third try takes the first try's reply;
    // the second's and the third's own follow, the last two tries' time
    // behind it. The next exchange must never take one of them.
    const int unitMs = 30;
    for (const Kind& kind : kKinds) {
        std::unique_ptr<Stand> stand = kind.make();
        ASSERT_TRUE(stand->ready) << kind.name;
        stand->serial().setWaitUnitMs(unitMs);
        const int lateMs = (4 * (kind.replyWait + kDrainWait) + kind.replyWait) * unitMs / 2;
        stand->emulator().clearTranscript();
        stand->emulator().setAnswerDelayMilliseconds(lateMs);
        if (kind.inquiry) {
            stand->emulator().withLink([](EmulatedLink& p_link) {
                static_cast<ViscaEmulatedLink&>(p_link).setRegister(0x72, 0x11);
                static_cast<ViscaEmulatedLink&>(p_link).setRegister(0x56, 0x01);
            });
            EXPECT_EQ(SonyModuleRig::frames(stand->ask(0x72)), "90 50 01 01 FF|") << kind.name;
            EXPECT_EQ(SonyModuleRig::frames(stand->ask(0x56)), "90 50 00 01 FF|") << kind.name;
        } else {
            // The second exchange is never answered.
            stand->emulator().injectFault(ModuleEmulator::Normal, kTries);
            stand->emulator().injectFault(ModuleEmulator::Silent, -1);
            EXPECT_EQ(stand->exchange(), 1) << kind.name;
            EXPECT_EQ(stand->exchange(), 0) << kind.name;
        }
        // Each exchange went to its third try: the first try's reply came in
        // the third try's window, not before.
        EXPECT_TRUE(stand->emulator().waitForFrames(2 * kTries, 1000)) << kind.name;
        EXPECT_EQ(stand->emulator().frames().size(), 2u * kTries) << kind.name;
    }
}

TEST(FailedExchangeBounds, ABurstDoesNotEndTheDropOfAnExchangeDoneAtALaterTry)
{
    // An exchange done at its third try, 200 ms from its first write to its
    // last: a burst of stray input fills whole blocks of the drop, and the
    // last try's own reply comes 100 ms into it. The drop goes on past the
    // burst and takes the reply too, then ends within its bound.
    SerialModuleRig rig;
    ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(new MaskEchoLink()));
    const int handle = rig.serial->openPort(emulator.slaveName().c_str());
    ASSERT_GE(handle, 0);
    const int replyWait = 4;
    const auto start = std::chrono::steady_clock::now();
    std::thread module([&emulator] {
        emulator.send(std::string(4096, '\x55'));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        emulator.send(std::string("\xA1\x00\x03\xFF", 4));
    });
    ViscaExchange::endExchange(*rig.serial, handle, 1, kTries, replyWait, std::chrono::milliseconds(200));
    const double seconds = secondsSince(start);
    module.join();
    char left[8];
    EXPECT_EQ(rig.serial->readPort(handle, left, static_cast<int>(sizeof(left)), 0), 0);
    EXPECT_GE(seconds, 0.2 + replyWait * 0.02 - 0.01);
    EXPECT_LT(seconds, 0.2 + replyWait * 0.02 + 0.4);
    rig.serial->closePort(handle);
}

}  // namespace
