#ifndef TESTS_SENSOR_MODULES_HITACHIASCIIFIXTURE_H
#define TESTS_SENSOR_MODULES_HITACHIASCIIFIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "sensor/host/ModuleConfigure.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/HitachiAsciiEmulatedLink.h"
#include "tests/sensor/support/ModuleEmulator.h"

// The stand of the controllers that speak the Hitachi ASCII register
// protocol on RS485 at 9600 baud: the rig, the register emulator behind the
// pseudo-terminal and the controller under test (declared in that order, so
// built in it). The test's own constructor brings the controller up.
template <class Controller>
class HitachiAsciiFixture : public ::testing::Test {
protected:
    HitachiAsciiFixture()
        : m_emulator(std::unique_ptr<EmulatedLink>(new HitachiAsciiEmulatedLink()))
    {
    }
    ~HitachiAsciiFixture() noexcept override {}

    ModuleConfigure module(const std::string& p_strExtra)
    {
        return m_rig.module("RS485=" + m_emulator.slaveName() + ";" + p_strExtra, "RS485=9600,8,1,0");
    }
    void setRegister(int p_nRegister, int p_nValue)
    {
        m_emulator.withLink([&](EmulatedLink& p_link) {
            static_cast<HitachiAsciiEmulatedLink&>(p_link).setRegister(p_nRegister, p_nValue);
        });
    }

    SerialModuleRig m_rig;
    ModuleEmulator m_emulator;
    Controller m_controller;
    int m_nInit = 0;
};

#endif
