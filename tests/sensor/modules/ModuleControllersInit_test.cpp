/*
 * Brings a table of serial camera modules up one at a time, each on its own emulated line, and
 * checks that init answers 1 and that the sensor status is the one its row expects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "sensor/core/SenseControllerFactory.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/EffioEmulatedLink.h"
#include "tests/sensor/support/HitachiAsciiEmulatedLink.h"
#include "tests/sensor/support/IT1EmulatedLink.h"
#include "tests/sensor/support/ITNEmulatedLink.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/SeawolfEmulatedLink.h"
#include "tests/sensor/support/ViscaEmulatedLink.h"

namespace {

// Every module id of this family goes through the core's whole init against
// its emulator: controller set-up, video system, stored schemes, start of the
// threads, and a clean stop.
TEST(ModuleControllersInit, EachModuleComesUpThroughTheCore)
{
    const struct {
        int moduleId;
        // Each lambda returns its own link class; the common pointer type lets them share this
        // column, and every call allocates a new link.
        std::function<EmulatedLink*()> link;
        std::string detail;
        std::string parameters;
        // Expected getSensorStatus() after init: 2 for the rows whose detail has isInfrared, 1 for
        // module 17, whose detail names just the port.
        int status;
    } cases[] = {
        {10, [] { return new EffioEmulatedLink(); }, "RS232=%s;isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0", 2},
        {14, [] { return new HitachiAsciiEmulatedLink(); }, "RS485=%s;isInfrared=1", "RS485=9600,8,1,0", 2},
        {7, [] { return new HitachiAsciiEmulatedLink(); }, "RS485=%s;isInfrared=0", "RS485=9600,8,1,0", 2},
        {23, [] { return new HitachiAsciiEmulatedLink(); }, "RS485=%s;isInfrared=0;GPIO=1,2,1", "RS485=9600,8,1,0", 2},
        {2, [] { return new IT1EmulatedLink(); }, "RS232=%s;isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0", 2},
        {15, [] { return new ITNEmulatedLink(); }, "RS232=%s;isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0", 2},
        {12, [] { return new SeawolfEmulatedLink(); }, "RS232=%s;isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0", 2},
        {17, [] { return new ViscaEmulatedLink(); }, "RS485=%s", "RS485=9600,8,1,0", 1},
    };
    for (const auto& entry : cases) {
        SerialModuleRig rig;
        // The emulator takes ownership of the raw pointer here, so the link is freed with it at
        // the end of the row.
        ModuleEmulator emulator{std::unique_ptr<EmulatedLink>(entry.link())};
        SafePointer<ISensorController> controller = SenseControllerFactory::create(entry.moduleId);
        rig.attach(*controller);
        std::string detail = entry.detail;
        // Puts the emulator's port name in place of the two characters %s, so "RS485=%s" becomes
        // "RS485=" and that name. A detail without %s would make replace throw std::out_of_range.
        detail.replace(detail.find("%s"), 2, emulator.slaveName());
        VideoResolution resolution;
        resolution.setVideoWidth(1280);
        resolution.setVideoHeight(720);
        EXPECT_EQ(controller->init(1, rig.module(detail, entry.parameters), resolution), 1) << entry.moduleId;
        EXPECT_EQ(controller->getSensorStatus(), entry.status) << entry.moduleId;
        // Reached even when a check above fails, since EXPECT does not leave the test: the threads
        // are stopped before this row's emulator and rig are destroyed.
        controller->stopControllerThreads();
    }
}

}  // namespace
