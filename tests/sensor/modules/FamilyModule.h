#ifndef TESTS_SENSOR_MODULES_FAMILYMODULE_H
#define TESTS_SENSOR_MODULES_FAMILYMODULE_H

#include <map>
#include <string>
#include <utility>

#include "platform/sensorhost/DriverCallLog.h"
#include "sensor/core/SenseControllerFactory.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/AsciiRegisterEmulatedLink.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/SonyBlockEmulatedLink.h"

// A module family's controller, made by the factory, on a module emulator:
// the modules that need a power-up state of their own, the bring-up through
// the core's whole init, and what the module holds.

// A module of the link L as it powers up (for tables of families).
template <class L>
EmulatedLink* emulatedLink()
{
    return new L();
}

// The ASCII register module of the CMD7200 as it powers up.
inline AsciiRegisterEmulatedLink* asciiModule()
{
    AsciiRegisterEmulatedLink* link = new AsciiRegisterEmulatedLink();
    link->setRegister(0xFFFE, 3);
    link->setRegister(0xFFE7, 0);
    return link;
}

// A Sony camera block of this model code as it powers up.
inline SonyBlockEmulatedLink* sonyBlock(int p_nModel)
{
    SonyBlockEmulatedLink* link = new SonyBlockEmulatedLink();
    link->setRegister(0x56, 0x01);
    link->setRegister(0x72, p_nModel);
    return link;
}

// The module detail of a controller on the port p_szPort ("RS232" or
// "RS485"; "%s" stands for the emulator's tty, as bringUpFamily takes it),
// no infrared board, and with p_bLines the GPIO lines 1,2,1.
inline std::string serialDetail(const char* p_szPort, bool p_bLines)
{
    return std::string(p_szPort) + "=%s;isInfrared=0" + (p_bLines ? ";GPIO=1,2,1" : "");
}

// The port settings of the module parameters: 9600 baud, 8 data bits, 1
// stop bit, no parity.
inline std::string serialSettings(const char* p_szPort)
{
    return std::string(p_szPort) + "=9600,8,1,0";
}

// The factory's controller for the module id on the rig's emulator, through
// the core's whole init; the result of init. In the detail "%s" stands for
// the emulator's tty, "%p" for the rig's second port (a peer nobody answers
// on). p_bMade: p_controller holds the factory's controller already.
inline int bringUpFamily(int p_nModuleId, std::string p_strDetail, const std::string& p_strParameters,
                         SerialModuleRig& p_rig, ModuleEmulator& p_emulator,
                         SafePointer<ISensorController>& p_controller, bool p_bMade = false)
{
    if (!p_bMade) {
        p_controller = SenseControllerFactory::create(p_nModuleId);
    }
    p_rig.attach(*p_controller);
    if (p_strDetail.find("%s") != std::string::npos) {
        p_strDetail.replace(p_strDetail.find("%s"), 2, p_emulator.slaveName());
    }
    if (p_strDetail.find("%p") != std::string::npos) {
        p_strDetail.replace(p_strDetail.find("%p"), 2, p_rig.peer.slaveName());
    }
    ModuleConfigure module = p_rig.module(p_strDetail, p_strParameters);
    module.setModuleId(p_nModuleId);
    VideoResolution resolution;
    resolution.setVideoWidth(1280);
    resolution.setVideoHeight(720);
    return p_controller->init(1, module, resolution);
}

// What the module holds: the emulator's state and, for the families on the
// camera's own pipeline, the last value each driver or AE/AWB setter was
// given (by the setter and its other arguments).
inline std::map<std::string, std::string> moduleState(ModuleEmulator& p_emulator)
{
    std::map<std::string, std::string> state;
    p_emulator.withLink([&state](EmulatedLink& p_link) { state = p_link.heldState(); });
    for (const DriverCallLog::Call& call : DriverCallLog::calls()) {
        if (call.arguments.empty()) {
            continue;
        }
        std::string key = "pipeline " + call.name;
        for (std::size_t i = 0; i + 1 < call.arguments.size(); ++i) {
            key += " " + std::to_string(call.arguments[i]);
        }
        state[key] = std::to_string(call.arguments.back());
    }
    return state;
}

// The entries that differ: "key before -> after; ".
inline std::string changes(const std::map<std::string, std::string>& p_before,
                           const std::map<std::string, std::string>& p_after)
{
    std::map<std::string, std::pair<std::string, std::string> > both;
    for (const auto& entry : p_before) {
        both[entry.first].first = entry.second;
    }
    for (const auto& entry : p_after) {
        both[entry.first].second = entry.second;
    }
    std::string text;
    for (const auto& entry : both) {
        if (entry.second.first != entry.second.second) {
            text += entry.first + " " + (entry.second.first.empty() ? "-" : entry.second.first) + " -> " +
                    (entry.second.second.empty() ? "-" : entry.second.second) + "; ";
        }
    }
    return text;
}

// Empty when (p_nId,p_nValue) sent to the module once more answers 1 and
// changes nothing the module holds (it held the value); else what it did.
inline std::string sentAgain(ISensorController& p_controller, ModuleEmulator& p_emulator, int p_nId, int p_nValue)
{
    const std::map<std::string, std::string> before = moduleState(p_emulator);
    const int sent = p_controller.setParameterToSensor(p_nId, p_nValue);
    const std::string changed = changes(before, moduleState(p_emulator));
    if (sent == 1 && changed.empty()) {
        return std::string();
    }
    return " (" + std::to_string(p_nId) + "," + std::to_string(p_nValue) + ") sent again answered " +
           std::to_string(sent) + " and changed " + changed + ";";
}

#endif
