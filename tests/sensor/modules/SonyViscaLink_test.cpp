#include <gtest/gtest.h>

#include "platform/sensorhost/SerialUARTController.h"
#include "sensor/core/SensorLog.h"
#include "sensor/modules/SONYCH3310SenseController.h"
#include "sensor/modules/SonyViscaLink.h"
#include "technic/FirmwarePath.h"
#include "tests/sensor/support/ScriptedUART.h"
#include "tests/sensor/support/SensorTestBed.h"
#include "tests/sensor/support/SonyModuleRig.h"

namespace {

// A CH3310 opened on the emulated block: its two exchange operations are the
// link under test.
class LinkCarrier : public SONYCH3310SenseController {
public:
    int open(const ModuleConfigure& p_module)
    {
        m_pErrorLog->init(firmwarePath(kErrorLogPath).c_str(), 1 << 20, 1);
        return initController(1, p_module);
    }
    void useHandle(int p_nHandle)
    {
        m_pErrorLog->init(firmwarePath(kErrorLogPath).c_str(), 1 << 20, 1);
        m_nUartFd = p_nHandle;
    }
};

class SonyViscaLinkTest : public ::testing::Test {
protected:
    SonyViscaLinkTest()
    {
        m_link.setOperator(m_rig.uart(), m_rig.gpio());
        m_rig.block([](SonyBlockEmulatedLink& p_block) {
            p_block.setRegister(0x56, 0x01);
            p_block.setRegister(0x72, 0x11);
        });
    }
    ~SonyViscaLinkTest() noexcept override {}

    void SetUp() override
    {
        ASSERT_EQ(m_link.open(m_rig.module()), 1);
        m_rig.mark();
    }

    int command(const char* p_szHex)
    {
        const std::string frame = SonyModuleRig::hex(p_szHex);
        return m_link.setParameterValue(frame.data(), static_cast<int>(frame.size()));
    }

    // The video-system register inquiry; its reply must be 90 50 01 01 FF.
    bool inquiryAnswered()
    {
        const std::string frame = SonyModuleRig::hex("81 09 04 24 72 FF");
        char reply[5] = {0, 0, 0, 0, 0};
        return m_link.getParameterValue(frame.data(), 6, reply, 5) == 1 &&
               std::string(reply, 5) == SonyModuleRig::hex("90 50 01 01 FF");
    }

