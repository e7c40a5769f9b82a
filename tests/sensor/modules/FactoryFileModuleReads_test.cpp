#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <memory>
#include <string>

#include "sensor/host/SensorParameterParser.h"
#include "sensor/modules/IT1SenseController.h"
#include "sensor/modules/ITNSenseController.h"
#include "sensor/modules/SONYCH3310SenseController.h"
#include "sensor/modules/SONYCV7500SenseController.h"
#include "sensor/modules/SONYEH4300SenseController.h"
#include "tests/sensor/modules/FamilyThreads.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/IT1EmulatedLink.h"
#include "tests/sensor/support/ITNEmulatedLink.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/SonyBlockEmulatedLink.h"

// A first boot whose read of the module for the factory file fails once
// (the module silent through the first try), on the families whose reads
// ask the module: the start reads it again, the factory file holds what the
// module held at power-up, as on a first boot without the fault, and a
// reset after the host's set restores it.
namespace {

const std::string kFactory = "/mnt/mtd/code/config_file/sensor_Factory.cfg";
const std::string kSchemeZero = "/mnt/mtd/code/config_file/sensor0.cfg";
// The IT1 module's gamma register.
const int kGammaRegister = 0x1604;

// The family's controller, whose first read for the factory file meets a
// silent module when p_pEmulator is given.
template <class Family>
class FirstReadSilent : public Family {
public:
    explicit FirstReadSilent(ModuleEmulator* p_pEmulator) : m_pEmulator(p_pEmulator) {}
    ~FirstReadSilent() noexcept(false) override { this->stopControllerThreads(); }

protected:
    void factoryValuesReading(int p_nTry) override
    {
        if (m_pEmulator == nullptr) {
            return;
        }
        if (p_nTry == 0) {
            m_pEmulator->injectFault(ModuleEmulator::Silent, -1);
        } else {
            m_pEmulator->waitQuiet();
            m_pEmulator->clearFaults();
        }
    }

private:
    ModuleEmulator* m_pEmulator;
};

struct Row {
    const char* name;
    std::function<ISensorController*(ModuleEmulator*)> controller;
    std::function<EmulatedLink*()> link;
    const char* detail;  // "%s": the module's tty
    const char* parameters;
    int width;
    int height;
};

SonyBlockEmulatedLink* sonyBlock(int p_nModel)
{
    SonyBlockEmulatedLink* link = new SonyBlockEmulatedLink();
    link->setRegister(0x56, 0x01);
    link->setRegister(0x72, p_nModel);
    return link;
}

const Row kRows[] = {
    {"IT1", [](ModuleEmulator* p_pEmulator) { return new FirstReadSilent<IT1SenseController>(p_pEmulator); },
     [] { return new IT1EmulatedLink(); }, "RS232=%s;isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0", 1280, 720},
    {"ITN", [](ModuleEmulator* p_pEmulator) { return new FirstReadSilent<ITNSenseController>(p_pEmulator); },
     [] { return new ITNEmulatedLink(); }, "RS232=%s;isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0", 1920, 1080},
    {"CH3310", [](ModuleEmulator* p_pEmulator) { return new FirstReadSilent<SONYCH3310SenseController>(p_pEmulator); },
     [] { return sonyBlock(0x11); }, "RS485=%s;isInfrared=0", "RS485=9600,8,1,0", 1280, 720},
    {"EH4300", [](ModuleEmulator* p_pEmulator) { return new FirstReadSilent<SONYEH4300SenseController>(p_pEmulator); },
     [] { return sonyBlock(0x11); }, "RS485=%s;isInfrared=0", "RS485=9600,8,1,0", 1280, 720},
    {"CV7500", [](ModuleEmulator* p_pEmulator) { return new FirstReadSilent<SONYCV7500SenseController>(p_pEmulator); },
     [] { return sonyBlock(0x11); }, "RS485=%s;isInfrared=0", "RS485=9600,8,1,0", 1280, 720},
};

// One first boot of the row's family on a freshly powered module, the read
// failing once or not: the factory file, and scheme 0 after the host's
// set of the first id it holds to another value that the module takes, a
// save and a reset.
struct Boot {
    int init = 0;
    std::string factory;
    int set = 0;
    int reset = 0;
    std::string schemeZero;
    std::string output;
};

Boot firstBoot(const Row& p_row, bool p_bReadFails)
{
    Boot boot;
    SerialModuleRig rig;
    ModuleEmulator emulator{std::unique_ptr<EmulatedLink>(p_row.link())};
    SafePointer<ISensorController> controller(p_row.controller(p_bReadFails ? &emulator : nullptr));
    rig.attach(*controller);
    std::string detail = p_row.detail;
    detail.replace(detail.find("%s"), 2, emulator.slaveName());
    ModuleConfigure module = rig.module(detail, p_row.parameters);
    VideoResolution resolution;
    resolution.setVideoWidth(p_row.width);
    resolution.setVideoHeight(p_row.height);
    testing::internal::CaptureStdout();
    boot.init = controller->init(1, module, resolution);
    stopFamilyThreads(*controller, true);
    // A family whose first try answered without asking the module (from
    // what its start read before) has the module answer again from here.
    emulator.waitQuiet();
    emulator.clearFaults();
    boot.factory = rig.bed.read(kFactory);
    controller->setParamMode(0);
    // The host's set of the first id of the factory file to a value the
    // module takes (tried upwards, then downwards), saved.
    std::map<int, int> values;
    SensorParameterParser::parseSensorParameter(boot.factory, values);
    for (const std::pair<const int, int>& pair : values) {
        if (pair.first >= 500) {
            continue;
        }
        for (int step : {1, -1, 2, -2}) {
            if (controller->setParameter(pair.first, pair.second + step) == 1) {
                boot.set = 1;
                break;
            }
        }
        if (boot.set == 1) {
            break;
        }
    }
    controller->flush();
    boot.reset = controller->resetParameters();
    stopFamilyThreads(*controller, true);
    boot.schemeZero = rig.bed.read(kSchemeZero);
    boot.output = testing::internal::GetCapturedStdout() + rig.bed.errorLog();
    return boot;
}

// The factory file's pairs as a scheme file made from it holds them.
std::string schemeCopy(const std::string& p_strFactory)
{
    std::map<int, int> values;
    SensorParameterParser::parseSensorParameter(p_strFactory, values);
    values.erase(10000);
    values.erase(10001);
    values[500] = 1;
    return SensorParameterParser::createSensorParameterString(values);
}

void PrintTo(const Row& p_row, std::ostream* p_out)
{
    *p_out << p_row.name;
}

class FactoryFileModuleRead : public testing::TestWithParam<Row> {};

TEST_P(FactoryFileModuleRead, FailingOnceLeavesThePowerUpValues)
{
    const Row& row = GetParam();
    const Boot control = firstBoot(row, false);
    ASSERT_EQ(control.init, 1) << row.name;
    ASSERT_FALSE(control.factory.empty()) << row.name;
    EXPECT_EQ(control.set, 1) << row.name;
    EXPECT_EQ(control.reset, 1) << row.name;
    EXPECT_EQ(control.schemeZero, schemeCopy(control.factory)) << row.name;
    const Boot failed = firstBoot(row, true);
    EXPECT_EQ(failed.init, 1) << row.name;
    EXPECT_EQ(failed.factory, control.factory) << row.name;
    EXPECT_EQ(failed.set, 1) << row.name;
    EXPECT_EQ(failed.reset, 1) << row.name << "\n" << failed.output;
    EXPECT_EQ(failed.schemeZero, schemeCopy(control.factory)) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Families, FactoryFileModuleRead, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& p_info) { return std::string(p_info.param.name); });

