#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "sensor/core/SenseControllerFactory.h"
#include "sensor/core/SensorCache.h"
#include "sensor/modules/CMD7300SenseController.h"
#include "sensor/modules/CMD8100SenseController.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/IT1EmulatedLink.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/ViscaEmulatedLink.h"
#include "tests/sensor/support/WatchedUART.h"

// The core's parameter access on real module controllers, each brought up
// by the core's init against its emulator.
namespace {

template <class C>
class Under : public C {
public:
    using C::m_pSensorLastValueCache;
};

ModuleConfigure viscaModule(SerialModuleRig& p_rig, ModuleEmulator& p_emulator, int p_nModuleId)
{
    ModuleConfigure module = p_rig.module("RS485=" + p_emulator.slaveName() + ";isInfrared=0", "RS485=9600,8,1,0");
    module.setModuleId(p_nModuleId);
    return module;
}

int initThroughTheCore(ISensorController& p_controller, const ModuleConfigure& p_objModule)
{
    VideoResolution resolution;
    const int result = p_controller.init(1, p_objModule, resolution);
    // The tests drive the controller alone.
    p_controller.stopControllerThreads();
    return result;
}

// The PTZ stops the emulator received, once p_nExpected came (or 1 s passed).
std::size_t stopsReceived(const ModuleEmulator& p_emulator, std::size_t p_nExpected)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    for (;;) {
        std::size_t stops = 0;
        const std::string received = p_emulator.received();
        for (std::size_t at = received.find("MENUON"); at != std::string::npos; at = received.find("MENUON", at + 1)) {
            ++stops;
        }
        if (stops >= p_nExpected || std::chrono::steady_clock::now() >= end) {
            return stops;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

ViscaEmulatedLink& viscaLink(ModuleEmulator& p_emulator)
{
    ViscaEmulatedLink* link = nullptr;
    p_emulator.withLink([&link](EmulatedLink& p_link) { link = static_cast<ViscaEmulatedLink*>(&p_link); });
    return *link;
}

// The PTZ stop goes to the camera blocks that talk over the core's handle;
// the IT1 family keeps its lines in handles of its own, so neither init nor
// getAllParameters writes anything to a handle that was never opened.
TEST(ModuleParameterAccess, GetAllParametersOnTheIT1FamilyAndOnACameraBlock)
{
    const struct {
        int moduleId;
        std::function<EmulatedLink*()> link;
        std::string detail;
        std::string parameters;
        bool stop;
    } cases[] = {
        {2, [] { return new IT1EmulatedLink(); }, "RS232=%s;isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0", false},
        {9, [] { return new IT1EmulatedLink(); }, "RS232=%s;isInfrared=0;GPIO=1,2,1;RS485=%p",
         "RS232=9600,8,1,0;RS485=9600,8,1,0", false},
        {21, [] { return new ViscaEmulatedLink(); }, "RS485=%s;isInfrared=0", "RS485=9600,8,1,0", true},
    };
    for (const auto& entry : cases) {
        SerialModuleRig rig;
        ModuleEmulator emulator{std::unique_ptr<EmulatedLink>(entry.link())};
        WatchedUART* watched = new WatchedUART(*rig.serial);
        SafePointer<IUARTController> uart(watched);
        SafePointer<ISensorController> controller = SenseControllerFactory::create(entry.moduleId);
        controller->setOperator(uart, rig.gpio);
        std::string detail = entry.detail;
        detail.replace(detail.find("%s"), 2, emulator.slaveName());
        if (detail.find("%p") != std::string::npos) {
            detail.replace(detail.find("%p"), 2, rig.peer.slaveName());  // the lens port
        }
        ModuleConfigure module = rig.module(detail, entry.parameters);
        module.setModuleId(entry.moduleId);
        ASSERT_EQ(initThroughTheCore(*controller, module), 1) << entry.moduleId;
        std::string text;
        EXPECT_EQ(controller->getAllParameters(text), 1) << entry.moduleId;
        EXPECT_EQ(controller->getAllParameters(text), 1) << entry.moduleId;
        EXPECT_EQ(watched->writesToUnopenedHandles(), 0) << entry.moduleId;
        EXPECT_EQ(rig.bed.errorLog().find("stop PTZ"), std::string::npos) << entry.moduleId;
        EXPECT_EQ(rig.bed.initLog().find("stop PTZ"), std::string::npos) << entry.moduleId;
        // The camera block still gets its stop: at init and at each read-out.
        EXPECT_EQ(stopsReceived(emulator, entry.stop ? 3 : 0), entry.stop ? 3u : 0u) << entry.moduleId;
    }
}

// A refused pair of id 0 (the exposure mode) fails the whole set with its own
// result, and the pairs after it are not tried.
TEST(ModuleParameterAccess, ARefusedIdZeroFailsSetParameters)
{
    SerialModuleRig rig;
    ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(new ViscaEmulatedLink()));
    SafePointer<ISensorController> controller = SenseControllerFactory::create(21);
    rig.attach(*controller);
    ASSERT_EQ(initThroughTheCore(*controller, viscaModule(rig, emulator, 21)), 1);
    const struct {
        const char* text;
        bool silent;
        std::size_t frames;  // every one the exposure mode's
    } cases[] = {
        {"(0,99)(1,50)", false, 0},  // out of range: refused before anything is sent
        {"(1,50)(0,1)", true, 3},    // the block does not answer: three tries
    };
    const std::string exposureMode = frameBytes({0x81, 0x01, 0x04, 0x39, 0x0A, 0xFF});
    for (const auto& entry : cases) {
        emulator.clearTranscript();
        if (entry.silent) {
            emulator.injectFault(ModuleEmulator::Silent, -1);
        }
        testing::internal::CaptureStdout();
        const int result = controller->setParameters(entry.text);
        testing::internal::GetCapturedStdout();
        emulator.clearFaults();
        EXPECT_EQ(result, ISensorController::kRefusedIdZero) << entry.text;
        EXPECT_EQ(emulator.frames(), std::vector<std::string>(entry.frames, exposureMode)) << entry.text;
    }
    EXPECT_EQ(-ISensorController::kRefusedIdZero, 10000);
}

// The mask region is a keep-default-value id: every region the host chooses
// reaches the block and is what a read answers, so going back to region 0
// makes the next mask action refuse as region 0 asks.
TEST(ModuleParameterAccess, TheMaskRegionGoesBackToNone)
{
    SerialModuleRig rig;
    ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(new ViscaEmulatedLink()));
    Under<CMD8100SenseController> controller;
    rig.attach(controller);
    ASSERT_EQ(initThroughTheCore(controller, viscaModule(rig, emulator, 16)), 1);
    ASSERT_EQ(controller.switchScheme(0), 1);
    int cached = -1;
    ASSERT_EQ(controller.m_pSensorLastValueCache->getSensorValue(65, cached), 1);
    ASSERT_EQ(cached, 0);
    const std::string region2 = frameBytes({0xA1, 0x00, 0x02, 0xFF});
    const std::string mask2 = frameBytes({0xA1, 0x01, 0x02, 0xFF});
    EXPECT_EQ(controller.setParameter(65, 2), 1);
    EXPECT_EQ(viscaLink(emulator).maskFrames(), region2);
    EXPECT_EQ(controller.setParameter(65, 0), 1);
    EXPECT_EQ(controller.setParameter(66, 0), 0);
    EXPECT_EQ(viscaLink(emulator).maskFrames(), region2);
    EXPECT_NE(rig.bed.errorLog().find("0==m_nRegion"), std::string::npos);
    // Region 2 once more, then the mask action goes out for it.
    EXPECT_EQ(controller.setParameter(65, 2), 1);
    EXPECT_EQ(controller.setParameter(66, 0), 1);
    EXPECT_EQ(viscaLink(emulator).maskFrames(), region2 + region2 + mask2);
    EXPECT_EQ(controller.m_pSensorLastValueCache->getSensorValue(65, cached), 1);
    EXPECT_EQ(cached, 2);  // what the block holds
}

// getAllParameters reloads the cache while a flush on another thread reads
// it: the flush always finds every value.
TEST(ModuleParameterAccess, FlushBesideGetAllParametersNeverFails)
{
    SerialModuleRig rig;
    ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(new ViscaEmulatedLink()));
    SafePointer<ISensorController> controller = SenseControllerFactory::create(21);
    rig.attach(*controller);
    ASSERT_EQ(initThroughTheCore(*controller, viscaModule(rig, emulator, 21)), 1);
    ASSERT_EQ(controller->switchScheme(0), 1);
    ASSERT_EQ(controller->flush(), 0);
    std::atomic<bool> running(true);
    std::atomic<int> reads(0);
    std::atomic<int> failedReads(0);
    testing::internal::CaptureStdout();
    std::thread reader([&] {
        while (running) {
            std::string text;
            if (controller->getAllParameters(text) == 1) {
                ++reads;
            } else {
                ++failedReads;
            }
        }
    });
    int flushes = 0;
    int failedFlushes = 0;
    int lastFailure = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    while (std::chrono::steady_clock::now() < end) {
        const int result = controller->flush();
        ++flushes;
        if (result != 0) {
            ++failedFlushes;
            lastFailure = result;
        }
    }
    running = false;
    reader.join();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(failedFlushes, 0) << "of " << flushes << ", last " << lastFailure;
    EXPECT_GT(flushes, 0);
    // A read-out whose PTZ stop finds the line full (an emulator starved of
    // time) ends before the reload; enough others reload the cache.
    EXPECT_GT(reads, 0) << failedReads << " read-outs failed";
}

}  // namespace