    SensorTestBed m_bed;
    SonyModuleRig m_rig;
    LinkCarrier m_link;
};

TEST_F(SonyViscaLinkTest, AcknowledgedCommandTakesItsCompletionAlong)
{
    EXPECT_EQ(command("81 01 04 42 00 00 00 0F FF"), 1);
    EXPECT_TRUE(inquiryAnswered());
    EXPECT_EQ(m_rig.sinceMark(), "81 01 04 42 00 00 00 0F FF|81 09 04 24 72 FF|");
}

TEST_F(SonyViscaLinkTest, CompletionAloneIsAccepted)
{
    m_rig.block([](SonyBlockEmulatedLink& p_block) {
        p_block.setAckByte(0x51);
        p_block.setCompletion(false);
    });
    EXPECT_EQ(command("81 01 04 5B 02 FF"), 1);
    EXPECT_EQ(m_rig.sinceMark(), "81 01 04 5B 02 FF|");
}

TEST_F(SonyViscaLinkTest, SpoiltRepliesCostTriesAndDrains)
{
    const struct {
        ModuleEmulator::Fault fault;
        int count;
        int result;
        int frames;
        const char* line;
    } cases[] = {
        {ModuleEmulator::Garbage, -1, 0, 3, "===setParameterValue(3 times) recv error,recv:0x55,0x55,0x55"},
        {ModuleEmulator::Silent, -1, 0, 3, "===recv(3 times) @setParameterValue failed,send:"},
        {ModuleEmulator::Short, 1, 1, 2, "===recv(1 times) @setParameterValue failed,send:"},
        {ModuleEmulator::Late, 1, 1, 2, "===recv(1 times) @setParameterValue failed,send:"},
        {ModuleEmulator::Stale, 1, 1, 1, nullptr},
    };
    // Wait unit 5 ms: a reply 30 ms late misses one reply wait (4 x 5 ms)
    // and is in time for the second try.
    static_cast<SerialUARTController&>(*m_rig.uart()).setWaitUnitMs(5);
    m_rig.emulator().setLateMilliseconds(30);
    for (const auto& entry : cases) {
        m_rig.emulator().clearFaults();
        m_rig.emulator().injectFault(entry.fault, entry.count);
        m_rig.mark();
        EXPECT_EQ(command("81 01 04 53 02 FF"), entry.result) << entry.fault;
        std::string expected;
        for (int i = 0; i < entry.frames; ++i) {
            expected += "81 01 04 53 02 FF|";
        }
        EXPECT_EQ(m_rig.sinceMarkWhen(static_cast<std::size_t>(entry.frames)), expected) << entry.fault;
        if (entry.line != nullptr) {
            EXPECT_NE(m_bed.errorLog().find(entry.line), std::string::npos) << entry.line;
        }
        m_rig.emulator().clearFaults();
        // Whatever came late or twice is gone before the next exchange.
        EXPECT_TRUE(inquiryAnswered()) << entry.fault;
    }
    EXPECT_TRUE(m_rig.emulator().refused().empty());
}

TEST_F(SonyViscaLinkTest, LateRepliesOfAnExchangeAreNeverTakenByTheNextOne)
{
    // Wait unit 25 ms: reply wait 100 ms, drain 25 ms. The first command's
    // two replies come 175 ms late: its second try takes the first try's
    // acknowledgement (the same frame's), its own is still on the way when
    // it ends. The second command is never answered, so only that late
    // acknowledgement could pass for its own.
    static_cast<SerialUARTController&>(*m_rig.uart()).setWaitUnitMs(25);
    m_rig.emulator().setLateMilliseconds(175);
    m_rig.emulator().injectFault(ModuleEmulator::Late, 2);
    m_rig.emulator().injectFault(ModuleEmulator::Silent, 3);
    EXPECT_EQ(command("81 01 04 53 02 FF"), 1);
    EXPECT_EQ(command("81 01 04 42 00 00 00 0F FF"), 0);
    EXPECT_EQ(m_rig.sinceMarkWhen(5), "81 01 04 53 02 FF|81 01 04 53 02 FF|"
                                      "81 01 04 42 00 00 00 0F FF|81 01 04 42 00 00 00 0F FF|"
                                      "81 01 04 42 00 00 00 0F FF|");
    EXPECT_TRUE(inquiryAnswered());
    EXPECT_EQ(command("81 01 04 42 00 00 00 0F FF"), 1);
}

TEST_F(SonyViscaLinkTest, InquiryReplies)
{
    // A stale completion in front of the reply is skipped.
    m_rig.emulator().injectFault(ModuleEmulator::Stale);
    EXPECT_TRUE(inquiryAnswered());
    // One byte short: a failed try; the second try is answered.
    m_rig.emulator().injectFault(ModuleEmulator::Short);
    m_rig.mark();
    EXPECT_TRUE(inquiryAnswered());
    EXPECT_EQ(m_rig.sinceMark(), "81 09 04 24 72 FF|81 09 04 24 72 FF|");
    // Never the right length: three tries, then the caller's buffer is untouched.
    m_rig.emulator().injectFault(ModuleEmulator::Short, -1);
    m_rig.mark();
    const std::string frame = SonyModuleRig::hex("81 09 04 24 72 FF");
    char reply[5] = {7, 7, 7, 7, 7};
    EXPECT_EQ(m_link.getParameterValue(frame.data(), 6, reply, 5), 0);
    EXPECT_EQ(std::string(reply, 5), std::string(5, '\x07'));
    EXPECT_EQ(m_rig.sinceMark(), "81 09 04 24 72 FF|81 09 04 24 72 FF|81 09 04 24 72 FF|");
    // A reply longer than the receive buffer is never asked for.
    m_rig.emulator().clearFaults();
    m_rig.mark();
    char big[101];
    EXPECT_EQ(m_link.getParameterValue(frame.data(), 6, big, 101), 0);
    EXPECT_EQ(m_rig.sinceMark(), "");
}

TEST(SonyViscaLinkWrite, ShortWritesAreRetried)
{
    SensorTestBed bed;
    ScriptedUART* fake = new ScriptedUART();
    SafePointer<IUARTController> uart(fake);
    SonyModuleRig rig;
    LinkCarrier link;
    link.setOperator(uart, rig.gpio());
    link.useHandle(fake->openPort("/dev/ttyS1"));
    fake->setWriteResult(2);
    const std::string frame = SonyModuleRig::hex("81 01 04 18 01 FF");
    EXPECT_EQ(link.setParameterValue(frame.data(), 6), 0);
    EXPECT_EQ(fake->writes().size(), 3u);
    EXPECT_NE(bed.errorLog().find("===send(3 times) @setParameterValue failed,send(2):"), std::string::npos);
    EXPECT_NE(bed.errorLog().find("0x81,0x1,0x4,0x18,0x1,0xff"), std::string::npos);
}

// The inquiry's failed tries name their exchange in the log as a command's do.
TEST(SonyViscaLinkWrite, FailedInquiryTriesAreLogged)
{
    SensorTestBed bed;
    ScriptedUART* fake = new ScriptedUART();
    SafePointer<IUARTController> uart(fake);
    SonyModuleRig rig;
    LinkCarrier link;
    link.setOperator(uart, rig.gpio());
    link.useHandle(fake->openPort("/dev/ttyS1"));
    fake->setWriteResult(2);
    const std::string frame = SonyModuleRig::hex("81 09 04 24 72 FF");
    char reply[5] = {0, 0, 0, 0, 0};
    EXPECT_EQ(link.getParameterValue(frame.data(), 6, reply, 5), 0);
    EXPECT_EQ(fake->writes().size(), 3u);
    EXPECT_NE(bed.errorLog().find("===send(3 times) @getParameterValue failed,send(2):"), std::string::npos);
    fake->setWriteResult(6);
    EXPECT_EQ(link.getParameterValue(frame.data(), 6, reply, 5), 0);
    EXPECT_NE(bed.errorLog().find("===recv(3 times) @getParameterValue failed,send:"), std::string::npos);
    EXPECT_NE(bed.errorLog().find("===recv(0):"), std::string::npos);
}

TEST(SonyViscaLinkFrames, Builders)
{
    EXPECT_EQ(SonyViscaLink::commandFrame({0x42, 0, 0, 0, 15}), SonyModuleRig::hex("81 01 04 42 00 00 00 0F FF"));
    EXPECT_EQ(SonyViscaLink::inquiryFrame(0x4C), SonyModuleRig::hex("81 09 04 4C FF"));
    const std::string good = SonyModuleRig::hex("90 50 02 FF");
    const std::string bad = SonyModuleRig::hex("90 51 FF 90");
    EXPECT_TRUE(SonyViscaLink::isInquiryReply(good.data(), 4));
    EXPECT_FALSE(SonyViscaLink::isInquiryReply(bad.data(), 4));
}

}  // namespace