// The IT1 whose gamma register holds a value its setter refuses (0, as a
// reply of another exchange reads) through the first try of the read.
class GammaStrayAtFirstTry : public IT1SenseController {
public:
    GammaStrayAtFirstTry(ModuleEmulator& p_objEmulator, bool p_bBothTries)
        : m_objEmulator(p_objEmulator), m_bBothTries(p_bBothTries)
    {
    }
    ~GammaStrayAtFirstTry() noexcept(false) override { this->stopControllerThreads(); }

protected:
    void factoryValuesReading(int p_nTry) override
    {
        m_objEmulator.withLink([this, p_nTry](EmulatedLink& p_objLink) {
            IT1EmulatedLink& link = static_cast<IT1EmulatedLink&>(p_objLink);
            if (p_nTry == 0) {
                m_nGamma = link.registerValue(kGammaRegister);
                link.setRegister(kGammaRegister, 0);
            } else if (!m_bBothTries) {
                link.setRegister(kGammaRegister, m_nGamma);
            }
        });
    }

private:
    ModuleEmulator& m_objEmulator;
    bool m_bBothTries;
    int m_nGamma = 0;
};

TEST(FactoryFileModuleRead, AGammaReadingItsSetterRefusesIsNeverAFactoryValue)
{
    const Boot control = firstBoot(kRows[0], false);
    ASSERT_EQ(control.init, 1);
    std::map<int, int> values;
    SensorParameterParser::parseSensorParameter(control.factory, values);
    ASSERT_GE(values[12], 96);
    for (bool bothTries : {false, true}) {
        SerialModuleRig rig;
        ModuleEmulator emulator{std::unique_ptr<EmulatedLink>(new IT1EmulatedLink())};
        SafePointer<ISensorController> controller(new GammaStrayAtFirstTry(emulator, bothTries));
        rig.attach(*controller);
        std::string detail = kRows[0].detail;
        detail.replace(detail.find("%s"), 2, emulator.slaveName());
        ModuleConfigure module = rig.module(detail, kRows[0].parameters);
        VideoResolution resolution;
        resolution.setVideoWidth(kRows[0].width);
        resolution.setVideoHeight(kRows[0].height);
        testing::internal::CaptureStdout();
        controller->init(1, module, resolution);
        stopFamilyThreads(*controller, true);
        const std::string output = testing::internal::GetCapturedStdout();
        const std::string factory = rig.bed.read(kFactory);
        if (!bothTries) {
            // Read again: the power-up values, as on a boot without the fault.
            EXPECT_EQ(factory, control.factory) << output;
        } else {
            // Refused at both tries: no factory file holds the stray value.
            EXPECT_EQ(factory.find("(12,0)"), std::string::npos) << factory;
            EXPECT_NE(output.find("sensor module value (12,0) refused by its setter"), std::string::npos) << output;
        }
    }
}

}  // namespace
