#ifndef TESTS_SENSOR_SUPPORT_SONYMODULERIG_H
#define TESTS_SENSOR_SUPPORT_SONYMODULERIG_H

#include <functional>
#include <initializer_list>
#include <string>

#include "sensor/host/IGPIO.h"
#include "sensor/host/IUARTController.h"
#include "sensor/host/ModuleConfigure.h"
#include "technic/SafePointer.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/SonyBlockEmulatedLink.h"

// A Sony camera block emulated on the far side of a pseudo-terminal
// (ModuleEmulator with SonyBlockEmulatedLink), a SerialUARTController with a
// 20 ms wait unit (a reply is waited for 80 ms, time enough on a busy machine
// and under an emulator), a FakeGPIO, and the module description that points
// the controller at the tty.
class SonyModuleRig {
public:
    SonyModuleRig();
    ~SonyModuleRig();
    SonyModuleRig(const SonyModuleRig&) = delete;
    SonyModuleRig& operator=(const SonyModuleRig&) = delete;

    ModuleEmulator& emulator();
    SafePointer<IUARTController>& uart();
    SafePointer<IGPIO>& gpio();
    // Runs p_function on the emulated block under the emulator's lock.
    void block(const std::function<void(SonyBlockEmulatedLink&)>& p_function);

    // Detail "RS485=<tty>;isInfrared=<n>" plus p_strExtra, parameters
    // "RS485=9600,8,1,0".
    ModuleConfigure module(int p_nInfrared = 0, const std::string& p_strExtra = std::string()) const;

    // Bytes the block received since the last mark, split into frames at
    // each FF ("81 01 04 42 00 00 00 0F FF|...").
    void mark();
    std::string sinceMark() const;
    // The same once at least p_nFrames frames arrived (or 1 s passed): the
    // emulator may read a frame only after the controller has its reply.
    std::string sinceMarkWhen(std::size_t p_nFrames) const;
    std::string all() const;
    static std::string frames(const std::string& p_strBytes);
    static std::string hex(const std::string& p_strText);

private:
    ModuleEmulator m_objEmulator;
    SafePointer<IUARTController> m_pUART;
    SafePointer<IGPIO> m_pGPIO;
    std::size_t m_nMark;
};

#endif
